#include "files/sauce.h"

namespace vantorel {

namespace {

constexpr size_t kRecordSize = 128;
constexpr size_t kCommentCountOffset = 104;
constexpr size_t kCommentHeaderSize = 5;  // "COMNT"
constexpr size_t kCommentLineSize = 64;

}  // namespace

size_t SauceStart(std::string_view bytes) {
  if (bytes.size() < kRecordSize) return bytes.size();
  const size_t record = bytes.size() - kRecordSize;
  if (bytes.substr(record, 7) != "SAUCE00") return bytes.size();
  const auto comments = static_cast<unsigned char>(bytes[record + kCommentCountOffset]);
  const size_t block = kCommentHeaderSize + comments * kCommentLineSize;
  // A comment count that does not lead to a "COMNT" header is not trusted.
  if (comments == 0 || block > record || bytes.substr(record - block, 5) != "COMNT") return record;
  return record - block;
}

}  // namespace vantorel
