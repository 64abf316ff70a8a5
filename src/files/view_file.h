/*
 * Declares the command that shows an image file until Enter.
 */
#pragma once
#include "editor/session.h"

namespace vantorel {

void ViewFile(Session& s);

}  // namespace vantorel
