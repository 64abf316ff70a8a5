#include "codecs/xbin_encoder.h"

#include <algorithm>

#include "codecs/xbin_header.h"

namespace vantorel {

namespace {

using xbin::RunKind;

void AppendWord(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

// How many cells from `at` on (at most kMaxRun, not past `end`) match cells[at] by `same`.
template <typename Same>
int RunLength(const Cell* cells, int at, int end, Same same) {
  int n = 1;
  while (at + n < end && n < xbin::kMaxRun && same(cells[at], cells[at + n])) ++n;
  return n;
}
int SameCells(const Cell* c, int at, int end) {
  return RunLength(c, at, end, [](Cell a, Cell b) { return a == b; });
}
int SameChars(const Cell* c, int at, int end) {
  return RunLength(c, at, end, [](Cell a, Cell b) { return a.Char == b.Char; });
}
int SameAttrs(const Cell* c, int at, int end) {
  return RunLength(c, at, end, [](Cell a, Cell b) { return a.Attr == b.Attr; });
}

// One row's cells as runs, each of the kind that holds it in the fewest bytes: a repeated
// cell, else a repeated character or attribute (stopping where a repeated cell begins),
// else plain cells up to where a run of another kind pays.
void AppendRuns(std::string& out, const Cell* cells, int width) {
  for (int at = 0; at < width;) {
    RunKind kind = RunKind::Plain;
    int length = 1;
    if (const int same = SameCells(cells, at, width); same >= 2) {
      kind = RunKind::SameCell;
      length = same;
    } else if (const int chars = SameChars(cells, at, width), attrs = SameAttrs(cells, at, width);
               std::max(chars, attrs) >= 2) {
      kind = chars >= attrs ? RunKind::SameChar : RunKind::SameAttr;
      const int most = std::max(chars, attrs);
      while (length < most && SameCells(cells, at + length, width) < 3) ++length;
    } else {
      while (length < xbin::kMaxRun && at + length < width &&
             SameCells(cells, at + length, width) < 2 &&
             std::max(SameChars(cells, at + length, width), SameAttrs(cells, at + length, width)) <
                 3)
        ++length;
    }
    out += static_cast<char>(static_cast<int>(kind) << 6 | (length - 1));
    if (kind == RunKind::SameChar || kind == RunKind::SameCell)
      out += static_cast<char>(cells[at].Char);
    if (kind == RunKind::SameAttr || kind == RunKind::SameCell)
      out += static_cast<char>(cells[at].Attr);
    for (int i = at; i < at + length; ++i) {
      if (kind == RunKind::Plain || kind == RunKind::SameAttr)
        out += static_cast<char>(cells[i].Char);
      if (kind == RunKind::Plain || kind == RunKind::SameChar)
        out += static_cast<char>(cells[i].Attr);
    }
    at += length;
  }
}

}  // namespace

EncodedFile EncodeXBin(const ImageBuffer& image, const EncodeRequest& r) {
  const int width = r.X2 - r.X1 + 1;
  std::string plain, runs;
  plain.reserve(static_cast<size_t>(width) * static_cast<size_t>(r.LastRow - r.Y1 + 1) * 2);
  for (int y = r.Y1; y <= r.LastRow; ++y) {
    const Cell* row = &image.At(r.X1, y);
    for (int x = 0; x < width; ++x) {
      plain += static_cast<char>(row[x].Char);
      plain += static_cast<char>(row[x].Attr);
    }
    AppendRuns(runs, row, width);
  }
  const bool compressed = runs.size() < plain.size();

  const std::optional<ImageFont>& font = image.Font();
  uint8_t flags = compressed ? xbin::kCompressedFlag : 0;
  if (image.Palette()) flags |= xbin::kPaletteFlag;
  if (font) flags |= xbin::kFontFlag;
  if (font && font->Chars == 512) flags |= xbin::kWideFontFlag;
  if (image.Ice()) flags |= xbin::kNonBlinkFlag;

  EncodedFile file{std::string(xbin::kMagic)};
  AppendWord(file.Bytes, width);
  AppendWord(file.Bytes, r.LastRow - r.Y1 + 1);
  file.Bytes += static_cast<char>(font ? font->Height : xbin::kDefaultFontHeight);
  file.Bytes += static_cast<char>(flags);
  if (const std::optional<ImagePalette>& palette = image.Palette())
    for (const auto& colour : palette->Colours)
      for (uint8_t level : colour) file.Bytes += static_cast<char>(level);
  if (font) file.Bytes.append(font->Rows.begin(), font->Rows.end());
  file.Bytes += compressed ? runs : plain;
  return file;
}

}  // namespace vantorel
