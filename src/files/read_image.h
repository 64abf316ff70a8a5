#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/image_buffer.h"
#include "editor/session.h"

namespace vantorel {

// Far above any art file; a larger file is refused rather than read into memory whole.
inline constexpr size_t kMaxImageFileBytes = size_t{64} << 20;

// What a file holds.
struct LoadedImage {
  ImageBuffer image;
};

struct ReadImageResult {
  std::optional<LoadedImage> loaded;
  std::string_view failure;  // when nothing was loaded: why, as a pipe-coded message
};

// The image in the file `path`, decoded by the decoder its name chooses over blank cells of
// the default attribute. Asks nothing but the row width of a Binary file, and changes nothing
// in the session.
ReadImageResult ReadImageFile(Session& s, const std::string& path);

}  // namespace vantorel
