#include "menus/help_pages.h"

#include <array>
#include <string>
#include <vector>

#include "console/pipe_writer.h"
#include "console/version.h"
#include "editor/changes.h"
#include "editor/window_layout.h"
#include "pc/key_codes.h"

namespace vantorel {

namespace {

// clang-format off
const std::string kTitle = ColouredTitle() + " |15- |11C|03ommand "
                           "|11L|03isting   |08(|07Page |15";
// Its own line break and the one WritePipeLn adds leave an empty row under the rule. It must stay
// above kPages, which copies it: the objects of one file are initialised in the order they are
// written.
const std::string kRule = "|07" + std::string(31, '\xC4') + "\r\n";

// Each line is written with WritePipeLn; an embedded "\r\n" gives an extra empty row.
const std::array<std::vector<std::string>, 3> kPages = {{
    {
        kTitle + "1 |07of |153|08)",
        kRule,
        "   |15ALT|07-|15A |08- |02C|10hange Fore/Background Colors",
        "   |15ALT|07-|15B |08- |02B|10lock Mode",
        "   |15ALT|07-|15C |08- |02C|10lear Screen",
        "   |15ALT|07-|15F |08- |02C|10onfigure Vantorel",
        "   |15ALT|07-|15H |08- |02H|10elp Screen",
        "   |15ALT|07-|15J |08- |02S|10hell to DOS",
        "   |15ALT|07-|15K |08- |02H|10alf-Block Brush |08(|15TAB|07: |02pen|08)",
        "   |15ALT|07-|15L |08- |02L|10oad File",
        "   |15ALT|07-|15M |08- |02T|10oggle Line Draw Mode",
        "   |15ALT|07-|15Q |08- |02M|10CI Code Listings",
        "   |15ALT|07-|15S |08- |02S|10ave Screen",
        "   |15ALT|07-|15T |08- |02S|10AUCE Credits",
        "   |15ALT|07-|15U |08- |02G|10rab Color from Screen",
        "   |15ALT|07-|15V |08- |02V|10iew File",
        "   |15ALT|07-|15X |08- |02E|10xit Vantorel",
        "   |15ALT|07-|15MINUS |08- |02T|10oggle Color Draw Mode",
        "   |15ESC |08- |02P|10ull-Down Menu",
        "   |15ALT|07-|151..0 |08or |15ALT|07-|15F1..F10 |08- |02C|10hange Character Set |11(|031|08-|0310|11)",
        "   |15CTRL|07-|15F1..F5 |08- |02C|10hange Character Set |11(|0311|08-|0315|11)",
        "   |15ALT|07-|15, |08/ |15ALT|07-|15. |08- |02P|10revious |08/ |02N|10ext Character Set",
        "   |15F1..F10 |08- |02U|10se Current Character Set",
        "               |15Hit Any Key to Go to Next Page to Esc to Quit",
    },
    {
        kTitle + "2 |07of |153|08)",
        kRule,
        "   |15CTRL|07-|15UP |08/ |15CTRL|07-|15DOWN |08- |02R|10otate Through Foreground Colors",
        "   |15CTRL|07-|15LEFT |08/ |15CTRL|07-|15RIGHT |08- |02R|10otate Through Background Colors",
        "   |15ALT|07-|15LEFT |08/ |02D|10elete Column",
        "   |15ALT|07-|15RIGHT |08/ |02I|10nsert Column",
        "   |15ALT|07-|15UP or ALT|07-|15Y |08/ |02D|10elete Line",
        "   |15ALT|07-|15DOWN or ALT|07-|15I |08/ |02I|10nsert Line",
        "   |15ALT|07-|15Z |08/ |02I|10mage Size",
        "   |15CTRL|07-|15Z |08/ |02U|10ndo |08- |15CTRL|07-|15Y |08/ |02R|10edo",
        "\r\n\r\n   |15Cursor Movement",
        "   |08" + std::string(15, '\xC4'),
        "      |15Up|07/|15Down|07/|15Left|07/|15Right |08: |02M|10ove Cursor in those Respective Directions",
        "      |15Home      |08: |02M|10ove to Beginning of Line",
        "      |15End       |08: |02M|10ove to End of Line",
        "      |15PgDn      |08: |02G|10o Down 23 Lines",
        "      |15PgUp      |08: |02G|10o Up 23 Lines",
        "      |15Ctrl-Home |08: |02M|10ove to Start of Text on Line",
        "      |15Ctrl-End  |08: |02M|10ove to End of Text on Line",
        "      |15Ctrl-PgDn |08: |02M|10ove to Bottom of Document",
        "      |15Ctrl-PgUp |08: |02M|10ove to Top of Document",
    },
    {
        kTitle + "3 |07of |153|08)",
        kRule,
        "   |15CTRL|07-|15S |08- |02S|10ave Again",
        "   |15ALT|07-|15G |08- |02F|10ill the Region under the Cursor",
        "   |15ALT|07-|15R |08- |02S|10hapes |08(|02R|10ectangle, |02E|10llipse, |02L|10ine|08)",
        "   |15ALT|07-|15D |08- |02S|10hading Brush |08(|15SPACE|07/|15BKSP|07: |02s|10hade up/down, |15TAB|07: |02pen|08)",
        "   |15ALT|07-|15N |08- |02M|10irror Mode",
        "   |15Block Menu |08- |15X |02F|10lip, |15R |02R|10eplace Colour; |02P|10aste |15O|07/|15T|07/|15U|08: |02o|10paque/|02t|10ransparent/|02u|10nder",
        "   |15ALT|07-|15P |08- |02C|10haracter Table |08(|15F1..F10|07: |02put it on a key|08)",
        "   |15ALT|07-|15W |08- |02L|10ogo Text in a TDF Font",
    },
}};

// Row 25 of the pages that have room to spare: the first page's list fills it.
const std::string kLastPageHint = "               |15Hit Any Key to Quit";
// clang-format on

}  // namespace

void HelpPages(Session& s) {
  Console& con = s.console;
  const PageLayout layout(s);
  for (size_t page = 0; page < kPages.size(); ++page) {
    WritePipe(con, "|16");
    con.ClrScr();
    // The last line ends without a line break, so that one on row 25 does not scroll.
    const std::vector<std::string>& lines = kPages[page];
    for (size_t i = 0; i + 1 < lines.size(); ++i) WritePipeLn(con, lines[i]);
    WritePipe(con, lines.back());
    if (page + 1 == kPages.size()) {
      con.GotoXY(1, 25);
      WritePipe(con, kLastPageHint);
    }
    // Esc leaves from any page; on the last page every key leaves.
    if (CharOfKey(con.ReadKeyCode()) == chr::Esc) break;
  }
  con.ClrScr();
  ViewPaintedOver(s);
}

}  // namespace vantorel
