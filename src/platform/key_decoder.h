#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "pc/screen_cell.h"
#include "platform/key_source.h"

namespace vantorel {

// Turns the bytes a terminal sends into PC key codes: a push parser with no I/O. Feed the
// bytes as they are read, tell it when time passed without a byte (a lone ESC becomes Esc
// after the escape delay), and take the decoded keys.
//
// It understands the xterm/VT220 family (CSI and SS3 keys with modifier parameters), the
// rxvt, Linux console and PuTTY variants, Alt as an ESC prefix, and typed UTF-8 characters
// that exist in code page 437. Mouse reports in the SGR form (ESC [ < b ; x ; y M or m)
// on the 80 x 25 screen become the key key::Mouse with their event; the old X10 form (ESC [ M and
// three bytes) is consumed and gives nothing. Unknown or malformed sequences are consumed whole and
// give no key, focus reports (ESC [ I, ESC [ O) among them. The strings terminals send (OSC,
// DCS, APC, PM, SOS: ESC ] P _ ^ X, then bytes up to BEL or ESC \) are dropped when the whole
// string arrives in one burst, before the escape delay ends, within kMaxString bytes; an
// opener alone or a string not ended so is the Alt key and the typed keys it is made of.
// Bracketed paste (ESC [ 200 ~ text ESC [ 201 ~), however many reads and pauses it takes,
// becomes the key key::Paste with its text; a paste longer than kMaxPaste comes in parts,
// and one whose end does not come within kPasteIdleMs of its last byte ends there.
class KeyDecoder {
 public:
  static constexpr int kEscapeDelayMs = 25;

  void Feed(std::string_view bytes);
  // `milliseconds` more passed with no byte arriving.
  void Tick(int milliseconds);
  bool HasKey() const { return !keys_.empty(); }
  // The oldest decoded key; 0 when there is none.
  KeyCode Next();
  // The event of the key::Mouse that Next returned last.
  const MouseEvent& LastMouse() const { return lastMouse_; }
  // The text of the key::Paste that Next returned last, handed over once.
  std::string TakePaste() { return std::move(lastPaste_); }
  // The window's size: mouse reports outside it give nothing (80 x 25 until told).
  void SetScreenSize(ScreenSize size) { screen_ = size; }
  // True while bytes wait for more input or for the escape delay to resolve them.
  bool Pending() const { return state_ != State::Ground; }
  // Milliseconds until the waiting bytes resolve on their own; -1 when nothing waits.
  int MsUntilResolved() const;

 private:
  enum class State {
    Ground,
    Escape,
    EscapeEscape,
    Csi,
    CsiBracket,
    Ss3,
    Utf8,
    X10Mouse,
    String,
    Paste
  };
  static constexpr int kMaxParams = 4;
  static constexpr int kMaxSequence = 32;
  static constexpr int kX10MouseBytes = 3;  // button, column, row
  static constexpr size_t kMaxString = 4096;

 public:
  static constexpr size_t kMaxPaste = size_t{16} << 20;
  static constexpr int kPasteIdleMs = 1000;

 private:
  void Step(uint8_t byte);
  void StepGround(uint8_t byte);
  void StepEscape(uint8_t byte);
  void StepSequence(uint8_t byte);
  void EmitAlt(uint8_t byte);
  void StepString(uint8_t byte);
  // The string in progress read as keys: its opener's Alt key, then its bytes afresh.
  void ReplayString();
  void StepPaste(uint8_t byte);
  void EndPaste();
  void StartUtf8(uint8_t lead);
  void StepUtf8(uint8_t byte);
  void StartSequence(State state, bool alt);
  void FinishSequence(uint8_t final);
  void FinishMouse(uint8_t final);
  void Resolve();
  void Emit(KeyCode key);
  // Drops the sequence in progress and reads `byte` afresh.
  void Abort(uint8_t byte);

  State state_ = State::Ground;
  std::deque<KeyCode> keys_;
  std::deque<MouseEvent> mice_;     // one for each key::Mouse in keys_
  std::deque<std::string> pastes_;  // one for each key::Paste in keys_
  std::string lastPaste_;
  std::string paste_;  // the paste in progress
  MouseEvent lastMouse_;
  ScreenSize screen_ = kPageSize;
  int idleMs_ = 0;
  // The sequence in progress.
  bool alt_ = false;      // an ESC came before it
  bool unknown_ = false;  // it can match no key, but is consumed to its end
  bool mouse_ = false;    // ESC [ <: an SGR mouse report
  int x10Left_ = 0;       // bytes of an X10 mouse report still to skip
  int length_ = 0;        // bytes after the introducer
  int paramCount_ = 0;
  std::array<int, kMaxParams> params_{};
  // The terminal string in progress: its opener, then the bytes after it.
  std::string string_;
  // UTF-8 in progress.
  char32_t code_ = 0;
  int utf8Needed_ = 0;
  int utf8Length_ = 0;
};

}  // namespace vantorel
