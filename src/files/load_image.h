#pragma once
#include <string>

#include "editor/session.h"

namespace vantorel {

enum class LoadMode { Load, View };

void LoadImage(Session& s, LoadMode mode);
// The full name of an existing file (sets fileFound), or "" with fileFound false.
std::string AskLoadName(Session& s, LoadMode mode);

}  // namespace vantorel
