#include "files/png_render.h"

#include <sys/mman.h>

#include <cstring>
#include <optional>
#include <string>

#include "codecs/encode_image.h"
#include "files/ansilove_library.h"

namespace vantorel {

namespace {

struct FontName {
  const char* Name;
  uint8_t Id;
};

// Two names may share a font, as "amiga" and "topaz" do. FindFont compares exactly, so "Topaz" is
// unknown.
constexpr FontName kFonts[] = {
    {"80x25", ANSILOVE_FONT_CP437},
    {"80x50", ANSILOVE_FONT_CP437_80x50},
    {"cp737", ANSILOVE_FONT_CP737},
    {"cp775", ANSILOVE_FONT_CP775},
    {"cp850", ANSILOVE_FONT_CP850},
    {"cp852", ANSILOVE_FONT_CP852},
    {"cp855", ANSILOVE_FONT_CP855},
    {"cp857", ANSILOVE_FONT_CP857},
    {"cp860", ANSILOVE_FONT_CP860},
    {"cp861", ANSILOVE_FONT_CP861},
    {"cp862", ANSILOVE_FONT_CP862},
    {"cp863", ANSILOVE_FONT_CP863},
    {"cp865", ANSILOVE_FONT_CP865},
    {"cp866", ANSILOVE_FONT_CP866},
    {"cp869", ANSILOVE_FONT_CP869},
    {"terminus", ANSILOVE_FONT_TERMINUS},
    {"amiga", ANSILOVE_FONT_TOPAZ},
    {"microknight", ANSILOVE_FONT_MICROKNIGHT},
    {"microknight+", ANSILOVE_FONT_MICROKNIGHT_PLUS},
    {"mosoul", ANSILOVE_FONT_MOSOUL},
    {"pot-noodle", ANSILOVE_FONT_POT_NOODLE},
    {"topaz", ANSILOVE_FONT_TOPAZ},
    {"topaz+", ANSILOVE_FONT_TOPAZ_PLUS},
    {"topaz500", ANSILOVE_FONT_TOPAZ500},
    {"topaz500+", ANSILOVE_FONT_TOPAZ500_PLUS},
};

const FontName* FindFont(std::string_view name) {
  for (const FontName& font : kFonts)
    if (name == font.Name) return &font;
  return nullptr;
}

// The library's context over a copy of `data` in memory mapped as the library maps a file,
// so that its clean-up releases it the same way.
class Context {
 public:
  Context(const AnsiloveLibrary& library, ansilove_options& options, std::string_view data)
      : library_(library) {
    library_.Init(&ctx_, &options);
    void* map =
        mmap(nullptr, data.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return;
    std::memcpy(map, data.data(), data.size());
    ctx_.buffer = static_cast<uint8_t*>(map);
    ctx_.maplen = ctx_.length = data.size();
  }
  ~Context() { library_.Clean(&ctx_); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  bool Loaded() const { return ctx_.buffer != nullptr; }
  ansilove_ctx* operator->() { return &ctx_; }
  ansilove_ctx* get() { return &ctx_; }

 private:
  const AnsiloveLibrary& library_;
  ansilove_ctx ctx_{};
};

// The renderer reads these bytes as controls, not as characters to draw.
bool IsAnsiControl(uint8_t ch) { return ch == 9 || ch == 10 || ch == 13 || ch == 26 || ch == 27; }

// A cell the picture leaves as its black canvas.
bool IsBlank(const Cell& cell, bool ice) {
  return cell.Char == ' ' && (cell.Attr & (ice ? 0xF0 : 0x70)) == 0;
}

// Rows 1..lastRow as an ANSI stream that writes only the cells that are not blank, each
// row's after a cursor address, blanks between them stepped over: the renderer's ANSI path
// then draws those alone, where its Binary path draws every cell. Nothing when a cell in use
// holds a byte the stream would carry as a control.
std::optional<std::string> CellsAsAnsi(const ImageBuffer& image, int lastRow) {
  static constexpr char kAnsiColour[] = "04261537";  // PC colour order to SGR's
  std::string out;
  int attr = -1;
  for (int y = 1; y <= lastRow; ++y) {
    const Cell* row = image.Row(y);
    int first = 0, end = image.Width();
    while (first < end && IsBlank(row[first], image.Ice())) ++first;
    while (end > first && IsBlank(row[end - 1], image.Ice())) --end;
    if (first == end) continue;
    out += "\x1b[" + std::to_string(y) + ";" + std::to_string(first + 1) + "H";
    for (int x = first; x < end; ++x) {
      if (IsBlank(row[x], image.Ice())) {
        int blanks = 1;
        while (IsBlank(row[x + blanks], image.Ice())) ++blanks;
        out += "\x1b[" + std::to_string(blanks) + "C";
        x += blanks - 1;
        continue;
      }
      if (IsAnsiControl(row[x].Char)) return std::nullopt;
      if (row[x].Attr != attr) {
        attr = row[x].Attr;
        out += "\x1b[0;";
        if ((attr & 0x08) != 0) out += "1;";
        if ((attr & 0x80) != 0) out += "5;";
        out += {'3', kAnsiColour[attr & 7], ';', '4', kAnsiColour[(attr >> 4) & 7], 'm'};
      }
      out += static_cast<char>(row[x].Char);
    }
  }
  return out;
}

}  // namespace

std::string PngFontNames() {
  std::string names;
  for (const FontName& font : kFonts) names += std::string(names.empty() ? "" : ", ") + font.Name;
  return names;
}

bool IsPngFont(std::string_view name) { return FindFont(name) != nullptr; }

PngResult RenderPng(const ImageBuffer& image, const PngStyle& style) {
  const FontName* font = FindFont(style.Font);
  if (!font) return {"", "unknown font " + style.Font};
  if (style.Bits != 8 && style.Bits != 9) return {"", "a character is 8 or 9 pixels wide"};
  const AnsiloveLibrary* library = Ansilove();
  if (!library) return {"", kAnsiloveMissing};
  EncodeRequest request = WholeImageRequest(image, FileFormat::Binary);
  if (request.LastRow == 0) return {"", "the image is blank"};
  // A palette or font of the picture's own is drawn by the renderer's XBin path, which takes
  // them from the file; its width, height and iCE mode come from the header too.
  const bool xbin = image.Palette() || image.Font();
  std::optional<std::string> bytes;
  if (xbin) {
    request.Format = FileFormat::XBin;
    bytes = EncodeImage(image, request).Bytes;
  } else {
    bytes = CellsAsAnsi(image, request.LastRow);
  }
  const bool ansi = !xbin && bytes.has_value();
  if (!bytes) {
    bytes.emplace();
    for (int y = 1; y <= request.LastRow; ++y) {
      const auto* row = reinterpret_cast<const char*>(image.Row(y));
      bytes->append(row, static_cast<size_t>(image.Width()) * sizeof(Cell));
    }
  }

  ansilove_options options{};
  Context ctx(*library, options, *bytes);
  if (!ctx.Loaded()) return {"", "not enough memory"};
  options.columns = static_cast<int16_t>(image.Width());
  options.icecolors = image.Ice();
  options.font = font->Id;
  options.bits = static_cast<uint8_t>(style.Bits);
  const int drawn = xbin   ? library->XBin(ctx.get(), &options)
                    : ansi ? library->Ansi(ctx.get(), &options)
                           : library->Binary(ctx.get(), &options);
  if (drawn != 0 || !ctx->png.buffer || ctx->png.length <= 0)
    return {"", library->Error(ctx.get())};
  return {std::string(reinterpret_cast<const char*>(ctx->png.buffer),
                      static_cast<size_t>(ctx->png.length)),
          ""};
}

}  // namespace vantorel
