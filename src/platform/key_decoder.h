#pragma once
#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/key_source.h"

namespace vantorel {

// Turns the bytes a terminal sends into PC key codes: a push parser with no I/O. Feed the
// bytes as they are read, tell it when time passed without a byte (a lone ESC becomes Esc
// after the escape delay), and take the decoded keys.
class KeyDecoder {
 public:
  static constexpr int kEscapeDelayMs = 25;

  void Feed(std::string_view bytes);
  // `milliseconds` passed since the last byte with nothing more arriving.
  void Tick(int milliseconds);
  bool HasKey() const { return !keys_.empty(); }
  KeyCode Next();
  // True while bytes wait for more input or for the escape delay to resolve them.
  bool Pending() const;

 private:
  std::deque<KeyCode> keys_;
};

}  // namespace vantorel
