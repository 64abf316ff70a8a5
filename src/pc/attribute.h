#pragma once
#include <cstdint>

namespace vantorel {

// A PC text attribute is one byte: bits 0-3 the foreground colour, bits 4-6 the background
// colour, bit 7 blink. A colour 0..15 is a base colour 0..7, plus kBright for its bright
// shade; backgrounds have only the base colours.
//
// With iCE colours (`ice`, a property of the image) bit 7 is the bright bit of the
// background instead: backgrounds are 0..15 and nothing blinks. The functions below that
// take `ice` are the only place that says so.

inline constexpr int kBright = 8;

constexpr int BaseColour(int colour) { return colour & 7; }
constexpr bool IsBright(int colour) { return (colour & kBright) != 0; }

// How many backgrounds there are, and the mask of a background's bits (from bit 4).
constexpr int Backgrounds(bool ice) { return ice ? 16 : 8; }
constexpr int BackgroundMask(bool ice) { return Backgrounds(ice) - 1; }

constexpr int Foreground(uint8_t attr) { return attr & 0x0F; }
constexpr int Background(uint8_t attr, bool ice = false) {
  return (attr >> 4) & BackgroundMask(ice);
}
constexpr bool Blink(uint8_t attr, bool ice = false) { return !ice && (attr & 0x80) != 0; }
// Bits 4-7, 0..15: all of the attribute that a space shows.
constexpr int BackgroundAndBlink(uint8_t attr) { return attr >> 4; }

// Colours out of range keep only their low bits.
constexpr uint8_t MakeAttr(int foreground, int background, bool blink = false) {
  return static_cast<uint8_t>((blink ? 0x80 : 0) | (background & 0x07) << 4 | (foreground & 0x0F));
}
constexpr uint8_t WithForeground(uint8_t attr, int foreground) {
  return static_cast<uint8_t>((attr & 0xF0) | (foreground & 0x0F));
}
constexpr uint8_t WithBackground(uint8_t attr, int background, bool ice = false) {
  const int mask = BackgroundMask(ice);
  return static_cast<uint8_t>((attr & ~(mask << 4)) | (background & mask) << 4);
}
// Whether a cell of character `ch` in `attr` shows nothing but black: a space or NUL with no
// background, blink or iCE bright background.
constexpr bool ShowsOnlyBlack(uint8_t ch, uint8_t attr) {
  return (ch == ' ' || ch == 0) && BackgroundAndBlink(attr) == 0;
}
// The foreground on a newly chosen background: without blink, unless bit 7 is part of
// the background (iCE).
constexpr uint8_t OnBackground(uint8_t attr, int background, bool ice) {
  return WithBackground(static_cast<uint8_t>(Foreground(attr)), background, ice);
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
