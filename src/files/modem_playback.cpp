#include "files/modem_playback.h"

#include <algorithm>

#include "codecs/ansi_decoder.h"
#include "text/strings.h"

namespace vantorel {

int SteppedBaudRate(int rate, int steps) {
  const auto* at = std::find(kBaudRates.begin(), kBaudRates.end(), rate);
  const long index = at == kBaudRates.end() ? 0 : at - kBaudRates.begin();
  const long last = static_cast<long>(kBaudRates.size()) - 1;
  return kBaudRates[static_cast<size_t>(std::clamp(index + steps, 0L, last))];
}

std::string BaudText(int rate) { return GroupedInt(rate); }

double BytesSentIn(int rate, int milliseconds) { return rate / 10.0 * milliseconds / 1000.0; }

PlaybackFrame DecodeSent(std::string_view bytes, size_t count, const ImageBuffer& like,
                         uint8_t blankAttr) {
  PlaybackFrame frame{ImageBuffer(like.Width(), like.Height(), Cell{' ', blankAttr})};
  frame.image.SetIce(like.Ice());
  frame.image.SetFont(like.Font());  // a 512-character font's cells show as the editor shows them
  AnsiDecoder decoder(frame.image, blankAttr);
  decoder.Feed(bytes.substr(0, std::min(count, bytes.size())));
  decoder.Finish();
  frame.CursorRow = std::clamp(decoder.CursorRow(), 1, like.Height());
  frame.CursorColumn = std::clamp(decoder.CursorColumn(), 1, like.Width());
  return frame;
}

}  // namespace vantorel
