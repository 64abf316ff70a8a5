#include "files/formats.h"

#include "console/strings.h"
#include "files/file_names.h"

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

Decoder DecoderFor(std::string_view name) {
  return InfoOf(FormatOfName(name).value_or(kPresumedFormat)).Decode;
}

}  // namespace vantorel
