/*
 * Holds two fixed screens as text art and hands them out as crunched byte streams. Each screen is
 * a legend, an array of character rows and an array of colour rows, matched by row and column. On
 * first use DrawArt merges the three into cells, CrunchScreen packs the cells, and the result
 * stays in a static vector, so later calls only return a view of it.
 */
#include "console/screens.h"

#include <string_view>
#include <vector>

#include "console/crunch.h"
#include "console/screen_art.h"

namespace vantorel {
namespace {

// The start-up screen: the logo on rows 5..15 (the start-up writes the version tag from
// column 74 of row 15), the credits on rows 17 and 18.
// Stand-ins: # full block, _ lower half block, ^ upper half block, % medium shade.
constexpr ArtStandIn kSplashLegend[] = {{'#', 0xDB}, {'_', 0xDC}, {'^', 0xDF}, {'%', 0xB1}};
// The string at index n is screen row n + 1, so the empty strings hold their rows in place, and
// removing one would move everything below it up. The legend applies to the whole array: a #, _, ^
// or % in the credits would come out as a block, while the "v" and "d" in the top bar have no
// entry and show as letters.
constexpr std::string_view kSplashChars[] = {
    "",
    "",
    "",
    "",
    "      ______________________________________________________________vd__",
    "       __  __   ____   __  __  ______   ____   _____   ______  __",
    "       ### ###  #####  ### ### #######  #####  ######  ####### ###",
    "       ### ### ### ### ####### ####### ### ### ### ### ###     ###",
    "       ### ### ### ### #######   ###   ### ### ### ### ###     ###",
    "       ### ### ####### #######   ###   ### ### ######  ######  ###",
    "       %%# %%# %%# %%# %%# %%#   %%#   %%# %%# %%#%%#  %%#     %%#",
    "        %%%%#  %%# %%# %%# %%#   %%#   %%# %%# %%# %%# %%#     %%#",
    "         %%#   %%# %%# %%# %%#   %%#    %%%%#  %%# %%# %%%%%%# %%%%%%#",
    "         ^^^   ^^^ ^^^ ^^^ ^^^   ^^^    ^^^^^  ^^^ ^^^ ^^^^^^^ ^^^^^^^",
    "      ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^",
    "",
    "         Written by the Vantorel authors    Copyright (c) 2026",
    "         Free to share, change and improve  The Vantorel Developers",
};
// One colour per character of kSplashChars, so a change to a text there needs the same change in
// width here. The letters of the logo are blue (1) with dark grey (8) right edges; in their lower
// part the shade characters take "s", light blue on blue. A colour row that is too short leaves
// the rest of its text light grey.
constexpr std::string_view kSplashColours[] = {
    "",
    "",
    "",
    "",
    "      888888888888888888888888888888888888888888888888888888888888887788",
    "       88  88   8888   88  88  888888   8888   88888   888888  88",
    "       118 118  11118  118 118 1111118  11118  111118  1111118 118",
    "       118 118 118 118 1118118 1111118 118 118 118 118 118     118",
    "       118 118 118 118 1111118   118   118 118 118 118 118     118",
    "       118 118 1111118 1181118   118   118 118 111118  111118  118",
    "       ss8 ss8 ss8 ss8 ss8 ss8   ss8   ss8 ss8 ss8ss8  ss8     ss8",
    "        ssss8  ss8 ss8 ss8 ss8   ss8   ss8 ss8 ss8 ss8 ss8     ss8",
    "         ss8   ss8 ss8 ss8 ss8   ss8    ssss8  ss8 ss8 ssssss8 ssssss8",
    "         888   888 888 888 888   888    88888  888 888 8888888 8888888",
    "      888888888888888888888888888888888888888888888888888888888888888888",
    "",
    "         33333333333BBBBBBBBBBBBBBBBBBBB    5555555555DDD 5555",
    "         FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF  DDDDDDDDDDDDDDDDDDDDDDD",
};

// The frame of the MCI code listing: two help lines and three panes of 25 columns.
// Stand-ins: [ ] { } the corners, , and ' the tees down and up, - and | the lines.
constexpr ArtStandIn kMciBoxLegend[] = {{'[', 0xDA}, {']', 0xBF},  {'{', 0xC0}, {'}', 0xD9},
                                        {',', 0xC2}, {'\'', 0xC1}, {'-', 0xC4}, {'|', 0xB3}};
constexpr std::string_view kMciBoxChars[] = {
    "",
    "                             Use Arrow Keys to Move",
    "                    Press Enter to Select Code / ESC to Exit",
    "[-------------------------,-------------------------,-------------------------]",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "|                         |                         |                         |",
    "{-------------------------'-------------------------'-------------------------}",
};
// The outer lines are dark grey (8) and the two dividers light blue (9); along the borders the
// colour passes through blue (1) on both sides of each tee. In the help lines the key names take
// the bright shade of the text around them, C against 4 and D against 5. These digits line up with
// single words, so rewording a help line means recolouring it.
constexpr std::string_view kMciBoxColours[] = {
    "",
    "                             4444CCCCCCCCCCC4444444",
    "                    555555DDDDDD55555555555555588DDDD5555555",
    "8888888888888888888888111999111888888888888888881119991118888888888888888888888",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8                         9                         9                         8",
    "8888888888888888888888111999111888888888888888881119991118888888888888888888888",
};

}  // namespace

// Crunched once, on first use. The splash covers all 25 rows, so its stream ends with
// the new lines of the empty rows below the credits.
std::span<const uint8_t> SplashScreen() {
  // Static because the returned span only points into the vector: a local one would be gone when
  // the caller reads it. The span stays valid until the program ends its static objects.
  static const std::vector<uint8_t> stream =
      CrunchScreen(DrawArt(kSplashChars, kSplashColours, kSplashLegend), kScreenRows);
  return stream;
}

std::span<const uint8_t> MciBoxScreen() {
  // 20 is the number of strings in kMciBoxChars, the last being the bottom border; the two must
  // change together.
  static const std::vector<uint8_t> stream =
      CrunchScreen(DrawArt(kMciBoxChars, kMciBoxColours, kMciBoxLegend), 20);
  return stream;
}

}  // namespace vantorel
