#pragma once
#include <string>

#include "editor/session.h"

namespace vantorel {

// The rescue of unsaved changes when the program must end without asking: a hang-up, a
// request to terminate, the end of input.
//
// When the image has unsaved changes, writes it as the save command writes the whole image
// in Binary, SAUCE record included, to a new file NAME.save.bin beside the current file
// (NAME: its name without its extension), or vantorel.save.bin in the working directory
// when there is none; in the home directory when that place cannot be written. A name
// taken already gives way to NAME.save.1.bin, NAME.save.2.bin, ...; no file is ever
// replaced; the autosave journal goes once the file is written. Returns the line for
// standard error saying where the image went or that it could not be written; "" when there
// was nothing to rescue.
std::string RescueUnsavedChanges(const Session& s);

}  // namespace vantorel
