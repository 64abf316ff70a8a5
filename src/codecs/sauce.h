#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/sauce_record.h"

namespace vantorel {

// Most art files end with a SAUCE metadata record: the last 128 bytes, beginning with
// "SAUCE00", optionally preceded by a comment block ("COMNT" and as many 64-byte lines as
// the record's comment count says), conventionally preceded by the byte 26.

// Where the metadata begins: the offset of the comment block, else of the record; the
// whole length when the file has no record. The byte 26 before it is left to the reader.
size_t SauceStart(std::string_view bytes);

// The bytes before the metadata.
inline std::string_view WithoutSauce(std::string_view bytes) {
  return bytes.substr(0, SauceStart(bytes));
}

// The DataType values whose width SauceWidth knows, and the FileTypes of Character that are
// ANSI text.
inline constexpr uint8_t kSauceCharacter = 1;
inline constexpr uint8_t kSauceBinaryText = 5;
inline constexpr uint8_t kSauceXBin = 6;
inline constexpr uint8_t kSauceAscii = 0;
inline constexpr uint8_t kSauceAnsi = 1;
// TFlags bit 0: bit 7 of an attribute is a bright background, not blink.
inline constexpr uint8_t kSauceIceFlag = 0x01;

inline bool SauceIce(const SauceRecord& record) { return (record.TFlags & kSauceIceFlag) != 0; }

// The record at the end of the file, or nothing when it is shorter than a record or its
// last 128 bytes do not begin with "SAUCE00".
std::optional<SauceRecord> ReadSauce(std::string_view fileBytes);

// The width in columns the record declares: TInfo1 of a character file (DataType 1; not of
// RIPscrip, FileType 3, whose TInfo1 counts pixels), twice FileType of a BinaryText file
// (DataType 5). 0 when it declares none, or one no art has: 0, or more than 510 (the widest
// BinaryText can declare; a larger TInfo1, such as 65535, is an unset or corrupt field).
// A width wider than an image can hold is given as it is, for the reader to cut and report.
int SauceWidth(const SauceRecord& record);

// The metadata to append to a file's data: the byte 26, the comment block when the record
// has comment lines, and the record. Id and Version are written as "SAUCE" "00", the comment
// count as the number of lines (at most 255); text is cut to its field and padded with
// spaces (the font name with NULs). ReadSauce reads the record back.
std::string SauceBytes(const SauceRecord& record);

}  // namespace vantorel
