#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codecs/ansi_decoder.h"
#include "codecs/binary_decoder.h"
#include "codecs/binary_encoder.h"
#include "codecs/codec.h"
#include "codecs/pipe_decoder.h"
#include "codecs/sauce.h"
#include "codecs/text_encoder.h"
#include "codecs/unsaveable_cells.h"
#include "codecs/utf8_ansi_decoder.h"
#include "codecs/utf8_ansi_encoder.h"
#include "codecs/xbin_decoder.h"
#include "codecs/xbin_encoder.h"

namespace vantorel {

// Fills an image cleared to blank cells of `blankAttr` from a file's bytes, the file's rows
// `columns` wide (0: the image's width). The image may be shorter than the `rows` it is to the
// decoder: it grows, blank, as far down as the file reaches.
using ImageDecoder = DecodedRows (*)(ImageBuffer& image, std::string_view bytes, uint8_t blankAttr,
                                     int columns, int rows);
using ImageEncoder = EncodedFile (*)(const ImageBuffer& image, const EncodeRequest& request);
using UnsaveableCounter = int (*)(const ImageBuffer& image, const EncodeRequest& request);

// Everything the program knows of a format.
struct FormatInfo {
  FileFormat Format;
  char Letter;            // chooses the format at the save prompt and on the settings page
  const char* Name;       // as the save prompt and the settings page show it
  const char* Choice;     // the name in a list of choices, its letter highlighted
  const char* Extension;  // given to a saved name that has none; a name holding it shows it
  const char* AlsoNamed;  // another extension a name shows it by, or nullptr
  int NameRank;           // a name holding several formats' extensions shows the lowest rank's
  const char* Aside;      // what the command line's help says of it, or nullptr
  int Stored;             // the number the settings file keeps for it
  ImageDecoder Decode;
  ImageEncoder Encode;
  uint8_t SauceDataType;  // of its saved SAUCE record
  uint8_t SauceFileType;  // BinaryText's is half the width instead
  bool AsksRowWidth;      // its rows have no ends: loading asks how wide they are
  bool AsksClearScreen;   // saving asks whether to clear the screen first
  bool PlacesCursor;      // saving asks whether to end with the cursor where it is
  bool KeepsColour;
  bool KeepsBrightBackgrounds;  // in an iCE image
  bool KeepsBlink;
  bool DeclaresWidth;        // a width other than 80 is saved with a SAUCE record that says it
  bool WidthFromLines;       // loaded as wide as its longest line when that is over 80
  int MaxWidth;              // the widest rows it holds; 0: any
  bool KeepsPaletteAndFont;  // an image's own palette and font (XBin)
  bool AsksColourDepth;      // saving asks for 16 colours or 24-bit ones
  bool HeaderHoldsSize;      // its header says the width, height and iCE mode: no record for them
  UnsaveableCounter CountUnsaveable;  // the cells it cannot hold; nullptr: it holds every cell
};

// In the order of FileFormat, which is the order of the save prompt's choices.
inline constexpr std::array<FormatInfo, 6> kFormats = {{
    {.Format = FileFormat::Pipe,
     .Letter = 'K',
     .Name = "Kestrane Pipe",
     .Choice = "|11K|14estrane Pipe",
     .Extension = ".ASC",
     .AlsoNamed = nullptr,
     .NameRank = 5,
     .Aside = "pipe codes",
     .Stored = 1,
     .Decode = [](ImageBuffer& image, std::string_view bytes, uint8_t blankAttr, int,
                  int rows) { return DecodePipeFile(image, bytes, blankAttr, rows); },
     .Encode = EncodeText,
     .SauceDataType = kSauceCharacter,
     .SauceFileType = kSauceAscii,
     .AsksRowWidth = false,
     .AsksClearScreen = true,
     .PlacesCursor = false,
     .KeepsColour = true,
     .KeepsBrightBackgrounds = false,
     .KeepsBlink = false,
     .DeclaresWidth = false,
     .WidthFromLines = true,
     .MaxWidth = 0,
     .KeepsPaletteAndFont = false,
     .AsksColourDepth = false,
     .HeaderHoldsSize = false,
     .CountUnsaveable = UnsaveableInPipeText},
    {.Format = FileFormat::Ansi,
     .Letter = 'A',
     .Name = "Ansi",
     .Choice = "|11A|14nsi",
     .Extension = ".ANS",
     .AlsoNamed = nullptr,
     .NameRank = 4,
     .Aside = nullptr,
     .Stored = 2,
     .Decode = DecodeAnsiFile,
     .Encode = EncodeText,
     .SauceDataType = kSauceCharacter,
     .SauceFileType = kSauceAnsi,
     .AsksRowWidth = false,
     .AsksClearScreen = true,
     .PlacesCursor = true,
     .KeepsColour = true,
     .KeepsBrightBackgrounds = true,
     .KeepsBlink = true,
     .DeclaresWidth = true,
     .WidthFromLines = false,
     .MaxWidth = 0,
     .KeepsPaletteAndFont = false,
     .AsksColourDepth = false,
     .HeaderHoldsSize = false,
     .CountUnsaveable = UnsaveableInAnsi},
    {.Format = FileFormat::Binary,
     .Letter = 'B',
     .Name = "Binary",
     .Choice = "|11B|14inary",
     .Extension = ".BIN",
     .AlsoNamed = ".DAT",
     .NameRank = 2,
     .Aside = nullptr,
     .Stored = 3,
     .Decode =
         [](ImageBuffer& image, std::string_view bytes, uint8_t blankAttr, int columns, int rows) {
           return DecodeBinaryRows(image, bytes, columns, rows, Cell{' ', blankAttr});
         },
     .Encode = EncodeBinary,
     .SauceDataType = kSauceBinaryText,
     .SauceFileType = 0,
     .AsksRowWidth = true,
     .AsksClearScreen = false,
     .PlacesCursor = false,
     .KeepsColour = true,
     .KeepsBrightBackgrounds = true,
     .KeepsBlink = true,
     .DeclaresWidth = true,
     .WidthFromLines = false,
     .MaxWidth = 510,
     .KeepsPaletteAndFont = false,
     .AsksColourDepth = false,
     .HeaderHoldsSize = false,
     .CountUnsaveable = nullptr},
    {.Format = FileFormat::Ascii,
     .Letter = 'C',
     .Name = "Ascii",
     .Choice = "as|11C|14ii",
     .Extension = ".TXT",
     .AlsoNamed = nullptr,
     .NameRank = 6,
     .Aside = nullptr,
     .Stored = 4,
     .Decode = [](ImageBuffer& image, std::string_view bytes, uint8_t blankAttr, int,
                  int rows) { return DecodePipeFile(image, bytes, blankAttr, rows); },
     .Encode = EncodeText,
     .SauceDataType = kSauceCharacter,
     .SauceFileType = kSauceAscii,
     .AsksRowWidth = false,
     .AsksClearScreen = false,
     .PlacesCursor = false,
     .KeepsColour = false,
     .KeepsBrightBackgrounds = false,
     .KeepsBlink = false,
     .DeclaresWidth = false,
     .WidthFromLines = true,
     .MaxWidth = 0,
     .KeepsPaletteAndFont = false,
     .AsksColourDepth = false,
     .HeaderHoldsSize = false,
     .CountUnsaveable = UnsaveableInPipeText},
    {.Format = FileFormat::XBin,
     .Letter = 'X',
     .Name = "XBin",
     .Choice = "|11X|14Bin",
     .Extension = ".XB",
     .AlsoNamed = nullptr,
     .NameRank = 1,
     .Aside = nullptr,
     .Stored = 5,
     .Decode = [](ImageBuffer& image, std::string_view bytes, uint8_t blankAttr, int,
                  int) { return DecodeXBinFile(image, bytes, blankAttr); },
     .Encode = EncodeXBin,
     .SauceDataType = kSauceXBin,
     .SauceFileType = 0,
     .AsksRowWidth = false,
     .AsksClearScreen = false,
     .PlacesCursor = false,
     .KeepsColour = true,
     .KeepsBrightBackgrounds = true,
     .KeepsBlink = true,
     .DeclaresWidth = false,  // the header holds it
     .WidthFromLines = false,
     .MaxWidth = 65535,
     .KeepsPaletteAndFont = true,
     .AsksColourDepth = false,
     .HeaderHoldsSize = true,
     .CountUnsaveable = nullptr},
    {.Format = FileFormat::Utf8Ansi,
     .Letter = 'U',
     .Name = "UTF-8 ANSI",
     .Choice = "|11U|14TF-8 ANSI",
     .Extension = ".UTF8.ANS",
     .AlsoNamed = nullptr,
     .NameRank = 3,
     .Aside = nullptr,
     .Stored = 6,
     .Decode = DecodeUtf8AnsiFile,
     .Encode = EncodeUtf8Ansi,
     .SauceDataType = kSauceCharacter,
     .SauceFileType = kSauceAnsi,
     .AsksRowWidth = false,
     .AsksClearScreen = true,
     .PlacesCursor = true,
     .KeepsColour = true,
     .KeepsBrightBackgrounds = true,
     .KeepsBlink = true,
     .DeclaresWidth = true,
     .WidthFromLines = false,
     .MaxWidth = 0,
     .KeepsPaletteAndFont = false,
     .AsksColourDepth = true,
     .HeaderHoldsSize = false,
     .CountUnsaveable = nullptr},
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

// The range of the numbers the settings file keeps for the formats.
inline constexpr int kLowestStoredFormat =
    std::min_element(kFormats.begin(), kFormats.end(),
                     [](const auto& a, const auto& b) { return a.Stored < b.Stored; }) -> Stored;
inline constexpr int kHighestStoredFormat =
    std::max_element(kFormats.begin(), kFormats.end(),
                     [](const auto& a, const auto& b) { return a.Stored < b.Stored; }) -> Stored;

// Every format's Choice, between them `separator`: "|11K|14estrane Pipe, |11A|14nsi, ...".
std::string FormatChoices(std::string_view separator = ", ");
// The format of an upper-case letter, if it is one's.
std::optional<FileFormat> FormatOfLetter(char letter);
// The format the settings file's number stands for, if it stands for one.
std::optional<FileFormat> FormatOfStored(int stored);
// The format a file's name shows: of the formats' extensions that the name after its
// directory holds anywhere, in any case, the one of the lowest NameRank (LOGO.ANS.BIN is
// Binary; x.ans/LOGO shows none).
std::optional<FileFormat> FormatOfName(std::string_view name);
// The format the file `name` holding `bytes` is read as: the one its name shows; else the
// one its SAUCE record's type says (Character ASCII or ANSi: ANSI, for the ANSI art saved
// as ASCII; another type: the format saved with it); else ANSI when the bytes hold ESC "[",
// the presumed format when not. A file that begins as XBin does and whose name shows no
// format is XBin; an ANSI file whose bytes are UTF-8 glyphs (LooksLikeUtf8Ansi) is UTF-8 ANSI.
FileFormat FormatToRead(std::string_view name, std::string_view bytes);

}  // namespace vantorel
