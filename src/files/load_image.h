#pragma once
#include <cstddef>
#include <string>

#include "editor/session.h"

namespace vantorel {

enum class LoadMode { Load, View };

// Far above any art file; a larger file is refused rather than read into memory whole.
inline constexpr size_t kMaxImageFileBytes = size_t{64} << 20;

void LoadImage(Session& s, LoadMode mode);
// The full name of an existing file (sets fileFound), or "" with fileFound false.
std::string AskLoadName(Session& s, LoadMode mode);

}  // namespace vantorel
