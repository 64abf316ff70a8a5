#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "codecs/decode_image.h"
#include "editor/session.h"
#include "platform/files.h"

namespace vantorel {

struct ReadImageResult {
  std::optional<LoadedImage> loaded;
  std::string failure;     // when nothing was loaded: why, as a pipe-coded message
  bool cancelled = false;  // Esc at the row width question: nothing loaded, nothing to say
};

// Why a file could not be read, as the editor says it in yellow: "File Not Found.",
// "Permission Denied.", "Not a Regular File." ...
std::string_view ReadFailure(ReadOutcome outcome);

// The image in the file `path`, decoded by DecodeImage (codecs/decode_image.h) into an image
// of the session's blank attribute; read into the edited image (`intoEdited`, a block load),
// a file that does not say its iCE mode takes the edited image's. A Binary file's rows
// are `binaryWidth` wide when it is given, 0 standing for the declared width; without it the
// width its SAUCE record declares, else as wide as the user says (80 by default; Esc cancels,
// `cancelled`). Asks nothing but that width, and changes nothing in the session.
ReadImageResult ReadImageFile(Session& s, const std::string& path,
                              std::optional<int> binaryWidth = std::nullopt,
                              bool intoEdited = false);
// Whether reading the file `name` holding `bytes` asks its row width: a Binary file whose
// SAUCE record declares none.
bool AsksRowWidth(std::string_view name, std::string_view bytes);

}  // namespace vantorel
