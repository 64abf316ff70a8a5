// The SAUCE reader on any bytes: no crash, a record only where SauceStart sees one, the
// metadata it reads exactly the bytes SauceStart leaves out, a width in its range, and the
// record written back by SauceBytes read as the same record.
#include <string>

#include "codecs/codec.h"
#include "codecs/sauce.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::optional<SauceRecord> record = ReadSauce(bytes);
  const size_t start = SauceStart(bytes);
  if (!record) {
    fuzz::Check(start == size, "no record, no metadata");
    return 0;
  }
  const size_t lines = record->CommentLines.size();
  fuzz::Check(lines == 0 || lines == record->Comments, "all the comment lines or none");
  const size_t metadata = 128 + (lines == 0 ? 0 : 5 + 64 * lines);
  fuzz::Check(start + metadata == size, "the metadata is what SauceStart leaves out");
  fuzz::Check(record->Title.size() <= 35 && record->TInfoS.size() <= 22, "fields in size");
  const int width = SauceWidth(*record);
  fuzz::Check(width >= 0 && width <= kMaxFileWidth, "width in range");
  SauceRecord written = *record;
  written.Comments = static_cast<uint8_t>(lines);  // the writer counts the lines it writes
  const std::string rewritten = std::string(bytes.substr(0, start)) + SauceBytes(*record);
  fuzz::Check(ReadSauce(rewritten) == written, "the written record reads back");
  return 0;
}
