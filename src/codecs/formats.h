#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// The formats an image is saved in.
enum class FileFormat { Pipe, Ansi, Binary, Ascii };

// The routine that reads a file's bytes into cells.
enum class Decoder { Pipe, Ansi, Binary };
// The routine that turns cells into a file's bytes: the text encoder, or the cells' own bytes.
enum class Encoder { Text, Cells };

struct FormatInfo {
  FileFormat Format;
  char Letter;            // chooses the format at the save prompt and on the settings page
  const char* Name;       // as the save prompt and the settings page show it
  const char* Choice;     // the name in a list of choices, its letter highlighted
  const char* Extension;  // given to a saved name that has none
  int Stored;             // the number the settings file keeps for it
  Decoder Decode;
  Encoder Encode;
};

// In the order of FileFormat.
inline constexpr std::array<FormatInfo, 4> kFormats = {{
    {FileFormat::Pipe, 'K', "Kestrane Pipe", "|11K|14estrane Pipe", ".ASC", 1, Decoder::Pipe,
     Encoder::Text},
    {FileFormat::Ansi, 'A', "Ansi", "|11A|14nsi", ".ANS", 2, Decoder::Ansi, Encoder::Text},
    {FileFormat::Binary, 'B', "Binary", "|11B|14inary", ".BIN", 3, Decoder::Binary, Encoder::Cells},
    {FileFormat::Ascii, 'C', "Ascii", "as|11C|14ii", ".TXT", 4, Decoder::Pipe, Encoder::Text},
}};
static_assert([] {
  for (size_t i = 0; i < kFormats.size(); ++i)
    if (kFormats[i].Format != static_cast<FileFormat>(i)) return false;
  return true;
}());

constexpr const FormatInfo& InfoOf(FileFormat format) {
  return kFormats[static_cast<size_t>(format)];
}

// What a file whose name shows no format is read as; a name to load without an extension
// gets this format's.
inline constexpr FileFormat kPresumedFormat = FileFormat::Pipe;

// The length of the longest name, the room a name is shown in.
inline constexpr size_t kLongestFormatName = [] {
  size_t longest = 0;
  for (const FormatInfo& info : kFormats)
    longest = std::max(longest, std::string_view(info.Name).size());
  return longest;
}();

// Every format's Choice, comma-separated: "|11K|14estrane Pipe, |11A|14nsi, ...".
std::string FormatChoices();
// The format of an upper-case letter, if it is one's.
std::optional<FileFormat> FormatOfLetter(char letter);
// The format the settings file's number stands for, if it stands for one.
std::optional<FileFormat> FormatOfStored(int stored);
// The format a file's name shows: the first of .BIN, .DAT, .ANS, .ASC and .TXT that the name
// after its directory holds anywhere, in any case (LOGO.ANS.BIN is Binary; x.ans/LOGO shows
// none).
std::optional<FileFormat> FormatOfName(std::string_view name);
// The decoder that reads the file `name` holding `bytes`: the format's its name shows; else
// the one its SAUCE record's type says (Character ASCII or ANSi: ANSI; BinaryText: Binary);
// else ANSI when the bytes hold ESC "[", the presumed format's when not.
Decoder DecoderFor(std::string_view name, std::string_view bytes);

}  // namespace vantorel
