#pragma once
#include <cstddef>
#include <string_view>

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

}  // namespace vantorel
