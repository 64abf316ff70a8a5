#pragma once
// A SAUCE record for the reader tests: the byte 26, then "SAUCE00" and the fields that say
// the file's type and width; all others zero.
#include <cstdint>
#include <string>

namespace vantorel::testing {

inline std::string SauceBytes(uint8_t dataType, uint8_t fileType, uint16_t tInfo1 = 0) {
  std::string record =
      "\x1a"
      "SAUCE00" +
      std::string(121, '\0');
  record[1 + 94] = static_cast<char>(dataType);
  record[1 + 95] = static_cast<char>(fileType);
  record[1 + 96] = static_cast<char>(tInfo1 & 0xFF);
  record[1 + 97] = static_cast<char>(tInfo1 >> 8);
  return record;
}

}  // namespace vantorel::testing
