// The journal reader on any bytes: no crash, an image within its bounds, and whatever it
// reads written back as the same bytes.
#include <string>

#include "codecs/journal.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::optional<JournalContent> content = DecodeJournal(bytes);
  if (!content) return 0;
  const ImageBuffer& image = content->Image;
  fuzz::Check(image.Width() >= 1 && image.Width() <= kMaxImageCols && image.Height() >= 1 &&
                  image.Height() <= kMaxImageRows,
              "the image within its bounds");
  fuzz::Check(EncodeJournal(*content) == bytes, "what was read writes back the same");
  return 0;
}
