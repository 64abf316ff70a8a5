#pragma once
#include "console/console.h"

namespace vantorel {

// The view's size, the one source for everything that moves or draws by it: image rows on
// screen rows 1..ViewRows (above the prompt row and the status line), image columns on
// screen columns 1..ViewCols (past the image's width they show blank). Screen cell
// (x, y) of the view shows image cell (LeftColumn + x - 1, TopLine + y - 1).
inline int ViewRows(const Console& console) { return console.Rows() - 2; }
inline int ViewCols(const Console& console) { return console.Cols(); }

}  // namespace vantorel
