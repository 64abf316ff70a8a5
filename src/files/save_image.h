#pragma once
#include <string>
#include <string_view>

#include "editor/session.h"
#include "files/file_names.h"
#include "files/formats.h"

namespace vantorel {

// The save command for the rectangle (x1, y1)-(x2, y2) of the image, a block: no SAUCE
// record is written. An iCE image saved as pipe loses its bright backgrounds: asks first.
// Modified and CurrentFileName change only after the whole file was written.
void SaveImage(Session& s, int x1, int y1, int x2, int y2);
// The save command for the whole image; the image's SAUCE record, when it has one, follows
// the data with the facts of the saved file.
void SaveWholeImage(Session& s);
// The bytes that command writes for the image in Binary: its rows down to the last one
// holding a non-blank cell, then the SAUCE metadata; empty when every cell is blank.
std::string WholeImageAsBinary(const ImageBuffer& image);
// When the image has unsaved changes and the settings ask for it, offers to save the whole
// image first (Yes by default).
void OfferToSaveChanges(Session& s);
// The name the save command offers for `currentName` in `format`: a name whose base holds
// one of the program's own extensions gets the format's one in its place.
std::string ProposedSaveName(std::string_view currentName, FileFormat format);

}  // namespace vantorel
