#include "files/text_encoder.h"

// Placeholder until this command is built.

namespace vantorel {

std::string AnsiCode(uint8_t, uint8_t) { return ""; }
std::string TextEncoder::Start(const ImageBuffer& image, const EncodeRequest& request) {
  image_ = &image;
  request_ = request;
  return "";
}
std::string TextEncoder::EncodeRow(int) { return "\r\n"; }

}  // namespace vantorel
