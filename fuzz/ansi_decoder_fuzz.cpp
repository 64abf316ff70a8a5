// The ANSI decoder on any bytes and rows of 60, 80, 120 or 180 columns (the second byte): no
// crash, no write outside the image, no blink left unless the SAUCE record sets the iCE flag
// (bit 7 is then a bright background and stays), nothing below the last row it reports,
// the same cells whether the bytes come whole or in two pieces, and no input up to 1 MB
// taking more than 100 ms to decode (run with -max_len=1048576 for inputs that long).
#include <algorithm>
#include <chrono>
#include <memory>

#include "editor/image_buffer.h"
#include "files/ansi_decoder.h"
#include "files/sauce.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const Cell blank{' ', 0x1F};
  const int columns = size > 1 ? data[1] % 4 * 60 : 0;
  const std::optional<SauceRecord> record = ReadSauce(bytes);
  const bool ice = record && SauceIce(*record);
  auto whole = std::make_unique<ImageBuffer>(kNewImageCols, kNewImageRows, blank);
  whole->SetIce(ice);
  const auto start = std::chrono::steady_clock::now();
  const DecodedRows rows = DecodeAnsiFile(*whole, bytes, blank.Attr, columns);
  if (size <= (size_t{1} << 20))
    fuzz::Check(std::chrono::steady_clock::now() - start <= std::chrono::milliseconds(100),
                "decoded within 100 ms");
  if (!ice)
    for (const Cell& cell : whole->Cells()) fuzz::Check(!Blink(cell.Attr), "blink cleared");
  const auto below = whole->Cells().subspan(static_cast<size_t>(rows.last) * kNewImageCols);
  fuzz::Check(std::all_of(below.begin(), below.end(), [&](Cell c) { return c == blank; }),
              "nothing below the last row");

  const size_t cut = size ? data[0] * size / 256 : 0;
  auto pieces = std::make_unique<ImageBuffer>(kNewImageCols, kNewImageRows, blank);
  pieces->SetIce(ice);
  AnsiDecoder decoder(*pieces, blank.Attr, columns);
  decoder.Feed(bytes.substr(0, cut));
  decoder.Feed(bytes.substr(cut));
  decoder.Finish();
  // DecodeAnsiFile leaves out a SAUCE record first; compare only where there is none.
  if (SauceStart(bytes) == size) fuzz::Check(*pieces == *whole, "split feed");
  return 0;
}
