#include "files/png_render.h"

#include <ansilove.h>
#include <sys/mman.h>

#include <cstring>

#include "codecs/encode_image.h"

namespace vantorel {

namespace {

struct FontName {
  const char* Name;
  uint8_t Id;
};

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
  Context(ansilove_options& options, std::string_view data) {
    ansilove_init(&ctx_, &options);
    void* map =
        mmap(nullptr, data.size(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) return;
    std::memcpy(map, data.data(), data.size());
    ctx_.buffer = static_cast<uint8_t*>(map);
    ctx_.maplen = ctx_.length = data.size();
  }
  ~Context() { ansilove_clean(&ctx_); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  bool Loaded() const { return ctx_.buffer != nullptr; }
  ansilove_ctx* operator->() { return &ctx_; }
  ansilove_ctx* get() { return &ctx_; }

 private:
  ansilove_ctx ctx_{};
};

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
  EncodeRequest request = WholeImageRequest(image, FileFormat::Binary);
  if (request.LastRow == 0) return {"", "the image is blank"};
  // A palette or font of the picture's own is drawn by the renderer's XBin path, which takes
  // them from the file; its width, height and iCE mode come from the header too.
  const bool xbin = image.Palette() || image.Font();
  std::string cells;
  if (xbin) {
    request.Format = FileFormat::XBin;
    cells = EncodeImage(image, request).Bytes;
  }
  for (int y = 1; y <= request.LastRow && !xbin; ++y) {
    const auto* row = reinterpret_cast<const char*>(image.Row(y));
    cells.append(row, static_cast<size_t>(image.Width()) * sizeof(Cell));
  }

  ansilove_options options{};
  Context ctx(options, cells);
  if (!ctx.Loaded()) return {"", "not enough memory"};
  options.columns = static_cast<int16_t>(image.Width());
  options.icecolors = image.Ice();
  options.font = font->Id;
  options.bits = static_cast<uint8_t>(style.Bits);
  const int drawn =
      xbin ? ansilove_xbin(ctx.get(), &options) : ansilove_binary(ctx.get(), &options);
  if (drawn != 0 || !ctx->png.buffer || ctx->png.length <= 0)
    return {"", ansilove_error(ctx.get())};
  return {std::string(reinterpret_cast<const char*>(ctx->png.buffer),
                      static_cast<size_t>(ctx->png.length)),
          ""};
}

}  // namespace vantorel
