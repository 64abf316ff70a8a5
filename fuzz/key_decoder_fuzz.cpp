// The key decoder on any terminal bytes, fed in pieces with pauses between them: no crash,
// no hang, and every key comes out.
#include "fuzz_check.h"
#include "platform/key_decoder.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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
  return 0;
}
