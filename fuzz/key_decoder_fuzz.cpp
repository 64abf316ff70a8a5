// The key decoder on any terminal bytes, fed in pieces with pauses between them: no crash,
// no hang, and every key comes out. Fed in pieces with no time passing, any bytes give the
// same keys as fed whole. And a run of complete known key sequences (the first input bytes
// choose them, two a sequence) gives exactly one key for each, the key that sequence gives
// alone, whole or split at any points.
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "pc/cp437.h"
#include "platform/key_decoder.h"

using namespace vantorel;

namespace {

const std::string kEsc = "\x1b";

// Every complete sequence of the keys the decoder knows: characters, control bytes, CP437
// glyphs typed as UTF-8, the xterm, VT220, rxvt, Linux console and PuTTY keys with their
// modifiers, the application keypad and Alt as an ESC prefix. Sequences that wait for the
// escape delay (ESC alone, ESC [, ESC O) are not complete.
std::vector<std::string> KnownSequences() {
  std::vector<std::string> known;
  for (int b = 0x00; b <= 0x7F; ++b)
    if (b != 0x1B) known.emplace_back(1, static_cast<char>(b));
  for (int b = 0x01; b <= 0xFF; ++b) {
    std::string utf8;
    if (Cp437Glyph(static_cast<uint8_t>(b)) < 0x80) continue;
    AppendUtf8(utf8, Cp437Glyph(static_cast<uint8_t>(b)));
    known.push_back(utf8);
  }
  const std::vector<std::string> modifiers = {"2",  "3",  "4",  "5",  "6",  "7",  "8", "9",
                                              "10", "11", "12", "13", "14", "15", "16"};
  for (char f : std::string("ABCDHFZ")) known.push_back(kEsc + "[" + f);
  for (char f : std::string("ABCDHFPQRS")) {
    known.push_back(kEsc + "O" + f);
    for (const std::string& m : modifiers) known.push_back(kEsc + "[1;" + m + f);
  }
  for (char f : std::string("PQRS"))
    for (const std::string& m : modifiers) known.push_back(kEsc + "O" + m + f);
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24}) {
    const std::string number = kEsc + "[" + std::to_string(n);
    for (const char* end : {"~", "$", "^", "@"}) known.push_back(number + end);
    for (const std::string& m : modifiers) known.push_back(number + ";" + m + "~");
    known.push_back(kEsc + number + "~");  // Alt as a second ESC
  }
  for (char f : std::string("abcd")) {
    known.push_back(kEsc + "[" + f);
    known.push_back(kEsc + "O" + f);
  }
  for (char f : std::string("ABCDE")) known.push_back(kEsc + "[[" + f);
  for (char f : std::string("pqrstuvwxynkmjoMXl")) known.push_back(kEsc + "O" + f);
  for (char f : std::string("ABCD")) known.push_back(kEsc + kEsc + "[" + f);
  // Alt-Shift-O, ESC O, waits: it may be the start of an SS3 key; so do Alt-Shift-P and
  // Alt-Shift-X, which may open a DCS or SOS string the terminal sends.
  for (char c : std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNQRSTUVWYZ0123456789-=,."))
    known.push_back(kEsc + c);
  for (const char* c : {"\r", "\t", "\x7f", "\x08"}) known.push_back(kEsc + c);
  return known;
}

std::vector<KeyCode> Keys(KeyDecoder& decoder) {
  std::vector<KeyCode> keys;
  while (decoder.HasKey()) keys.push_back(decoder.Next());
  return keys;
}

// The keys of bytes fed at once, and fed in pieces of 1..8 bytes (the first byte of each
// piece says its length) with no time passing.
std::vector<KeyCode> Whole(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  return Keys(decoder);
}
std::vector<KeyCode> Pieces(std::string_view bytes) {
  KeyDecoder decoder;
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = 1 + static_cast<uint8_t>(bytes[at]) % 8;
    decoder.Feed(bytes.substr(at, length));
    at += length;
  }
  return Keys(decoder);
}

// Each known sequence and the one key it gives alone.
struct KnownKey {
  std::string bytes;
  KeyCode key;
};
const std::vector<KnownKey>& KnownKeys() {
  static const std::vector<KnownKey> keys = [] {
    std::vector<KnownKey> all;
    for (const std::string& bytes : KnownSequences()) {
      KeyDecoder decoder;
      decoder.Feed(bytes);
      fuzz::Check(!decoder.Pending(), "a known sequence is complete");
      const std::vector<KeyCode> keys = Keys(decoder);
      fuzz::Check(keys.size() == 1, "a known sequence gives exactly one key");
      all.push_back({bytes, keys.front()});
    }
    return all;
  }();
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  {
    KeyDecoder decoder;
    // Each piece is a control byte (its length and the pause after it) and the bytes.
    size_t at = 0;
    while (at < size) {
      const uint8_t control = data[at++];
      const size_t length = 1 + control % 8;
      const size_t take = length < size - at ? length : size - at;
      decoder.Feed(fuzz::Bytes(data + at, take));
      at += take;
      decoder.Tick((control >> 3) % 40);
      while (decoder.HasKey()) decoder.Next();
    }
    decoder.Tick(1000);
    while (decoder.HasKey()) decoder.Next();
  }

  fuzz::Check(Pieces(input) == Whole(input), "split writes decode the same");

  const std::vector<KnownKey>& known = KnownKeys();
  std::string run;
  std::vector<KeyCode> expected;
  for (size_t at = 0; at + 1 < size && at < 512; at += 2) {
    const KnownKey& chosen = known[(data[at] << 8 | data[at + 1]) % known.size()];
    run += chosen.bytes;
    expected.push_back(chosen.key);
  }
  fuzz::Check(Whole(run) == expected, "one key for each known sequence");
  fuzz::Check(Pieces(run) == expected, "one key for each known sequence, split");
  return 0;
}
