#include "codecs/sauce.h"

#include <algorithm>
#include <array>

#include "codecs/codec.h"

namespace vantorel {

namespace {

constexpr size_t kRecordSize = 128;
constexpr std::string_view kRecordMark = "SAUCE00";
constexpr std::string_view kCommentMark = "COMNT";
constexpr size_t kCommentLineSize = 64;
constexpr size_t kCommentCountOffset = 104;
constexpr uint8_t kRipScript = 3;
constexpr int kMaxDeclaredWidth = kMaxFileWidth;

// Where the text fields lie in the record.
struct TextField {
  std::string SauceRecord::*field;
  size_t offset;
  size_t size;
  char pad;  // what the writer fills the field with
};
constexpr std::array<TextField, 5> kTextFields = {{
    {&SauceRecord::Title, 7, 35, ' '},
    {&SauceRecord::Author, 42, 20, ' '},
    {&SauceRecord::Group, 62, 20, ' '},
    {&SauceRecord::Date, 82, 8, ' '},
    {&SauceRecord::TInfoS, 106, 22, '\0'},  // a C string: renderers match the font's name
}};

bool HasRecord(std::string_view bytes) {
  return bytes.size() >= kRecordSize && bytes.substr(bytes.size() - kRecordSize, 7) == kRecordMark;
}

// The offset of the comment block before the record at `record`, or `record` when the
// count is 0 or does not lead to a "COMNT" header inside the file.
size_t CommentBlockStart(std::string_view bytes, size_t record) {
  const auto comments = static_cast<uint8_t>(bytes[record + kCommentCountOffset]);
  const size_t block = kCommentMark.size() + comments * kCommentLineSize;
  if (comments == 0 || block > record || bytes.substr(record - block, 5) != kCommentMark)
    return record;
  return record - block;
}

std::string Trimmed(std::string_view text) {
  const size_t end = text.find_last_not_of(std::string_view(" \0", 2));
  return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
  uint32_t value = 0;
  for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return value;
}

uint16_t Word(std::string_view record, size_t offset) {
  return static_cast<uint16_t>(LittleEndian(record, offset, 2));
}

uint8_t Byte(std::string_view record, size_t offset) {
  return static_cast<uint8_t>(record[offset]);
}

// `text` cut or padded with `pad` to `size` bytes; the bytes the field was read as
// (`read`, of i in `asRead`) when they say the same.
std::string Padded(std::string_view text, size_t size, char pad,
                   const std::vector<std::string>& asRead, size_t i) {
  if (i < asRead.size() && asRead[i].size() == size && Trimmed(asRead[i]) == text) return asRead[i];
  std::string field(text.substr(0, size));
  field.resize(size, pad);
  return field;
}

void PutLittleEndian(std::string& out, size_t offset, uint32_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) out[offset + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

size_t SauceStart(std::string_view bytes) {
  if (!HasRecord(bytes)) return bytes.size();
  return CommentBlockStart(bytes, bytes.size() - kRecordSize);
}

std::optional<SauceRecord> ReadSauce(std::string_view fileBytes) {
  if (!HasRecord(fileBytes)) return std::nullopt;
  const size_t at = fileBytes.size() - kRecordSize;
  const std::string_view r = fileBytes.substr(at);
  SauceRecord record;
  for (const TextField& text : kTextFields) {
    record.AsRead.Fields.emplace_back(r.substr(text.offset, text.size));
    record.*text.field = Trimmed(record.AsRead.Fields.back());
  }
  record.FileSize = LittleEndian(r, 90, 4);
  record.DataType = Byte(r, 94);
  record.FileType = Byte(r, 95);
  record.TInfo1 = Word(r, 96);
  record.TInfo2 = Word(r, 98);
  record.TInfo3 = Word(r, 100);
  record.TInfo4 = Word(r, 102);
  record.Comments = Byte(r, kCommentCountOffset);
  record.TFlags = Byte(r, 105);
  const size_t block = CommentBlockStart(fileBytes, at);
  for (size_t line = block + kCommentMark.size(); line < at; line += kCommentLineSize) {
    record.AsRead.Comments.emplace_back(fileBytes.substr(line, kCommentLineSize));
    record.CommentLines.push_back(Trimmed(record.AsRead.Comments.back()));
  }
  return record;
}

int SauceWidth(const SauceRecord& record) {
  int width = 0;
  if (record.DataType == kSauceCharacter && record.FileType != kRipScript)
    width = record.TInfo1;
  else if (record.DataType == kSauceBinaryText)
    width = 2 * record.FileType;
  return width <= kMaxDeclaredWidth ? width : 0;
}

std::string SauceBytes(const SauceRecord& record) {
  constexpr size_t kMaxComments = 255;
  const size_t comments = std::min(record.CommentLines.size(), kMaxComments);
  std::string out = "\x1a";
  if (comments > 0) {
    out += kCommentMark;
    for (size_t i = 0; i < comments; ++i)
      out += Padded(record.CommentLines[i], kCommentLineSize, ' ', record.AsRead.Comments, i);
  }
  std::string r(kRecordSize, '\0');
  r.replace(0, kRecordMark.size(), kRecordMark);
  for (size_t i = 0; i < kTextFields.size(); ++i) {
    const TextField& text = kTextFields[i];
    r.replace(text.offset, text.size,
              Padded(record.*text.field, text.size, text.pad, record.AsRead.Fields, i));
  }
  PutLittleEndian(r, 90, record.FileSize, 4);
  PutLittleEndian(r, 94, record.DataType, 1);
  PutLittleEndian(r, 95, record.FileType, 1);
  PutLittleEndian(r, 96, record.TInfo1, 2);
  PutLittleEndian(r, 98, record.TInfo2, 2);
  PutLittleEndian(r, 100, record.TInfo3, 2);
  PutLittleEndian(r, 102, record.TInfo4, 2);
  PutLittleEndian(r, kCommentCountOffset, static_cast<uint32_t>(comments), 1);
  PutLittleEndian(r, 105, record.TFlags, 1);
  return out + r;
}

}  // namespace vantorel
