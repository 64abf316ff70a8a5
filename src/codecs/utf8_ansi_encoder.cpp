#include "codecs/utf8_ansi_encoder.h"

#include "codecs/ansi_decoder.h"
#include "codecs/text_encoder.h"
#include "pc/cp437.h"
#include "pc/pc_colours.h"
#include "text/strings.h"

namespace vantorel {

namespace {

void AppendRgb(std::string& out, const char* lead, int pcColour) {
  const uint32_t rgb = kVgaPalette[static_cast<size_t>(pcColour)];
  out += lead;
  out += IntToStr(static_cast<int>(rgb >> 16 & 0xFF)) + ';' +
         IntToStr(static_cast<int>(rgb >> 8 & 0xFF)) + ';' +
         IntToStr(static_cast<int>(rgb & 0xFF)) + ';';
}

// The bytes of an encoded row or header with the characters at `cells` as glyphs and, when
// `colours` is given, the set-attributes codes rewritten by it.
void AppendConverted(std::string& out, std::string_view bytes, const std::vector<size_t>& cells,
                     TrueColourCodes* colours) {
  size_t next = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<uint8_t>(bytes[i]);
    if (next < cells.size() && cells[next] == i) {
      ++next;
      if (colours) out += colours->BeforeCharacter();
      AppendUtf8(out, byte == 0 ? U' ' : Cp437Glyph(byte));
      continue;
    }
    if (!colours || byte != 0x1B || i + 1 >= bytes.size() || bytes[i + 1] != '[') {
      out += static_cast<char>(byte);
      continue;
    }
    size_t end = i + 2;
    while (end < bytes.size() && AnsiParameters::IsParameterByte(static_cast<uint8_t>(bytes[end])))
      ++end;
    if (end < bytes.size() && bytes[end] == 'm') {
      out += colours->Replace(bytes.substr(i + 2, end - i - 2));
    } else {
      out.append(bytes.substr(i, end + 1 - i));
    }
    i = end;
  }
}

}  // namespace

std::string TrueColourCodes::Colours(bool foreground, bool background) const {
  std::string code;
  if (foreground) AppendRgb(code, "38;2;", Foreground(attr_));
  if (background) AppendRgb(code, "48;2;", Background(attr_, ice_));
  return code;
}

std::string TrueColourCodes::Replace(std::string_view parameters) {
  const uint8_t before = attr_;
  bool reset = parameters.empty();
  int value = 0;
  for (size_t i = 0; i <= parameters.size(); ++i) {
    if (i < parameters.size() && parameters[i] != ';') {
      value = value * 10 + (parameters[i] - '0');
      continue;
    }
    reset = reset || value == 0;
    attr_ = value == 0 ? MakeAttr(7, 0) : ApplyAnsiAttribute(attr_, value);
    value = 0;
  }
  std::string code = "\x1b[";
  if (reset) code += "0;";
  if (reset && attr_ == MakeAttr(7, 0)) {
    terminalColours_ = true;
  } else {
    terminalColours_ = false;
    code += Colours(reset || Foreground(attr_) != Foreground(before),
                    reset || Background(attr_, ice_) != Background(before, ice_));
  }
  // Blink after the colours: a reader may take a background code as leaving blink.
  if (Blink(attr_, ice_) && (reset || !Blink(before, ice_))) code += "5;";
  if (code.back() == '[') return "";
  code.back() = 'm';
  return code;
}

std::string TrueColourCodes::BeforeCharacter() {
  if (!terminalColours_) return "";
  terminalColours_ = false;
  std::string code = "\x1b[" + Colours(true, true);
  code.back() = 'm';
  return code;
}

EncodedFile EncodeUtf8Ansi(const ImageBuffer& image, const EncodeRequest& request) {
  EncodeRequest ansi = request;
  ansi.Format = FileFormat::Ansi;
  TextEncoder encoder;
  TrueColourCodes codes(image.Ice());
  TrueColourCodes* colours = request.TrueColour ? &codes : nullptr;
  EncodedFile file;
  AppendConverted(file.Bytes, encoder.Start(image, ansi), {}, colours);
  for (int y = ansi.Y1; y <= ansi.LastRow; ++y) {
    const std::string row = encoder.EncodeRow(y);
    AppendConverted(file.Bytes, row, encoder.CellOffsets(), colours);
  }
  file.CursorPlaced = encoder.CursorPlaced();
  return file;
}

}  // namespace vantorel
