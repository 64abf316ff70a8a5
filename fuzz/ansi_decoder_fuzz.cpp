// The ANSI decoder on any bytes: no crash, no write outside the image, no blink left, and the
// same cells whether the bytes come whole or in two pieces.
#include <memory>

#include "editor/image_buffer.h"
#include "files/ansi_decoder.h"
#include "files/sauce.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  auto whole = std::make_unique<ImageBuffer>();
  DecodeAnsiFile(*whole, bytes, 0x1F);
  for (const Cell& cell : whole->Cells()) fuzz::Check(!Blink(cell.Attr), "blink cleared");

  const size_t cut = size ? data[0] * size / 256 : 0;
  auto pieces = std::make_unique<ImageBuffer>();
  AnsiDecoder decoder(*pieces, 0x1F);
  decoder.Feed(bytes.substr(0, cut));
  decoder.Feed(bytes.substr(cut));
  decoder.Finish();
  // DecodeAnsiFile leaves out a SAUCE record first; compare only where there is none.
  if (SauceStart(bytes) == size) fuzz::Check(*pieces == *whole, "split feed");
  return 0;
}
