#pragma once
#include <string>

#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The last row of the rectangle (x1, y1)-(x2, y2) holding a non-blank cell, 0 when there is
// none.
int LastFilledRow(const ImageBuffer& image, int x1, int y1, int x2, int y2);
// The width of the rows of the request's file: the rectangle's, plus the blank column that a
// declared Binary width needs when it is odd (the record says half the width).
int FileWidth(const EncodeRequest& request);
// Why the request's format cannot hold its rows ("Binary holds widths up to 510: save as
// ANSI."), or "" when it can.
std::string WidthRefusal(const EncodeRequest& request);
// Whether the whole-image save writes a SAUCE record after the data: when the image has
// one, is in iCE mode, or is not 80 wide in a format that then says its width.
bool WritesSauce(const ImageBuffer& image, FileFormat format);
// The file of the request's rectangle in its format, by the format's encoder.
EncodedFile EncodeImage(const ImageBuffer& image, const EncodeRequest& request);
// The SAUCE metadata that follows `dataSize` bytes of the request's file when WritesSauce
// says so: the record with the facts of the saved file; empty otherwise.
std::string SauceForSave(const ImageBuffer& image, const EncodeRequest& request, size_t dataSize);
// The cells of the request's rectangle that a file in its format cannot hold, so that they
// would read back as something else, as the format's row of the format table counts them.
// Blink, which pipe and ASCII files drop, does not count.
int CountUnsaveableCells(const ImageBuffer& image, const EncodeRequest& request);
// The cells of an iCE image's rectangle with a bright background, which a format that keeps
// colours but not bright backgrounds (pipe) loses.
int LostBrightBackgrounds(const ImageBuffer& image, const EncodeRequest& request);

// Whether the image has a palette or font of its own that `format` does not keep.
bool LosesPaletteOrFont(const ImageBuffer& image, FileFormat format);

// What the whole-image save keeps of the image in `format`: every column, the rows down to
// the last one holding a non-blank cell (LastRow 0 when there is none), no clear screen, no
// cursor, the width declared when a record follows.
EncodeRequest WholeImageRequest(const ImageBuffer& image, FileFormat format);
// The bytes the whole-image save writes for `request`: the rows, then the SAUCE metadata
// when WritesSauce says so; empty when LastRow is 0.
std::string WholeImageBytes(const ImageBuffer& image, const EncodeRequest& request);
// WholeImageBytes in Binary.
std::string WholeImageAsBinary(const ImageBuffer& image);

}  // namespace vantorel
