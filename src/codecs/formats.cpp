#include "codecs/formats.h"

#include "codecs/file_names.h"
#include "text/strings.h"

namespace vantorel {

std::string FormatChoices(std::string_view separator) {
  std::string choices;
  for (const FormatInfo& info : kFormats) {
    if (!choices.empty()) choices += separator;
    choices += info.Choice;
  }
  return choices;
}

std::optional<FileFormat> FormatOfLetter(char letter) {
  for (const FormatInfo& info : kFormats)
    if (info.Letter == letter) return info.Format;
  return std::nullopt;
}

std::optional<FileFormat> FormatOfStored(int stored) {
  for (const FormatInfo& info : kFormats)
    if (info.Stored == stored) return info.Format;
  return std::nullopt;
}

std::optional<FileFormat> FormatOfName(std::string_view name) {
  const std::string base = BaseName(name);
  const FormatInfo* shown = nullptr;
  for (const FormatInfo& info : kFormats) {
    const bool named = ContainsIgnoringCase(base, info.Extension) ||
                       (info.AlsoNamed && ContainsIgnoringCase(base, info.AlsoNamed));
    if (named && (!shown || info.NameRank < shown->NameRank)) shown = &info;
  }
  if (!shown) return std::nullopt;
  return shown->Format;
}

namespace {

FileFormat FormatOfBytes(std::string_view name, std::string_view bytes) {
  if (const std::optional<FileFormat> named = FormatOfName(name)) return *named;
  if (LooksLikeXBin(bytes)) return FileFormat::XBin;
  if (const std::optional<SauceRecord> record = ReadSauce(bytes)) {
    if (record->DataType == kSauceCharacter) {
      if (record->FileType == kSauceAscii || record->FileType == kSauceAnsi)
        return FileFormat::Ansi;
    } else {
      for (const FormatInfo& info : kFormats)
        if (info.SauceDataType == record->DataType) return info.Format;
    }
  }
  if (WithoutSauce(bytes).find("\x1b[") != std::string_view::npos) return FileFormat::Ansi;
  return kPresumedFormat;
}

}  // namespace

FileFormat FormatToRead(std::string_view name, std::string_view bytes) {
  const FileFormat format = FormatOfBytes(name, bytes);
  if (format == FileFormat::Ansi && LooksLikeUtf8Ansi(bytes)) return FileFormat::Utf8Ansi;
  return format;
}

}  // namespace vantorel
