#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "image/image_buffer.h"

namespace vantorel {

// A grid of places, `width` to a row, numbered row by row from 0, each with a look. The
// places connected to `seed` by their four sides through places that look as the seed does:
// 1 in the result for each of them. Scanlines on a stack of their own, so that no region is
// too big for it.
std::vector<uint8_t> ConnectedRegion(std::span<const uint32_t> looks, int width, int seed);

// How a cell looks to the fill: its character and attribute, except that a space and a full
// block look like the one colour they show.
uint32_t CellLook(Cell cell, bool ice);
// The looks of every cell of the image, row by row.
std::vector<uint32_t> CellLooks(const ImageBuffer& image);
// The colours of every half cell (editor/half_block.h), two rows of them to an image row.
std::vector<uint32_t> HalfLooks(const ImageBuffer& image);

enum class FillWith { Character, Attribute, Both };

// The regions of row y's cells at the columns `seeds` (found in the image as it is before
// any of them changes) filled: with `ch`, with `attr` or with both.
void FillCells(ImageBuffer& image, int y, std::span<const int> seeds, FillWith what, uint8_t ch,
               uint8_t attr);
// The regions of half row `halfRow` (0: the upper half of row 1) at the columns `seeds`
// painted in `colour`, each cell composed as the half-block brush composes it.
void FillHalves(ImageBuffer& image, int halfRow, std::span<const int> seeds, int colour);

}  // namespace vantorel
