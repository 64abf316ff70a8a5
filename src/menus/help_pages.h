/*
 * Declares the key help, drawn on the session's console.
 */
#pragma once
#include "editor/session.h"

namespace vantorel {

void HelpPages(Session& s);

}  // namespace vantorel
