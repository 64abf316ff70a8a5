#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "editor/session.h"

namespace vantorel {

// One line of a listing file. A Label starting with "||" is a heading, with "~~" a link
// whose Code names the listing file it opens.
struct MciEntry {
  std::string Label;  // at most 25 characters
  std::string Code;   // at most 30, upper case
};

inline constexpr int kMciEntries = 256;
// What the table occupies: 256 entries of a 25- and a 30-character text with their lengths.
inline constexpr std::size_t kMciTableBytes = kMciEntries * (26 + 31);

struct MciList {
  std::array<MciEntry, kMciEntries> Entries;
  int Last = -1;  // index of the last loaded entry, -1 when none
};

// Alt-Q: browses the listing named by DefaultMCIFile; returns the chosen code or "".
std::string MciListing(Session& s);
// Where the listing file `name` is: the first of programDir, userDataDir and
// installedDataDir that holds it, else programDir + name.
std::string ListingPath(const Session& s, const std::string& name);
// Loads the listing `name` into the list (cleared first); false, with a message when the
// file is missing, when it holds no entry. Entries past the 256th are left out.
bool LoadMciList(Session& s, MciList& list, const std::string& name);
// Fills a cleared list with the entries of a listing file's text: each line that is neither
// blank nor a comment (";" first), up to the 256th.
void ReadMciEntries(std::string_view text, MciList& list);
// The 45 visible cells: columns Top..Top+2 of 15 entries each, Sel highlighted.
void DrawMciList(Console& console, const MciList& list, int top, int sel);

}  // namespace vantorel
