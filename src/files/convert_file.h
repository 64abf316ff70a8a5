#pragma once
#include <optional>
#include <string>
#include <vector>

#include "codecs/formats.h"
#include "editor/session.h"
#include "files/read_image.h"

namespace vantorel {

// A file read as the loader reads it, without a terminal, or why it could not be.
struct ReadOutcomeText {
  std::optional<LoadedImage> loaded;
  std::string error;                  // plain text
  std::vector<std::string> warnings;  // what of the file the image could not hold
};
// The file `path` decoded as the load command decodes it; a Binary file's rows are
// `binaryWidth` wide, 0 standing for its SAUCE width, else 80. Asks nothing.
ReadOutcomeText ReadForConversion(Session& s, const std::string& path, int binaryWidth);

struct ConvertOutcome {
  std::string error;  // empty when `out` was written
  std::vector<std::string> warnings;
};
// Writes to `out` the bytes the save command writes for the image of `in` in `format` when
// its questions get their default answers (the clear screen as the settings say, no cursor
// position), the SAUCE record kept; UTF-8 ANSI with 24-bit colour codes when `trueColour`.
// Cells the format cannot hold are saved altered and reported as warnings, as is a palette or
// font it does not keep; `out` may not be `in` itself.
ConvertOutcome ConvertFile(Session& s, const std::string& in, const std::string& out,
                           FileFormat format, int binaryWidth, bool trueColour = false);

// Writes `image` to `out` in `format` as ConvertFile does; `imageName` names the image in the
// reasons it cannot be saved, and `warnings` come first in the outcome once it is written.
ConvertOutcome WriteImageFile(Session& s, const ImageBuffer& image, const std::string& imageName,
                              const std::string& out, FileFormat format,
                              std::vector<std::string> warnings = {}, bool trueColour = false);

// The name `in` is converted to beside itself in `format`: a format's extension replaced by
// that of `format`, any other name extended by it.
std::string ConvertedName(const std::string& in, FileFormat format);

}  // namespace vantorel
