#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/console.h"
#include "support/script.h"

namespace vantorel::testing {

// A bare console on scripted keys, for the console routines that need no session.
struct ConsoleFixture {
  ScriptKeys keys;
  NullDisplay display;
  Console console{display, keys};

  ConsoleFixture() { console.ClrScr(); }

  // Queues keys written as text: \r Enter, \x1b Esc, \b Backspace, other characters as
  // typed, and named keys in braces: {Left} {Right} {Up} {Down} {Home} {End} {Ins} {Del}
  // {F1} (all with the 0xE0 or 0x00 character byte of an extended key).
  void Type(std::string_view script) {
    for (size_t i = 0; i < script.size(); ++i) {
      char c = script[i];
      if (c == '{') {
        size_t close = script.find('}', i);
        keys.Type(Named(script.substr(i + 1, close - i - 1)));
        i = close;
      } else if (c == '\r') {
        keys.Type(Enter);
      } else if (c == '\x1b') {
        keys.Type(Esc);
      } else if (c == '\b') {
        keys.Type(Backspace);
      } else {
        keys.Type(Char(c));
      }
    }
  }

  static KeyCode Named(std::string_view name) {
    if (name == "Left") return Left;
    if (name == "Right") return Right;
    if (name == "Up") return Up;
    if (name == "Down") return Down;
    if (name == "Home") return Home;
    if (name == "End") return End;
    if (name == "Ins") return key::Insert;
    if (name == "Del") return key::Delete;
    if (name == "F1") return F(1);
    throw std::invalid_argument("unknown key name");
  }

  std::string Row(int y) const { return console.RowText(y); }
  std::string Text(int x, int y, int length) const {
    return Row(y).substr(static_cast<size_t>(x - 1), static_cast<size_t>(length));
  }
  uint8_t AttrAt(int x, int y) const { return console.At(x, y).Attr; }
};

}  // namespace vantorel::testing
