#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "image/image_buffer.h"

namespace vantorel {

// The autosave journal's file: everything an image holds, with the name of its file, in a
// format of the program's own (Binary's cannot hold an odd width, nor one over 510):
//
//   "VANTOREL JOURNAL"  16 bytes
//   version             u16, 1; 2 when the image has a palette or font of its own
//   width, height       u16 each, within an image's bounds
//   flags               u8, bit 0 iCE; version 2: bit 1 a palette, bit 2 a font
//   file name           u16 length, the bytes
//   SAUCE record        u8 0 for none; else 1 and each field in order (text as u16 length
//                       and bytes, numbers as they are), the comment lines as a u16 count
//                       and each line as text
//   palette             version 2, bit 1: 16 x 3 bytes of 0..63
//   font                version 2, bit 2: u8 height 1..32, u16 characters (256 or 512),
//                       characters x height bytes
//   cells               width x height, character then attribute, row by row
//   check               u64, FNV-1a of every byte before it
//
// Numbers are little-endian. A later version appends its fields before the cells and raises
// the version; this one refuses any version after 2.
struct JournalContent {
  std::string FileName;  // "" for an image never saved
  ImageBuffer Image;
};

std::string EncodeJournal(const JournalContent& content);
// Nothing for bytes that are not a whole, unaltered journal of version 1 or 2.
std::optional<JournalContent> DecodeJournal(std::string_view bytes);

}  // namespace vantorel
