#include "codecs/formats.h"

#include "codecs/file_names.h"
#include "codecs/sauce.h"
#include "text/strings.h"

namespace vantorel {

namespace {

struct NamedFormat {
  const char* Extension;
  FileFormat Format;
};
// In precedence: the first one a name holds decides.
constexpr std::array<NamedFormat, 5> kNamedFormats = {{
    {".BIN", FileFormat::Binary},
    {".DAT", FileFormat::Binary},
    {".ANS", FileFormat::Ansi},
    {".ASC", FileFormat::Pipe},
    {".TXT", FileFormat::Ascii},
}};

}  // namespace

std::string FormatChoices() {
  std::string choices;
  for (const FormatInfo& info : kFormats) {
    if (!choices.empty()) choices += ", ";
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
  for (const NamedFormat& named : kNamedFormats)
    if (ContainsIgnoringCase(base, named.Extension)) return named.Format;
  return std::nullopt;
}

Decoder DecoderFor(std::string_view name, std::string_view bytes) {
  if (const std::optional<FileFormat> named = FormatOfName(name)) return InfoOf(*named).Decode;
  if (const std::optional<SauceRecord> record = ReadSauce(bytes)) {
    if (record->DataType == kSauceBinaryText) return Decoder::Binary;
    if (record->DataType == kSauceCharacter &&
        (record->FileType == kSauceAscii || record->FileType == kSauceAnsi))
      return Decoder::Ansi;
  }
  if (WithoutSauce(bytes).find("\x1b[") != std::string_view::npos) return Decoder::Ansi;
  return InfoOf(kPresumedFormat).Decode;
}

}  // namespace vantorel
