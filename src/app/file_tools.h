#pragma once
#include <ostream>

#include "app/command_line.h"
#include "editor/session.h"

namespace vantorel {

// --convert, --png and --font-text, with no terminal: each file's reason for failing and each
// warning go to `err` as "vantorel: ..." lines. 0 when every file was written, 1 otherwise.
int RunFileTool(Session& s, const CommandLine& line, std::ostream& err);

}  // namespace vantorel
