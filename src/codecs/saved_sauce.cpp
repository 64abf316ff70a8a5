#include "codecs/saved_sauce.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>

#include "codecs/formats.h"
#include "codecs/sauce.h"

namespace vantorel {

namespace {

template <typename T>
T Capped(size_t value) {
  return static_cast<T>(std::min<size_t>(value, static_cast<T>(~T{0})));
}

}  // namespace

SauceRecord SavedSauce(SauceRecord record, const SavedFile& file, std::string_view today) {
  const FormatInfo& type = InfoOf(file.Format);
  const auto width = static_cast<size_t>(std::max(file.Width, 0));
  record.FileSize = Capped<uint32_t>(file.DataSize);
  record.DataType = type.SauceDataType;
  record.FileType =
      type.SauceDataType == kSauceBinaryText ? Capped<uint8_t>(width / 2) : type.SauceFileType;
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
