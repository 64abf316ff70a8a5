#include "codecs/saved_sauce.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>

#include "codecs/sauce.h"

namespace vantorel {

namespace {

// The DataType and FileType of each format, in the order of FileFormat; Binary's FileType
// is half its width.
struct SauceType {
  uint8_t DataType;
  uint8_t FileType;
};
constexpr std::array<SauceType, 4> kSauceTypes = {{
    {kSauceCharacter, kSauceAscii},  // Pipe
    {kSauceCharacter, kSauceAnsi},   // Ansi
    {kSauceBinaryText, 0},           // Binary
    {kSauceCharacter, kSauceAscii},  // Ascii
}};
static_assert(kSauceTypes.size() == kFormats.size());

template <typename T>
T Capped(size_t value) {
  return static_cast<T>(std::min<size_t>(value, static_cast<T>(~T{0})));
}

}  // namespace

SauceRecord SavedSauce(SauceRecord record, const SavedFile& file, std::string_view today) {
  const SauceType type = kSauceTypes[static_cast<size_t>(file.Format)];
  const auto width = static_cast<size_t>(std::max(file.Width, 0));
  record.FileSize = Capped<uint32_t>(file.DataSize);
  record.DataType = type.DataType;
  record.FileType = type.DataType == kSauceBinaryText ? Capped<uint8_t>(width / 2) : type.FileType;
  record.TInfo1 = Capped<uint16_t>(width);
  record.TInfo2 = Capped<uint16_t>(static_cast<size_t>(std::max(file.Rows, 0)));
  record.TFlags = static_cast<uint8_t>(file.Ice ? record.TFlags | kSauceIceFlag
                                                : record.TFlags & ~kSauceIceFlag);
  if (record.Date.empty()) record.Date = today;
  return record;
}

std::string TodaysSauceDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 9> date{};
  std::strftime(date.data(), date.size(), "%Y%m%d", &local);
  return date.data();
}

}  // namespace vantorel
