// The ANSI decoder on any bytes and rows of 60, 80, 120 or 180 columns (the second byte): no
// crash, no write outside the image, the iCE mode of the SAUCE record kept when there is one,
// nothing below the last row it reports,
// the same cells whether the bytes come whole or in two pieces, the same cells and rows in an
// image of one row that grows as the rows are written, and no input up to 1 MB
// (the -max_len scripts/fuzz.sh gives this target) taking longer to decode than 100 ms plus
// five times what as many line feeds take.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "codecs/ansi_decoder.h"
#include "codecs/sauce.h"
#include "fuzz_check.h"
#include "image/image_buffer.h"

using namespace vantorel;

namespace {

using Clock = std::chrono::steady_clock;
constexpr size_t kTimedSize = size_t{1} << 20;

// The shortest of three decodes of bytes into a fresh image: a first call pays for fresh
// memory, and a loaded machine can stall any single one.
Clock::duration DecodeTime(std::string_view bytes, Cell blank, bool ice, int columns) {
  Clock::duration shortest = Clock::duration::max();
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto image = std::make_unique<ImageBuffer>(kNewImageCols, kNewImageRows, blank);
    image->SetIce(ice);
    const auto start = Clock::now();
    DecodeAnsiFile(*image, bytes, blank.Attr, columns);
    shortest = std::min(shortest, Clock::now() - start);
  }
  return shortest;
}

// The time allowed for `size` bytes. The fuzzer's instrumentation makes every byte many
// times slower than in the program (1 MB of line feeds, one step each, can take 100 ms
// here), so 100 ms, the bound without it, is raised by a multiple of that linear time.
Clock::duration TimeAllowed(size_t size) {
  static const Clock::duration lineFeeds =
      DecodeTime(std::string(kTimedSize, '\n'), Cell{' ', 0x07}, false, 0);
  return std::chrono::milliseconds(100) +
         5 * lineFeeds * static_cast<long>(size) / static_cast<long>(kTimedSize);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const Cell blank{' ', 0x1F};
  const int columns = size > 1 ? data[1] % 4 * 60 : 0;
  const std::optional<SauceRecord> record = ReadSauce(bytes);
  const bool ice = record && SauceIce(*record);
  auto whole = std::make_unique<ImageBuffer>(kNewImageCols, kNewImageRows, blank);
  whole->SetIce(ice);
  whole->SetSauce(record);
  const auto start = Clock::now();
  const DecodedRows rows = DecodeAnsiFile(*whole, bytes, blank.Attr, columns);
  const Clock::duration took = Clock::now() - start;
  if (size <= kTimedSize && took > TimeAllowed(size))
    fuzz::Check(DecodeTime(bytes, blank, ice, columns) <= TimeAllowed(size),
                "decoded in time proportional to the input's length");
  if (record) fuzz::Check(whole->Ice() == ice, "the record's iCE mode kept");
  const auto below = whole->Cells().subspan(static_cast<size_t>(rows.last) * kNewImageCols);
  fuzz::Check(std::all_of(below.begin(), below.end(), [&](Cell c) { return c == blank; }),
              "nothing below the last row");

  auto grown = std::make_unique<ImageBuffer>(kNewImageCols, 1, blank);
  grown->SetIce(ice);
  grown->SetSauce(record);
  const DecodedRows grownRows = DecodeAnsiFile(*grown, bytes, blank.Attr, columns, kNewImageRows);
  grown->Extend(kNewImageRows, blank);
  fuzz::Check(grownRows == rows && *grown == *whole, "the same image when it grows");

  const size_t cut = size ? data[0] * size / 256 : 0;
  auto pieces = std::make_unique<ImageBuffer>(kNewImageCols, kNewImageRows, blank);
  pieces->SetIce(ice);
  pieces->SetSauce(record);
  AnsiDecoder decoder(*pieces, blank.Attr, columns);
  decoder.Feed(bytes.substr(0, cut));
  decoder.Feed(bytes.substr(cut));
  decoder.Finish();
  // DecodeAnsiFile leaves out a SAUCE record first; compare only where there is none.
  if (SauceStart(bytes) == size) fuzz::Check(*pieces == *whole, "split feed");
  return 0;
}
