#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/formats.h"
#include "editor/session.h"
#include "image/image_buffer.h"

namespace vantorel {

// What a file holds, and what of it an image could not.
struct LoadedImage {
  ImageBuffer image;
  bool rowsCut = false;             // the file went on below row 10,000
  bool columnsCut = false;          // its rows are wider than 160 columns
  Decoder decoder = Decoder::Pipe;  // the one that read it
};

struct ReadImageResult {
  std::optional<LoadedImage> loaded;
  std::string_view failure;  // when nothing was loaded: why, as a pipe-coded message
};

// The image in the file `path`, decoded by the decoder its name chooses over blank cells of
// the default attribute. It is as wide as the file's rows, 80 unless the file's SAUCE record
// declares more, at most 160 (a Binary file's rows are `binaryWidth` wide when it is given,
// 0 standing for the declared width, else 80; without it as wide as the user says, the
// declared width by default), and as tall as the last row that received content, at least 200 and
// at most 10,000. It keeps the file's SAUCE record, and is in iCE mode when the record's flag says
// so (an ANSI file's blink is then kept as bright backgrounds). Asks nothing but the row width of a
// Binary file, and changes nothing in the session.
ReadImageResult ReadImageFile(Session& s, const std::string& path,
                              std::optional<int> binaryWidth = std::nullopt);

}  // namespace vantorel
