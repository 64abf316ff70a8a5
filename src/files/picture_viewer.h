#pragma once
#include <string>
#include <string_view>

#include "editor/session.h"
#include "image/image_buffer.h"

namespace vantorel {

// A picture to look at: its cells, its name and the ANSI bytes a modem would send for it.
struct ViewedPicture {
  const ImageBuffer& Image;
  std::string Name;
  std::string_view Bytes;
};

// Shows the picture in the view's rows, from its first row, until Esc or q, or Enter on its
// last page, in its own iCE mode, palette and font as the editor shows an image (its first
// screen's prompt row noting what the terminal cannot show), and gives the screen its iCE
// mode and palette back when it leaves. The arrows, PgUp / PgDn (by the view's rows), Home /
// End and Ctrl-PgUp / Ctrl-PgDn move through it; the prompt row names it and counts the rows
// shown. P plays its bytes as a modem at 14,400 baud would draw them, + and - changing the
// rate, any other key stopping it. Leaves the prompt row and the status line clear.
void ViewPicture(Session& s, const ViewedPicture& picture);

}  // namespace vantorel
