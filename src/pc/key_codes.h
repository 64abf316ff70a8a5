#pragma once
#include <cstdint>
#include <string_view>

namespace vantorel {

// A PC BIOS key code: scan code in the high byte, character in the low byte.
using KeyCode = uint16_t;

// Scan codes of the PC enhanced keyboard, as the editor dispatches on them.
namespace scan {
inline constexpr uint8_t Esc = 0x01, Backspace = 0x0E, Tab = 0x0F, Enter = 0x1C, Space = 0x39;
inline constexpr uint8_t F1 = 0x3B;       // F1..F10 = 0x3B..0x44
inline constexpr uint8_t ShiftF1 = 0x54;  // Shift-F1..F10 = 0x54..0x5D
inline constexpr uint8_t CtrlF1 = 0x5E;   // Ctrl-F1..F10 = 0x5E..0x67
inline constexpr uint8_t AltF1 = 0x68;    // Alt-F1..F10 = 0x68..0x71
inline constexpr uint8_t F11 = 0x85, F12 = 0x86;
inline constexpr uint8_t Home = 0x47, Up = 0x48, PgUp = 0x49, Left = 0x4B, Right = 0x4D, End = 0x4F,
                         Down = 0x50, PgDn = 0x51, Insert = 0x52, Delete = 0x53;
inline constexpr uint8_t CtrlLeft = 0x73, CtrlRight = 0x74, CtrlEnd = 0x75, CtrlPgDn = 0x76,
                         CtrlHome = 0x77, CtrlPgUp = 0x84, CtrlUp = 0x8D, CtrlDown = 0x91;
inline constexpr uint8_t AltUp = 0x98, AltDown = 0xA0, AltLeft = 0x9B, AltRight = 0x9D;
inline constexpr uint8_t Alt1 = 0x78;  // Alt-1..Alt-9 = 0x78..0x80
inline constexpr uint8_t Alt0 = 0x81, AltMinus = 0x82, AltEquals = 0x83;
inline constexpr uint8_t Mouse = 0xFF;   // key::Mouse
inline constexpr uint8_t Resize = 0xFE;  // key::Resize
inline constexpr uint8_t Paste = 0xFD;   // key::Paste
}  // namespace scan

// The character bytes of the keys that type a control character.
namespace chr {
inline constexpr uint8_t Backspace = 0x08, Tab = 0x09, Enter = 0x0D, CtrlS = 0x13, Esc = 0x1B,
                         CtrlY = 0x19, CtrlZ = 0x1A;
}  // namespace chr

constexpr KeyCode MakeKey(uint8_t scanCode, uint8_t ch) {
  return static_cast<KeyCode>((scanCode << 8) | ch);
}
constexpr uint8_t ScanOf(KeyCode key) { return static_cast<uint8_t>(key >> 8); }
constexpr uint8_t CharOfKey(KeyCode key) { return static_cast<uint8_t>(key & 0xFF); }
constexpr bool IsExtended(KeyCode key) { return CharOfKey(key) == 0x00 || CharOfKey(key) == 0xE0; }

// The scan code of the key that carries a letter or digit on the US keyboard (0 for none).
constexpr uint8_t ScanCodeOfChar(uint8_t ch) {
  // Scan codes 0x02..0x35 of the US keyboard, unshifted.
  // clang-format off
  constexpr char kRowChars[] =
      "\0\0" "1234567890-=" "\0\0" "qwertyuiop[]" "\0\0" "asdfghjkl;'`" "\0\\" "zxcvbnm,./";
  // clang-format on
  const std::string_view rowKeys(kRowChars, sizeof(kRowChars) - 1);
  if (ch >= 'A' && ch <= 'Z') ch = static_cast<uint8_t>(ch - 'A' + 'a');
  if (ch == 0) return 0;
  if (ch == ' ') return scan::Space;
  const size_t at = rowKeys.find(static_cast<char>(ch));
  return at == std::string_view::npos ? 0 : static_cast<uint8_t>(at);
}

// Alt plus a letter, a digit, "-" or "=": that key's scan code with character 0.
constexpr KeyCode AltKey(char ch) {
  if (ch == '-') return MakeKey(scan::AltMinus, 0);
  if (ch == '=') return MakeKey(scan::AltEquals, 0);
  if (ch >= '1' && ch <= '9') return MakeKey(static_cast<uint8_t>(scan::Alt1 + (ch - '1')), 0);
  if (ch == '0') return MakeKey(scan::Alt0, 0);
  return MakeKey(ScanCodeOfChar(static_cast<uint8_t>(ch)), 0);
}

// n for the scan code of Fn, Alt-Fn or Ctrl-Fn (n = 1..10); 0 for any other key.
constexpr int FKeyNumberFrom(uint8_t scanCode, uint8_t f1) {
  return scanCode >= f1 && scanCode < f1 + 10 ? scanCode - f1 + 1 : 0;
}
constexpr int FKeyNumber(uint8_t scanCode) { return FKeyNumberFrom(scanCode, scan::F1); }
constexpr int AltFKeyNumber(uint8_t scanCode) { return FKeyNumberFrom(scanCode, scan::AltF1); }
constexpr int CtrlFKeyNumber(uint8_t scanCode) { return FKeyNumberFrom(scanCode, scan::CtrlF1); }

namespace key {
inline constexpr KeyCode Enter = 0x1C0D, Esc = 0x011B, Tab = 0x0F09, Backspace = 0x0E08,
                         Space = 0x3920;
inline constexpr KeyCode Up = 0x48E0, Down = 0x50E0, Left = 0x4BE0, Right = 0x4DE0, Home = 0x47E0,
                         End = 0x4FE0, PgUp = 0x49E0, PgDn = 0x51E0, Insert = 0x52E0,
                         Delete = 0x53E0;
inline constexpr KeyCode CtrlUp = 0x8DE0, CtrlDown = 0x91E0, CtrlLeft = 0x73E0, CtrlRight = 0x74E0,
                         CtrlHome = 0x77E0, CtrlEnd = 0x75E0, CtrlPgUp = 0x84E0, CtrlPgDn = 0x76E0;
// No key of the PC keyboard: a mouse event, which the key source gives with TakeMouse.
inline constexpr KeyCode Mouse = MakeKey(scan::Mouse, 0);
inline constexpr KeyCode AltUp = 0x9800, AltDown = 0xA000, AltLeft = 0x9B00, AltRight = 0x9D00;
// F1..F12, Alt-F1..F10, Ctrl-F1..F10.
constexpr KeyCode F(int n) {
  return MakeKey(static_cast<uint8_t>(n <= 10 ? scan::F1 + n - 1 : scan::F11 + n - 11), 0);
}
constexpr KeyCode AltF(int n) { return MakeKey(static_cast<uint8_t>(scan::AltF1 + n - 1), 0); }
constexpr KeyCode CtrlF(int n) { return MakeKey(static_cast<uint8_t>(scan::CtrlF1 + n - 1), 0); }
// No key: the window's size changed. A scan code no keyboard sends.
inline constexpr KeyCode Resize = MakeKey(scan::Resize, 0);
// No key of the PC keyboard: pasted text, which the key source gives with TakePaste.
inline constexpr KeyCode Paste = MakeKey(scan::Paste, 0);
}  // namespace key

}  // namespace vantorel
