#pragma once
#include "editor/session.h"

namespace vantorel {

// Asks on the prompt row for a new width (1..160) and height (1..10,000), each defaulting to the
// image's own, and crops or pads the image to them with blank cells from its top left
// corner. Asks first when cells with content would be cut; Esc at either size, or No to
// that question, leaves everything as it was.
void ImageSizeCommand(Session& s);

}  // namespace vantorel
