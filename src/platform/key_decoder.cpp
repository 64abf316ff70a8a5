#include "platform/key_decoder.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "pc/cp437.h"
#include "pc/key_codes.h"
#include "pc/screen_cell.h"

namespace vantorel {

namespace {

// The keys that terminals send as sequences, and what the PC keyboard reports for each
// with no modifier, Shift, Ctrl and Alt (Alt wins over Ctrl, Ctrl over Shift).
enum class Named : uint8_t {
  Up,
  Down,
  Right,
  Left,
  Home,
  End,
  PgUp,
  PgDn,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  ShiftTab,
};
enum Modifier { kPlain, kShift, kCtrl, kAlt };

struct PcCodes {
  KeyCode codes[4];
};

constexpr PcCodes FunctionKey(int n) {
  auto at = [n](int base) { return MakeKey(static_cast<uint8_t>(base + n - 1), 0); };
  return {{at(scan::F1), at(scan::ShiftF1), at(scan::CtrlF1), at(scan::AltF1)}};
}

constexpr PcCodes kPcCodes[] = {
    {{0x48E0, 0x48E0, 0x8DE0, 0x9800}},  // Up
    {{0x50E0, 0x50E0, 0x91E0, 0xA000}},  // Down
    {{0x4DE0, 0x4DE0, 0x74E0, 0x9D00}},  // Right
    {{0x4BE0, 0x4BE0, 0x73E0, 0x9B00}},  // Left
    {{0x47E0, 0x47E0, 0x77E0, 0x9700}},  // Home
    {{0x4FE0, 0x4FE0, 0x75E0, 0x9F00}},  // End
    {{0x49E0, 0x49E0, 0x84E0, 0x9900}},  // PgUp
    {{0x51E0, 0x51E0, 0x76E0, 0xA100}},  // PgDn
    {{0x52E0, 0x52E0, 0x92E0, 0xA200}},  // Insert
    {{0x53E0, 0x53E0, 0x93E0, 0xA300}},  // Delete
    FunctionKey(1),
    FunctionKey(2),
    FunctionKey(3),
    FunctionKey(4),
    FunctionKey(5),
    FunctionKey(6),
    FunctionKey(7),
    FunctionKey(8),
    FunctionKey(9),
    FunctionKey(10),
    {{0x8500, 0x8700, 0x8900, 0x8B00}},  // F11
    {{0x8600, 0x8800, 0x8A00, 0x8C00}},  // F12
    {{0x0F00, 0x0F00, 0x0F00, 0x0F00}},  // Shift-Tab
};

struct FinalKey {
  char Final;
  Named Key;
};

// CSI and SS3 sequences that end in a letter: ESC [ A, ESC [ 1 ; 5 A, ESC O P ...
constexpr FinalKey kLetterKeys[] = {
    {'A', Named::Up},   {'B', Named::Down}, {'C', Named::Right},    {'D', Named::Left},
    {'H', Named::Home}, {'F', Named::End},  {'P', Named::F1},       {'Q', Named::F2},
    {'R', Named::F3},   {'S', Named::F4},   {'Z', Named::ShiftTab},
};

// rxvt's modified arrows: ESC [ a..d with Shift, ESC O a..d with Ctrl.
constexpr FinalKey kRxvtArrows[] = {
    {'a', Named::Up},
    {'b', Named::Down},
    {'c', Named::Right},
    {'d', Named::Left},
};

// The Linux console's F1..F5: ESC [ [ A..E.
constexpr FinalKey kLinuxFunctionKeys[] = {
    {'A', Named::F1}, {'B', Named::F2}, {'C', Named::F3}, {'D', Named::F4}, {'E', Named::F5},
};

struct NumberKey {
  int Number;
  Named Key;
};

// ESC [ n ~ (and rxvt's ESC [ n ^ / $ / @).
constexpr NumberKey kTildeKeys[] = {
    {1, Named::Home}, {2, Named::Insert}, {3, Named::Delete}, {4, Named::End},  {5, Named::PgUp},
    {6, Named::PgDn}, {7, Named::Home},   {8, Named::End},    {11, Named::F1},  {12, Named::F2},
    {13, Named::F3},  {14, Named::F4},    {15, Named::F5},    {17, Named::F6},  {18, Named::F7},
    {19, Named::F8},  {20, Named::F9},    {21, Named::F10},   {23, Named::F11}, {24, Named::F12},
};

struct KeypadKey {
  char Final;
  KeyCode Code;
};

// The numeric keypad in application mode, ESC O p.., delivered as its characters with the
// keypad's scan codes.
constexpr KeypadKey kKeypadKeys[] = {
    {'p', 0x5230}, {'q', 0x4F31}, {'r', 0x5032}, {'s', 0x5133}, {'t', 0x4B34}, {'u', 0x4C35},
    {'v', 0x4D36}, {'w', 0x4737}, {'x', 0x4838}, {'y', 0x4939}, {'n', 0x532E}, {'k', 0x4E2B},
    {'m', 0x4A2D}, {'j', 0x372A}, {'o', 0xE02F}, {'M', 0xE00D}, {'X', 0x0D3D}, {'l', 0x332C},
};

// Ctrl-\ Ctrl-] Ctrl-6 Ctrl-minus: bytes 0x1C..0x1F.
constexpr KeyCode kCtrlSymbols[] = {0x2B1C, 0x1B1D, 0x071E, 0x0C1F};

template <size_t N>
std::optional<Named> FindFinal(const FinalKey (&table)[N], char final) {
  for (const FinalKey& entry : table) {
    if (entry.Final == final) return entry.Key;
  }
  return std::nullopt;
}

std::optional<Named> FindTilde(int number) {
  for (const NumberKey& entry : kTildeKeys) {
    if (entry.Number == number) return entry.Key;
  }
  return std::nullopt;
}

// The unshifted character on the key that types `ch` (US layout): "!" is on the "1" key.
uint8_t BaseChar(uint8_t ch) {
  constexpr std::string_view kShifted = "!@#$%^&*()_+{}|:\"~<>?";
  constexpr std::string_view kBase = "1234567890-=[]\\;'`,./";
  size_t at = kShifted.find(static_cast<char>(ch));
  return at == std::string_view::npos ? ch : static_cast<uint8_t>(kBase[at]);
}

// The modifier that an xterm modifier parameter (1 + Shift 1 + Alt 2 + Ctrl 4 + Meta 8)
// names; a missing or zero parameter means none.
Modifier ModifierOf(int parameter) {
  if (parameter < 2) return kPlain;
  int bits = parameter - 1;
  if (bits & (2 | 8)) return kAlt;
  if (bits & 4) return kCtrl;
  if (bits & 1) return kShift;
  return kPlain;
}

KeyCode CodeOf(Named key, Modifier modifier) {
  return kPcCodes[static_cast<int>(key)].codes[modifier];
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes) {
  if (bytes.empty()) return;
  idleMs_ = 0;
  for (char c : bytes) Step(static_cast<uint8_t>(c));
}

void KeyDecoder::Tick(int milliseconds) {
  if (state_ == State::Ground) return;
  idleMs_ += std::max(milliseconds, 0);
  if (state_ == State::Paste) {
    if (idleMs_ >= kPasteIdleMs) EndPaste();  // its end never came: what did is the paste
  } else if (idleMs_ >= kEscapeDelayMs) {
    Resolve();
  }
}

KeyCode KeyDecoder::Next() {
  if (keys_.empty()) return 0;
  KeyCode key = keys_.front();
  keys_.pop_front();
  if (key == key::Mouse) {
    lastMouse_ = mice_.front();
    mice_.pop_front();
  } else if (key == key::Paste) {
    lastPaste_ = std::move(pastes_.front());
    pastes_.pop_front();
  }
  return key;
}

int KeyDecoder::MsUntilResolved() const {
  if (state_ == State::Ground) return -1;
  return std::max((state_ == State::Paste ? kPasteIdleMs : kEscapeDelayMs) - idleMs_, 0);
}

void KeyDecoder::Emit(KeyCode key) { keys_.push_back(key); }

void KeyDecoder::Step(uint8_t byte) {
  switch (state_) {
    case State::Ground: StepGround(byte); break;
    case State::Escape:
    case State::EscapeEscape: StepEscape(byte); break;
    case State::Csi:
    case State::CsiBracket:
    case State::Ss3: StepSequence(byte); break;
    case State::Utf8: StepUtf8(byte); break;
    case State::X10Mouse:
      if (--x10Left_ == 0) state_ = State::Ground;
      break;
    case State::String: StepString(byte); break;
    case State::Paste: StepPaste(byte); break;
  }
}

void KeyDecoder::StepPaste(uint8_t byte) {
  constexpr std::string_view kEnd = "\x1B[201~";
  paste_ += static_cast<char>(byte);
  const bool ended = byte == '~' && paste_.ends_with(kEnd);
  if (ended) paste_.resize(paste_.size() - kEnd.size());
  if (ended) {
    EndPaste();
  } else if (paste_.size() >= kMaxPaste) {
    EndPaste();
    state_ = State::Paste;  // the rest is another paste
  }
}

void KeyDecoder::EndPaste() {
  Emit(key::Paste);
  pastes_.push_back(std::move(paste_));
  paste_.clear();
  state_ = State::Ground;
}

void KeyDecoder::EmitAlt(uint8_t byte) {
  const KeyCode key = AltKey(static_cast<char>(BaseChar(byte)));
  if (ScanOf(key) != 0) Emit(key);
}

void KeyDecoder::StepString(uint8_t byte) {
  const bool escaped = string_.size() > 1 && string_.back() == '\x1B';
  string_ += static_cast<char>(byte);
  if (byte == 0x07 || (escaped && byte == '\\')) {
    state_ = State::Ground;  // the whole string: dropped
    string_.clear();
  } else if (escaped || string_.size() > kMaxString) {
    ReplayString();
  }
}

void KeyDecoder::ReplayString() {
  const std::string bytes = std::move(string_);
  string_.clear();
  state_ = State::Ground;
  EmitAlt(static_cast<uint8_t>(bytes[0]));
  for (size_t i = 1; i < bytes.size(); ++i) Step(static_cast<uint8_t>(bytes[i]));
}

void KeyDecoder::StepGround(uint8_t byte) {
  if (byte == 0x1B) {
    state_ = State::Escape;
  } else if (byte == 0x00) {
    Emit(0x0300);  // Ctrl-2 (Ctrl-Space, Ctrl-@)
  } else if (byte == 0x08 || byte == 0x7F) {
    Emit(key::Backspace);
  } else if (byte == '\t') {
    Emit(key::Tab);
  } else if (byte == '\r') {
    Emit(key::Enter);
  } else if (byte <= 26) {
    Emit(MakeKey(ScanCodeOfChar(static_cast<uint8_t>('a' + byte - 1)), byte));
  } else if (byte < 0x20) {
    Emit(kCtrlSymbols[byte - 0x1C]);
  } else if (byte < 0x7F) {
    Emit(MakeKey(ScanCodeOfChar(BaseChar(byte)), byte));
  } else {
    alt_ = false;
    StartUtf8(byte);
  }
}

void KeyDecoder::StepEscape(uint8_t byte) {
  const bool second = state_ == State::EscapeEscape;
  if (byte == '[' || byte == 'O') {
    StartSequence(byte == '[' ? State::Csi : State::Ss3, second);
    return;
  }
  state_ = State::Ground;
  if (second) {
    // ESC ESC x: an Esc, then Alt-x.
    Emit(key::Esc);
    state_ = State::Escape;
    StepEscape(byte);
    return;
  }
  if (byte == 0x1B) {
    state_ = State::EscapeEscape;
  } else if (std::string_view("]P_^X").find(static_cast<char>(byte)) != std::string_view::npos) {
    state_ = State::String;
    string_.assign(1, static_cast<char>(byte));
  } else if (byte >= 0x20 && byte < 0x7F) {
    EmitAlt(byte);
  } else if (byte == '\r') {
    Emit(MakeKey(scan::Enter, 0));
  } else if (byte == '\t') {
    Emit(0xA500);  // Alt-Tab
  } else if (byte == 0x08 || byte == 0x7F) {
    Emit(MakeKey(scan::Backspace, 0));
  } else if (byte >= 0x80) {
    alt_ = true;  // Alt with a non-ASCII character: no PC key, consumed
    StartUtf8(byte);
  }
  // Other control characters after ESC (Ctrl-Alt-letter) have no PC key.
}

void KeyDecoder::StartSequence(State state, bool alt) {
  state_ = state;
  alt_ = alt;
  unknown_ = false;
  mouse_ = false;
  length_ = 0;
  paramCount_ = 0;
  params_.fill(-1);
}

void KeyDecoder::StepSequence(uint8_t byte) {
  if (byte < 0x20 || byte >= 0x7F) {
    Abort(byte);
    return;
  }
  if (++length_ > kMaxSequence) unknown_ = true;
  if (state_ == State::CsiBracket) {
    auto key = FindFinal(kLinuxFunctionKeys, static_cast<char>(byte));
    if (key && !unknown_) Emit(CodeOf(*key, alt_ ? kAlt : kPlain));
    state_ = State::Ground;
    return;
  }
  if (state_ == State::Csi && length_ == 1 && byte == '[') {
    state_ = State::CsiBracket;
  } else if (state_ == State::Csi && length_ == 1 && byte == '<') {
    mouse_ = true;
  } else if (state_ == State::Csi && length_ == 1 && byte == 'M') {
    state_ = State::X10Mouse;
    x10Left_ = kX10MouseBytes;
  } else if (mouse_ && (byte == 'M' || byte == 'm')) {
    FinishMouse(byte);
    state_ = State::Ground;
  } else if (byte >= '0' && byte <= '9') {
    if (paramCount_ == 0) paramCount_ = 1;
    int& p = params_[paramCount_ - 1];
    p = std::min(std::max(p, 0) * 10 + (byte - '0'), 9999);
  } else if (byte == ';') {
    if (paramCount_ == 0) paramCount_ = 1;
    if (paramCount_ == kMaxParams)
      unknown_ = true;
    else
      ++paramCount_;
  } else if (byte >= 0x40 || (byte == '$' && state_ == State::Csi)) {
    FinishSequence(byte);  // rxvt ends Shift keys with "$"
    if (state_ != State::Paste) state_ = State::Ground;
  } else {
    unknown_ = true;  // other private markers and intermediates
  }
}

void KeyDecoder::FinishSequence(uint8_t final) {
  if (unknown_ || mouse_) return;
  const char f = static_cast<char>(final);
  const int first = params_[0];
  // Letter keys carry the modifier in the second parameter (ESC [ 1 ; 5 A), some older
  // terminals in the only one (ESC O 5 P).
  const int letterModifier = paramCount_ >= 2 ? params_[1] : first;
  std::optional<Named> key;
  Modifier modifier = kPlain;

  if (state_ == State::Csi && f == '~' && first == 200 && paramCount_ == 1 && !alt_) {
    state_ = State::Paste;  // which the caller keeps
    paste_.clear();
    return;
  }
  if (state_ == State::Csi && (f == '~' || f == '^' || f == '$' || f == '@')) {
    key = FindTilde(first);
    if (f == '~')
      modifier = ModifierOf(params_[1]);
    else
      modifier = f == '$' ? kShift : kCtrl;
  } else if ((key = FindFinal(kLetterKeys, f))) {
    modifier = ModifierOf(letterModifier);
  } else if ((key = FindFinal(kRxvtArrows, f))) {
    modifier = state_ == State::Csi ? kShift : kCtrl;
  } else if (state_ == State::Ss3) {
    for (const KeypadKey& pad : kKeypadKeys) {
      if (pad.Final == f && !alt_) Emit(pad.Code);
    }
    return;
  }
  if (!key) return;
  if (alt_) modifier = kAlt;
  Emit(CodeOf(*key, modifier));
}

// ESC [ < b ; x ; y M (press, drag, wheel) or m (release). The button number b has the
// button in bits 0-1 (3: none), Shift 4, Alt 8, Ctrl 16, motion 32, wheel 64 and buttons
// beyond the third 128. Reports with no button, of other buttons or outside the screen give
// nothing.
void KeyDecoder::FinishMouse(uint8_t final) {
  if (unknown_ || paramCount_ != 3) return;
  const int b = params_[0], x = params_[1], y = params_[2];
  if (b < 0 || (b & 128) || x < 1 || y < 1 || x > screen_.Cols || y > screen_.Rows) return;
  const bool release = final == 'm', motion = b & 32, wheel = b & 64;
  const int button = b & 3;
  MouseEvent event{
      .X = x, .Y = y, .Shift = (b & 4) != 0, .Alt = (b & 8) != 0 || alt_, .Ctrl = (b & 16) != 0};
  if (wheel) {
    if (release || motion || button > 1) return;  // releases and sideways wheels
    event.Action = button == 0 ? MouseAction::WheelUp : MouseAction::WheelDown;
  } else {
    if (button == 3) return;  // motion with no button held
    event.Button = static_cast<MouseButton>(button);
    event.Action = release ? MouseAction::Release : motion ? MouseAction::Drag : MouseAction::Press;
  }
  Emit(key::Mouse);
  mice_.push_back(event);
}

void KeyDecoder::Resolve() {
  const State state = state_;
  state_ = State::Ground;
  switch (state) {
    case State::Escape: Emit(key::Esc); break;
    case State::EscapeEscape:
      Emit(key::Esc);
      Emit(key::Esc);
      break;
    case State::Csi:
    case State::Ss3:
      // ESC [ or ESC O with nothing after it is Alt-[ or Alt-O.
      if (length_ != 0) break;
      if (alt_) Emit(key::Esc);
      Emit(AltKey(state == State::Csi ? '[' : 'O'));
      break;
    case State::String:
      // The bytes are old: what they leave waiting resolves now too.
      ReplayString();
      if (state_ != State::Ground) Resolve();
      break;
    default: break;  // an unfinished sequence or character is dropped
  }
}

void KeyDecoder::Abort(uint8_t byte) {
  state_ = State::Ground;
  Step(byte);
}

void KeyDecoder::StartUtf8(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) {
    utf8Needed_ = 1;
    code_ = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    utf8Needed_ = 2;
    code_ = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    utf8Needed_ = 3;
    code_ = lead & 0x07;
  } else {
    state_ = State::Ground;  // a stray continuation byte or an invalid lead
    return;
  }
  utf8Length_ = utf8Needed_ + 1;
  state_ = State::Utf8;
}

void KeyDecoder::StepUtf8(uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    Abort(byte);
    return;
  }
  code_ = (code_ << 6) | (byte & 0x3F);
  if (--utf8Needed_ > 0) return;
  state_ = State::Ground;
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid =
      code_ >= kShortest[utf8Length_] && code_ <= 0x10FFFF && !(code_ >= 0xD800 && code_ <= 0xDFFF);
  if (!valid || alt_) return;
  if (auto byteOf = Cp437FromUnicode(code_)) Emit(MakeKey(0, *byteOf));
}

}  // namespace vantorel
