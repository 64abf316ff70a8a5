// The pipe decoder on any bytes: no crash, no write outside the image, no blink, the same
// cells whether the bytes come whole or in two pieces, and the same cells and rows in an image
// of one row that grows as the rows are written.
#include <memory>

#include "codecs/pipe_decoder.h"
#include "codecs/sauce.h"
#include "fuzz_check.h"
#include "image/image_buffer.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  auto whole = std::make_unique<ImageBuffer>();
  whole->Fill(Cell{' ', 0x1F});
  const DecodedRows rows = DecodePipeFile(*whole, bytes, 0x1F);
  for (const Cell& cell : whole->Cells()) fuzz::Check(!Blink(cell.Attr), "no blink");

  auto grown = std::make_unique<ImageBuffer>(kNewImageCols, 1, Cell{' ', 0x1F});
  const DecodedRows grownRows = DecodePipeFile(*grown, bytes, 0x1F, kNewImageRows);
  grown->Extend(kNewImageRows, Cell{' ', 0x1F});
  fuzz::Check(grownRows == rows && *grown == *whole, "the same image when it grows");

  const size_t cut = size ? data[0] * size / 256 : 0;
  auto pieces = std::make_unique<ImageBuffer>();
  pieces->Fill(Cell{' ', 0x1F});
  PipeDecoder decoder(*pieces, 0x1F);
  decoder.Feed(bytes.substr(0, cut));
  decoder.Feed(bytes.substr(cut));
  decoder.Finish();
  if (SauceStart(bytes) == size) fuzz::Check(*pieces == *whole, "split feed");
  return 0;
}
