#pragma once
#include <cstdint>

namespace vantorel {

// A PC text attribute is one byte: bits 0-3 the foreground colour, bits 4-6 the background
// colour, bit 7 blink. A colour 0..15 is a base colour 0..7, plus kBright for its bright
// shade; backgrounds have only the base colours.

// What bit 7 means. Always blink for now; a later change makes it a property of the image,
// which with iCE colours reads it as the bright bit of the background.
inline constexpr bool kBit7IsBlink = true;

inline constexpr int kBright = 8;

constexpr int BaseColour(int colour) { return colour & 7; }
constexpr bool IsBright(int colour) { return (colour & kBright) != 0; }

constexpr int Foreground(uint8_t attr) { return attr & 0x0F; }
constexpr int Background(uint8_t attr) { return (attr >> 4) & 0x07; }
constexpr bool Blink(uint8_t attr) { return kBit7IsBlink && (attr & 0x80) != 0; }
// Bits 4-7, 0..15: all of the attribute that a space shows.
constexpr int BackgroundAndBlink(uint8_t attr) { return attr >> 4; }

// Colours out of range keep only their low bits.
constexpr uint8_t MakeAttr(int foreground, int background, bool blink = false) {
  return static_cast<uint8_t>((blink ? 0x80 : 0) | (background & 0x07) << 4 | (foreground & 0x0F));
}
constexpr uint8_t WithForeground(uint8_t attr, int foreground) {
  return static_cast<uint8_t>((attr & 0xF0) | (foreground & 0x0F));
}
constexpr uint8_t WithBackground(uint8_t attr, int background) {
  return static_cast<uint8_t>((attr & 0x8F) | (background & 0x07) << 4);
}
constexpr uint8_t WithBlink(uint8_t attr, bool blink) {
  return static_cast<uint8_t>(blink ? attr | 0x80 : attr & 0x7F);
}
// The base colours of foreground and background exchanged; the foreground's bright bit
// and blink stay where they are.
constexpr uint8_t Swapped(uint8_t attr) {
  return static_cast<uint8_t>((attr & 0x88) | (attr & 0x07) << 4 | (attr & 0x70) >> 4);
}

}  // namespace vantorel
