#pragma once
#include <string>
#include <string_view>

#include "codecs/file_names.h"
#include "codecs/formats.h"
#include "editor/session.h"

namespace vantorel {

// The save command for the rectangle (x1, y1)-(x2, y2) of the image, a block: no SAUCE
// record is written. An iCE image saved as pipe loses its bright backgrounds: asks first.
// Neither Modified nor CurrentFileName changes.
void SaveImage(Session& s, int x1, int y1, int x2, int y2);
// The save command for the whole image; the image's SAUCE record, when it has one, follows
// the data with the facts of the saved file. Modified and CurrentFileName change only
// after the whole file was written.
void SaveWholeImage(Session& s);
// Ctrl-S: the whole image written to the current file at once, in the format it was last
// saved in, else the one it was read as (which its name shows, when it shows one), with the
// answers of this run's last Alt-S to it (else the settings' clear-screen default and no
// cursor). Asks only the questions that guard altered cells. Runs SaveWholeImage when there
// is no current file, when a block save made it current, or when its format is unknown.
void SaveAgain(Session& s);
// Records for Ctrl-S that the current file was just loaded, read as `readAs`.
void RememberLoadedFile(Session& s, FileFormat readAs);
// Asks for the name of a file to write, `proposed` (when there is one) for Enter, completed
// with the current directory and `extension` and confirmed when it exists; "" when the
// user gave up.
std::string AskNameToWrite(Session& s, const std::string& proposed, std::string_view extension);
// True, after saying so on the prompt row, when writing `name` would write over the file the
// image was read from: what a block save or an export must never do.
bool RefusedAsImagesOwnFile(Session& s, const std::string& name);
// When the image has unsaved changes and the settings ask for it, offers to save the whole
// image first (Yes by default).
void OfferToSaveChanges(Session& s);
// The name the save command offers for `currentName` in `format`: a name whose base holds
// one of the program's own extensions gets the format's one in its place.
std::string ProposedSaveName(std::string_view currentName, FileFormat format);

}  // namespace vantorel
