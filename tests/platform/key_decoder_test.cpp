#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/key_codes.h"

namespace vantorel {
namespace {

// Every key the decoder hands over for `bytes`, the escape delay let run out at the end.
std::vector<KeyCode> Decode(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  decoder.Tick(KeyDecoder::kEscapeDelayMs);
  std::vector<KeyCode> keys;
  while (decoder.HasKey()) keys.push_back(decoder.Next());
  EXPECT_FALSE(decoder.Pending()) << "after " << testing::PrintToString(bytes);
  return keys;
}

struct Case {
  const char* bytes;
  KeyCode key;
};

void ExpectKeys(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.bytes), std::vector<KeyCode>{c.key})
        << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoder, CharactersAndControls) {
  ExpectKeys({
      {"a", 0x1E61},
      {"A", 0x1E41},
      {"z", 0x2C7A},
      {"1", 0x0231},
      {"0", 0x0B30},
      {" ", 0x3920},
      {"-", 0x0C2D},
      {"~", 0x297E},
      {"!", 0x0221},
      {"?", 0x353F},
      {"\r", key::Enter},
      {"\t", key::Tab},
      {"\x7f", key::Backspace},
      {"\x08", key::Backspace},
      {"\x1b", key::Esc},
      // Ctrl-letters keep their letter's scan code; Ctrl-J differs from Enter.
      {"\x01", 0x1E01},
      {"\x03", 0x2E03},
      {"\x13", 0x1F13},
      {"\x1a", 0x2C1A},
      {"\n", 0x240A},
      {"\x1c", 0x2B1C},
      {"\x1f", 0x0C1F},
  });
  EXPECT_EQ(Decode(std::string(1, '\0')), std::vector<KeyCode>{0x0300});
}

TEST(KeyDecoder, GreyKeysInEveryFamily) {
  ExpectKeys({
      // xterm normal and application cursor mode
      {"\x1b[A", key::Up},
      {"\x1b[B", key::Down},
      {"\x1b[C", key::Right},
      {"\x1b[D", key::Left},
      {"\x1bOA", key::Up},
      {"\x1bOB", key::Down},
      {"\x1bOC", key::Right},
      {"\x1bOD", key::Left},
      {"\x1b[H", key::Home},
      {"\x1b[F", key::End},
      {"\x1bOH", key::Home},
      {"\x1bOF", key::End},
      // VT220, tmux, PuTTY, Linux console, rxvt
      {"\x1b[1~", key::Home},
      {"\x1b[4~", key::End},
      {"\x1b[7~", key::Home},
      {"\x1b[8~", key::End},
      {"\x1b[2~", key::Insert},
      {"\x1b[3~", key::Delete},
      {"\x1b[5~", key::PgUp},
      {"\x1b[6~", key::PgDn},
      {"\x1b[Z", 0x0F00},  // Shift-Tab
  });
}

TEST(KeyDecoder, ModifiedGreyKeys) {
  ExpectKeys({
      {"\x1b[1;5A", key::CtrlUp},
      {"\x1b[1;5B", key::CtrlDown},
      {"\x1b[1;5C", key::CtrlRight},
      {"\x1b[1;5D", key::CtrlLeft},
      {"\x1b[1;5H", key::CtrlHome},
      {"\x1b[1;5F", key::CtrlEnd},
      {"\x1b[5;5~", key::CtrlPgUp},
      {"\x1b[6;5~", key::CtrlPgDn},
      {"\x1b[2;5~", 0x92E0},
      {"\x1b[3;5~", 0x93E0},  // Ctrl-Ins, Ctrl-Del
      {"\x1b[1;3A", key::AltUp},
      {"\x1b[1;3B", key::AltDown},
      {"\x1b[1;3D", key::AltLeft},
      {"\x1b[1;3C", key::AltRight},
      {"\x1b[1;3H", 0x9700},
      {"\x1b[1;3F", 0x9F00},
      {"\x1b[5;3~", 0x9900},
      {"\x1b[6;3~", 0xA100},
      {"\x1b[2;3~", 0xA200},
      {"\x1b[3;3~", 0xA300},
      {"\x1b[1;2A", key::Up},
      {"\x1b[3;2~", key::Delete},  // Shift changes nothing
      {"\x1b[3;7~", 0xA300},
      {"\x1b[1;7A", key::AltUp},   // Ctrl-Alt reads as Alt
      {"\x1b[1;6A", key::CtrlUp},  // Ctrl-Shift as Ctrl
      {"\x1b[1;9A", key::AltUp},   // Meta as Alt
      // rxvt: ESC ESC prefix for Alt, ^ for Ctrl, $ for Shift, a..d for modified arrows
      {"\x1b\x1b[A", key::AltUp},
      {"\x1b\x1b[5~", 0x9900},
      {"\x1b[7^", key::CtrlHome},
      {"\x1b[8^", key::CtrlEnd},
      {"\x1b[5^", key::CtrlPgUp},
      {"\x1b[3$", key::Delete},
      {"\x1bOa", key::CtrlUp},
      {"\x1bOd", key::CtrlLeft},
      {"\x1b[b", key::Down},
  });
}

TEST(KeyDecoder, FunctionKeys) {
  ExpectKeys({
      {"\x1bOP", key::F(1)},
      {"\x1bOQ", key::F(2)},
      {"\x1bOR", key::F(3)},
      {"\x1bOS", key::F(4)},
      {"\x1b[15~", key::F(5)},
      {"\x1b[17~", key::F(6)},
      {"\x1b[18~", key::F(7)},
      {"\x1b[19~", key::F(8)},
      {"\x1b[20~", key::F(9)},
      {"\x1b[21~", key::F(10)},
      {"\x1b[23~", 0x8500},
      {"\x1b[24~", 0x8600},
      // PuTTY and rxvt F1..F4, the Linux console's F1..F5
      {"\x1b[11~", key::F(1)},
      {"\x1b[14~", key::F(4)},
      {"\x1b[[A", key::F(1)},
      {"\x1b[[E", key::F(5)},
      // modifiers
      {"\x1b[1;2P", 0x5400},
      {"\x1b[15;2~", 0x5800},
      {"\x1b[24;2~", 0x8800},
      {"\x1b[1;5P", key::CtrlF(1)},
      {"\x1b[1;5S", key::CtrlF(4)},
      {"\x1b[15;5~", key::CtrlF(5)},
      {"\x1b[21;5~", 0x6700},
      {"\x1b[23;5~", 0x8900},
      {"\x1b[1;3P", key::AltF(1)},
      {"\x1b[1;3S", key::AltF(4)},
      {"\x1b[15;3~", key::AltF(5)},
      {"\x1b[21;3~", key::AltF(10)},
      {"\x1b[24;3~", 0x8C00},
      {"\x1bO5P", key::CtrlF(1)},
      {"\x1bO1;3Q", key::AltF(2)},
      {"\x1b[11^", key::CtrlF(1)},
      {"\x1b\x1b[[B", key::AltF(2)},
  });
}

TEST(KeyDecoder, AltKeys) {
  ExpectKeys({
      {"\x1bx", 0x2D00},
      {"\x1bX", 0x2D00},
      {"\x1bs", 0x1F00},
      {"\x1b-", 0x8200},
      {"\x1b=", 0x8300},
      {"\x1b"
       "1",
       0x7800},
      {"\x1b"
       "0",
       0x8100},
      {"\x1b"
       "9",
       0x8000},
      {"\x1b,", 0x3300},
      {"\x1b.", 0x3400},
      {"\x1b!", 0x7800},
      {"\x1b;", 0x2700},
      {"\x1b ", 0x3900},
      {"\x1b\r", 0x1C00},
      {"\x1b\x7f", 0x0E00},
      {"\x1b\t", 0xA500},
      // ESC [ and ESC O alone are Alt-[ and Alt-O once the delay has passed.
      {"\x1b[", 0x1A00},
      {"\x1bO", 0x1800},
  });
}

TEST(KeyDecoder, KeypadInApplicationMode) {
  ExpectKeys({
      {"\x1bOp", 0x5230},
      {"\x1bOy", 0x4939},
      {"\x1bOk", 0x4E2B},
      {"\x1bOm", 0x4A2D},
      {"\x1bOj", 0x372A},
      {"\x1bOo", 0xE02F},
      {"\x1bOn", 0x532E},
      {"\x1bOM", 0xE00D},
  });
}

TEST(KeyDecoder, TypedUnicodeBecomesCodePage437) {
  ExpectKeys({
      {"\xc3\xa9", 0x0082},      // é
      {"\xe2\x96\x91", 0x00B0},  // ░
      {"\xe2\x98\xba", 0x0001},  // ☺
      {"\xc3\xbf", 0x0098},      // ÿ
      {"\xce\xb1", 0x00E0},      // α, which the main loop types as 0xE0
      {"\xe2\x8c\x82", 0x007F},  // ⌂
      {"\xc2\xa0", 0x00FF},      // no-break space
  });
  // Characters code page 437 lacks, invalid and overlong UTF-8, surrogates, lone
  // continuation bytes and Alt with a non-ASCII character give nothing.
  for (const char* bytes : {"\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xc0\xa9", "\xe0\x80\xaf",
                            "\xed\xa0\x80", "\xff", "\x80", "\xc3", "\x1b\xc3\xa9"}) {
    EXPECT_EQ(Decode(std::string(bytes) + "k"), std::vector<KeyCode>{0x256B})
        << testing::PrintToString(std::string(bytes));
  }
}

TEST(KeyDecoder, MalformedAndUnknownSequencesLetTheNextKeyThrough) {
  const char* bad[] = {
      "\x1b[99~",           // unknown number
      "\x1b[~",             // no number
      "\x1b[?1;2c",         // device attributes reply
      "\x1b[1;2;3;4;5;6A",  // too many parameters
      "\x1b[1 q",           // intermediate byte
      "\x1b[E",
      "\x1bOE",  // keypad 5 (Begin) has no PC key
      "\x1bO[",
      "\x1b[[Z",
      "\x1b\x01",                                       // Ctrl-Alt-A
      "\x1b[123456789012345678901234567890123456789A",  // longer than any key
  };
  for (const char* bytes : bad) {
    EXPECT_EQ(Decode(std::string(bytes) + "k"), std::vector<KeyCode>{0x256B})
        << testing::PrintToString(std::string(bytes));
  }
  // A sequence cut short by a control byte or a new ESC: the rest is read afresh.
  EXPECT_EQ(Decode("\x1b[1;5\r"), std::vector<KeyCode>{key::Enter});
  EXPECT_EQ(Decode("\x1b[1;\x1b[A"), std::vector<KeyCode>{key::Up});
  EXPECT_EQ(Decode("\x1bO\xc3\xa9"), std::vector<KeyCode>{0x0082});
  // ESC ESC not followed by a sequence: Esc, then the second ESC starts over.
  EXPECT_EQ(Decode("\x1b\x1bx"), (std::vector<KeyCode>{key::Esc, 0x2D00}));
  EXPECT_EQ(Decode("\x1b\x1b"), (std::vector<KeyCode>{key::Esc, key::Esc}));
}

// Each string opener both ways: a whole string in one burst is dropped; the opener alone, a
// string the burst leaves open, or one ended by another sequence is its Alt key and the keys
// typed after it.
TEST(KeyDecoder, TerminalStringsInOneBurstAreDropped) {
  const KeyCode zero = 0x0B30, semicolon = 0x273B, x = 0x2D78;
  const struct {
    char opener;
    KeyCode alt;  // what the opener alone is: "_" and "^" are on the "-" and "6" keys
  } openers[] = {{']', AltKey(']')},
                 {'P', AltKey('p')},
                 {'_', AltKey('-')},
                 {'^', AltKey('6')},
                 {'X', AltKey('x')}};
  for (const auto [opener, alt] : openers) {
    const std::string open = std::string("\x1B") + opener;
    SCOPED_TRACE(open);
    EXPECT_EQ(Decode(open + "0;title\x07x"), std::vector<KeyCode>{x});
    EXPECT_EQ(Decode(open + "0;t\xC3\xA9tle\x1B\\x"), std::vector<KeyCode>{x});
    EXPECT_EQ(Decode(open + "\x07"), std::vector<KeyCode>{});
    EXPECT_EQ(Decode(open), std::vector<KeyCode>{alt});
    EXPECT_EQ(Decode(open + "0;"), (std::vector<KeyCode>{alt, zero, semicolon}));
    EXPECT_EQ(Decode(open + "0\x1B[A"), (std::vector<KeyCode>{alt, zero, 0x48E0}));
    EXPECT_EQ(Decode(open + "0\x1B"), (std::vector<KeyCode>{alt, zero, key::Esc}));
    // Too long: the Alt key, 5000 digits and Ctrl-G.
    EXPECT_EQ(Decode(open + std::string(5000, '0') + "\x07").size(), 5002u);
  }
}

TEST(KeyDecoder, AStringSplitByAPauseIsNoString) {
  KeyDecoder decoder;
  decoder.Feed("\x1B]0;ti");
  EXPECT_TRUE(decoder.Pending());
  decoder.Feed("tle\x07");
  EXPECT_FALSE(decoder.HasKey());  // still one burst
  decoder.Feed("\x1BP");
  decoder.Tick(KeyDecoder::kEscapeDelayMs);
  EXPECT_EQ(decoder.Next(), AltKey('p'));
  decoder.Feed("0\x07");
  EXPECT_EQ(decoder.Next(), 0x0B30);
  EXPECT_EQ(decoder.Next(), MakeKey(ScanCodeOfChar('g'), 0x07));
}

// A paste is one key with its text, whatever it holds and however it is split and paused.
TEST(KeyDecoder, BracketedPasteIsOneKeyWithItsText) {
  KeyDecoder decoder;
  decoder.Feed("a\x1B[200~line 1\r\n\x1B[A\x1B");
  decoder.Tick(KeyDecoder::kPasteIdleMs - 1);  // no escape delay inside a paste
  decoder.Feed("]0;x\x07 \xE2\x96\x88\x1B[201");
  EXPECT_TRUE(decoder.Pending());
  decoder.Feed("~b");
  EXPECT_EQ(decoder.Next(), 0x1E61);
  EXPECT_EQ(decoder.Next(), key::Paste);
  EXPECT_EQ(decoder.TakePaste(), "line 1\r\n\x1B[A\x1B]0;x\x07 \xE2\x96\x88");
  EXPECT_EQ(decoder.Next(), 0x3062);
  EXPECT_FALSE(decoder.Pending());
  decoder.Feed("\x1B[200~\x1B[201~");
  EXPECT_EQ(decoder.Next(), key::Paste);
  EXPECT_EQ(decoder.TakePaste(), "");
  decoder.Feed("\x1B[200~cut short");  // its end never comes
  EXPECT_EQ(decoder.MsUntilResolved(), KeyDecoder::kPasteIdleMs);
  decoder.Tick(KeyDecoder::kPasteIdleMs);
  EXPECT_EQ(decoder.Next(), key::Paste);
  EXPECT_EQ(decoder.TakePaste(), "cut short");
  EXPECT_FALSE(decoder.Pending());
}

TEST(KeyDecoder, FocusReportsAreDropped) {
  EXPECT_EQ(Decode("\x1B[Ia\x1B[O"), std::vector<KeyCode>{0x1E61});
}

TEST(KeyDecoder, SequencesSplitAcrossReads) {
  const std::string streams[] = {"\x1b[1;5A", "\x1b[15;3~",     "\x1bOP",   "\xe2\x96\x91",
                                 "\x1bx",     "\x1b[<32;13;5M", "\x1b[M #!"};
  for (const std::string& stream : streams) {
    const std::vector<KeyCode> whole = Decode(stream);
    for (size_t cut = 1; cut < stream.size(); ++cut) {
      KeyDecoder decoder;
      decoder.Feed(stream.substr(0, cut));
      decoder.Tick(KeyDecoder::kEscapeDelayMs - 1);  // a slow link, still within the delay
      EXPECT_FALSE(decoder.HasKey());
      EXPECT_TRUE(decoder.Pending());
      decoder.Feed(stream.substr(cut));
      std::vector<KeyCode> keys;
      while (decoder.HasKey()) keys.push_back(decoder.Next());
      EXPECT_EQ(keys, whole) << testing::PrintToString(stream) << " cut at " << cut;
    }
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheEscapeDelay) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.MsUntilResolved(), -1);
  decoder.Feed("\x1b");
  EXPECT_EQ(decoder.MsUntilResolved(), KeyDecoder::kEscapeDelayMs);
  decoder.Tick(10);
  EXPECT_EQ(decoder.MsUntilResolved(), KeyDecoder::kEscapeDelayMs - 10);
  decoder.Tick(14);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Tick(1);
  ASSERT_TRUE(decoder.HasKey());
  EXPECT_EQ(decoder.Next(), key::Esc);
  EXPECT_FALSE(decoder.Pending());
  // A byte within the delay makes it Alt plus that key; the delay starts again with it.
  decoder.Feed("\x1b");
  decoder.Tick(20);
  decoder.Feed("[");
  decoder.Tick(20);
  EXPECT_FALSE(decoder.HasKey());
  decoder.Feed("A");
  EXPECT_EQ(decoder.Next(), key::Up);
  // Esc and the next key arriving after the delay stay two keys.
  decoder.Feed("\x1b");
  decoder.Tick(KeyDecoder::kEscapeDelayMs);
  decoder.Feed("x");
  EXPECT_EQ(decoder.Next(), key::Esc);
  EXPECT_EQ(decoder.Next(), 0x2D78);
  EXPECT_EQ(decoder.Next(), 0);  // nothing left
}

TEST(KeyDecoder, KeysInOneReadComeOutInOrder) {
  EXPECT_EQ(Decode("a\x1b[Ab\x1bx\r"),
            (std::vector<KeyCode>{0x1E61, key::Up, 0x3062, 0x2D00, key::Enter}));
}

// What the decoder makes of one mouse report: the keys and the events of the mouse keys.
struct Decoded {
  std::vector<KeyCode> keys;
  std::vector<MouseEvent> events;
};

Decoded DecodeMouse(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.Feed(bytes);
  decoder.Tick(KeyDecoder::kEscapeDelayMs);
  Decoded out;
  while (decoder.HasKey()) {
    out.keys.push_back(decoder.Next());
    if (out.keys.back() == key::Mouse) out.events.push_back(decoder.LastMouse());
  }
  return out;
}

constexpr MouseEvent Event(MouseAction action, int x, int y,
                           MouseButton button = MouseButton::Left) {
  return MouseEvent{.Action = action, .Button = button, .X = x, .Y = y};
}

TEST(KeyDecoder, SgrMouseReports) {
  using A = MouseAction;
  using B = MouseButton;
  MouseEvent shiftCtrl = Event(A::Press, 1, 1);
  shiftCtrl.Shift = shiftCtrl.Ctrl = true;
  MouseEvent altDrag = Event(A::Drag, 80, 25, B::Right);
  altDrag.Alt = true;
  const struct {
    const char* bytes;
    MouseEvent event;
  } cases[] = {
      {"\x1b[<0;12;5M", Event(A::Press, 12, 5)},
      {"\x1b[<1;3;4M", Event(A::Press, 3, 4, B::Middle)},
      {"\x1b[<2;3;4M", Event(A::Press, 3, 4, B::Right)},
      {"\x1b[<32;13;5M", Event(A::Drag, 13, 5)},
      {"\x1b[<0;14;6m", Event(A::Release, 14, 6)},
      {"\x1b[<2;14;6m", Event(A::Release, 14, 6, B::Right)},
      {"\x1b[<64;40;10M", Event(A::WheelUp, 40, 10)},
      {"\x1b[<65;40;10M", Event(A::WheelDown, 40, 10)},
      {"\x1b[<20;1;1M", shiftCtrl},
      {"\x1b[<42;80;25M", altDrag},
  };
  for (const auto& c : cases) {
    const Decoded got = DecodeMouse(std::string(c.bytes) + "k");
    EXPECT_EQ(got.keys, (std::vector<KeyCode>{key::Mouse, 0x256B}))
        << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(got.events, std::vector<MouseEvent>{c.event})
        << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoder, MouseReportsThatMeanNothingAreConsumedWhole) {
  const char* ignored[] = {
      "\x1b[<0;0;5M",                   // column 0
      "\x1b[<0;5;0M",                   // row 0
      "\x1b[<0;81;5M",                  // right of the screen
      "\x1b[<32;5;26M",                 // below it
      "\x1b[<0;99999999999;5M",         // a huge column
      "\x1b[<0;5;123456789012345678M",  // a huge row
      "\x1b[<0;5M",                     // too few parameters
      "\x1b[<0;5;5;5M",                 // too many
      "\x1b[<;5;5M",                    // no button
      "\x1b[<35;5;5M",                  // motion with no button held
      "\x1b[<66;5;5M",                  // the wheel sideways
      "\x1b[<64;5;5m",                  // a wheel "release"
      "\x1b[<128;5;5M",                 // buttons past the third
      "\x1b[<0;5;5A",                   // not a mouse final
      "\x1b[M #!",                      // the X10 form: three bytes after ESC [ M
      "\x1b[M\xff\xff\xff",             // the X10 form past column 223
      "\x1b[M\x1b[A",                   // the X10 form's bytes are never keys
  };
  for (const char* bytes : ignored) {
    EXPECT_EQ(DecodeMouse(std::string(bytes) + "k").keys, std::vector<KeyCode>{0x256B})
        << testing::PrintToString(std::string(bytes));
  }
  // Cut short by a new ESC, by a control byte or by the escape delay: nothing, and what
  // follows is read afresh.
  EXPECT_EQ(DecodeMouse("\x1b[<0;12\x1b[A").keys, std::vector<KeyCode>{key::Up});
  EXPECT_EQ(DecodeMouse("\x1b[<0;12;5\r").keys, std::vector<KeyCode>{key::Enter});
  EXPECT_TRUE(DecodeMouse("\x1b[<0;12;5").keys.empty());
  EXPECT_TRUE(DecodeMouse("\x1b[M#").keys.empty());
}

TEST(KeyDecoder, MouseEventsKeepTheirPlaceAmongKeys) {
  const Decoded got = DecodeMouse("a\x1b[<0;2;3M\x1b[A\x1b[<32;4;3M\x1b[<0;4;3mb");
  EXPECT_EQ(got.keys,
            (std::vector<KeyCode>{0x1E61, key::Mouse, key::Up, key::Mouse, key::Mouse, 0x3062}));
  EXPECT_EQ(got.events, (std::vector<MouseEvent>{Event(MouseAction::Press, 2, 3),
                                                 Event(MouseAction::Drag, 4, 3),
                                                 Event(MouseAction::Release, 4, 3)}));
}

}  // namespace
}  // namespace vantorel
