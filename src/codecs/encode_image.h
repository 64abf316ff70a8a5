#pragma once
#include <string>

#include "codecs/codec.h"
#include "image/image_buffer.h"

namespace vantorel {

// The last row of the rectangle (x1, y1)-(x2, y2) holding a non-blank cell, 0 when there is
// none.
int LastFilledRow(const ImageBuffer& image, int x1, int y1, int x2, int y2);
// The file of the request's rectangle in its format, by the format's encoder.
EncodedFile EncodeImage(const ImageBuffer& image, const EncodeRequest& request);
// The SAUCE metadata that follows `dataSize` bytes of the request's file when the image has a
// record, or is in iCE mode (only a record can tell a reader so): the record with the facts
// of the saved file; empty otherwise.
std::string SauceForSave(const ImageBuffer& image, const EncodeRequest& request, size_t dataSize);
// The cells of an iCE image's rectangle with a bright background, which a format that keeps
// colours but not bright backgrounds (pipe) loses.
int LostBrightBackgrounds(const ImageBuffer& image, const EncodeRequest& request);

// Whether the image has a palette or font of its own that `format` does not keep.
bool LosesPaletteOrFont(const ImageBuffer& image, FileFormat format);

// What the whole-image save keeps of the image in `format`: every column, the rows down to
// the last one holding a non-blank cell (LastRow 0 when there is none), no clear screen, no
// cursor.
EncodeRequest WholeImageRequest(const ImageBuffer& image, FileFormat format);
// The bytes the whole-image save writes for `request`: the rows, then the SAUCE metadata
// when the image has a record or is in iCE mode; empty when LastRow is 0.
std::string WholeImageBytes(const ImageBuffer& image, const EncodeRequest& request);
// WholeImageBytes in Binary.
std::string WholeImageAsBinary(const ImageBuffer& image);

}  // namespace vantorel
