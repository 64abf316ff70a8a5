#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vantorel {

// The credits and facts of a picture as its file's SAUCE record carries them; files/sauce.h
// reads and writes them.
// The fields of a SAUCE record, numbers little-endian in the file. Text fields are code
// page 437 bytes without their trailing spaces and NULs.
struct SauceRecord {
  std::string Id = "SAUCE";
  std::string Version = "00";
  std::string Title;   // 35 bytes in the record
  std::string Author;  // 20
  std::string Group;   // 20
  std::string Date;    // 8, CCYYMMDD
  uint32_t FileSize = 0;
  uint8_t DataType = 0;
  uint8_t FileType = 0;
  uint16_t TInfo1 = 0;
  uint16_t TInfo2 = 0;
  uint16_t TInfo3 = 0;
  uint16_t TInfo4 = 0;
  uint8_t Comments = 0;  // the comment count as the record gives it
  uint8_t TFlags = 0;
  std::string TInfoS;  // 22, the font name
  // The comment block's lines, or none when the count does not lead to a "COMNT" block
  // that fits in the file: such a count is not trusted, and SauceStart agrees.
  std::vector<std::string> CommentLines;
  // The text fields (in the order above) and comment lines as the file held them, padding
  // included, so that a field written back unchanged keeps its bytes. Not part of what the
  // record says: records compare equal whatever it holds.
  struct Bytes {
    std::vector<std::string> Fields, Comments;
    bool operator==(const Bytes&) const { return true; }
  } AsRead;

  bool operator==(const SauceRecord&) const = default;
};

}  // namespace vantorel
