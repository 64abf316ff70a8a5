#include "platform/key_decoder.h"

// Placeholder until the key decoder is built.

namespace vantorel {

void KeyDecoder::Feed(std::string_view) {}
void KeyDecoder::Tick(int) {}
KeyCode KeyDecoder::Next() {
  KeyCode key = keys_.front();
  keys_.pop_front();
  return key;
}
bool KeyDecoder::Pending() const { return false; }

}  // namespace vantorel
