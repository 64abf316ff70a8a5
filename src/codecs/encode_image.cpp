#include "codecs/encode_image.h"

#include "codecs/formats.h"
#include "codecs/sauce.h"
#include "codecs/saved_sauce.h"
#include "text/strings.h"

namespace vantorel {

int LastFilledRow(const ImageBuffer& image, int x1, int y1, int x2, int y2) {
  for (int y = y2; y >= y1; --y)
    for (int x = x2; x >= x1; --x)
      if (!IsBlankCell(image.At(x, y))) return y;
  return 0;
}

int FileWidth(const EncodeRequest& r) {
  const int width = r.X2 - r.X1 + 1;
  const bool halved = InfoOf(r.Format).SauceDataType == kSauceBinaryText;
  return halved && r.WidthDeclared && width % 2 != 0 ? width + 1 : width;
}

std::string WidthRefusal(const EncodeRequest& r) {
  const FormatInfo& info = InfoOf(r.Format);
  if (info.MaxWidth == 0 || FileWidth(r) <= info.MaxWidth) return "";
  return std::string(info.Name) + " holds widths up to " + IntToStr(info.MaxWidth) +
         ": save as ANSI.";
}

bool WritesSauce(const ImageBuffer& image, FileFormat format) {
  return image.Sauce() || (image.Ice() && !InfoOf(format).HeaderHoldsSize) ||
         (InfoOf(format).DeclaresWidth && image.Width() != kNewImageCols);
}

EncodedFile EncodeImage(const ImageBuffer& image, const EncodeRequest& request) {
  return InfoOf(request.Format).Encode(image, request);
}

std::string SauceForSave(const ImageBuffer& image, const EncodeRequest& r, size_t dataSize) {
  if (!WritesSauce(image, r.Format)) return "";
  const SavedFile file{r.Format, dataSize, FileWidth(r), r.LastRow - r.Y1 + 1, image.Ice()};
  return SauceBytes(SavedSauce(image.Sauce().value_or(SauceRecord{}), file, TodaysSauceDate()));
}

int CountUnsaveableCells(const ImageBuffer& image, const EncodeRequest& request) {
  const auto count = InfoOf(request.Format).CountUnsaveable;
  return count ? count(image, request) : 0;
}

int LostBrightBackgrounds(const ImageBuffer& image, const EncodeRequest& r) {
  const FormatInfo& info = InfoOf(r.Format);
  if (!image.Ice() || !info.KeepsColour || info.KeepsBrightBackgrounds) return 0;
  int count = 0;
  for (int y = r.Y1; y <= r.LastRow; ++y)
    for (int x = r.X1; x <= r.X2; ++x) count += IsBright(Background(image.At(x, y).Attr, true));
  return count;
}

bool LosesPaletteOrFont(const ImageBuffer& image, FileFormat format) {
  return (image.Palette() || image.Font()) && !InfoOf(format).KeepsPaletteAndFont;
}

EncodeRequest WholeImageRequest(const ImageBuffer& image, FileFormat format) {
  return {.Format = format,
          .X2 = image.Width(),
          .LastRow = LastFilledRow(image, 1, 1, image.Width(), image.Height()),
          .WidthDeclared = WritesSauce(image, format)};
}

std::string WholeImageBytes(const ImageBuffer& image, const EncodeRequest& request) {
  if (request.LastRow == 0) return "";
  const std::string data = EncodeImage(image, request).Bytes;
  return data + SauceForSave(image, request, data.size());
}

std::string WholeImageAsBinary(const ImageBuffer& image) {
  return WholeImageBytes(image, WholeImageRequest(image, FileFormat::Binary));
}

}  // namespace vantorel
