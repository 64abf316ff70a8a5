/*
 * Holds the fixed table of pull-down menus and builds the text of an entry as it is drawn.
 */
#include "menus/menu_table.h"

#include <array>

namespace vantorel {

namespace {

// clang-format off
const std::array<Menu, 5> kMenus = {{
    {"Files", 4, 11,
     {
         {"|11L|14oad  |03Alt", 'L', 'L'},
         {"|11V|14iew  |03Alt", 'V', 'V'},
         {"|11S|14ave  |03Alt", 'S', 'S'},
         {"|11Q|14uit  |03Alt", 'X', 'Q'},
     }},
    {"Options", 13, 24,
     {
         {"|11J|14ump to DOS        |03Alt", 'J', 'J'},
         {"|14Toggle |11C|14olor Draw  |03Alt", '-', 'C'},
         {"|14Toggle |11L|14ineDraw    |03Alt", 'M', 'L'},
         {"|14Con|11f|14igure Vantorel |03Alt", 'F', 'F'},
     }},
    {"Screen", 24, 20,
     {
         {"|11C|14lear Screen   |03Alt", 'C', 'C'},
         {"|11I|14nsert Line    |03Alt", 'I', 'I'},
         {"|11D|14elete Line    |03Alt", 'Y', 'D'},
         {"|14I|11n|14sert Column  |03Alt", '\x1A', 'N'},  // right arrow
         {"|14D|11e|14lete Column  |03Alt", '\x1B', 'E'},  // left arrow
     }},
    {"Color", 34, 19,
     {
         {"|11F|14ore/Back     |03Alt", 'A', 'F'},
         {"|11U|14nder Cursor  |03Alt", 'U', 'U'},
     }},
    {"Help", 43, 0, {}},
}};
// clang-format on

}  // namespace

// The span points into the table, which lasts until the program ends, so callers need no copy.
std::span<const Menu> Menus() { return kMenus; }

// Adds two visible characters, which InnerWidth must include: "Load  Alt" is 9 wide without its
// colour codes, and the Files menu has 11.
std::string MenuEntryText(const MenuEntry& entry) { return entry.Text + '\xFA' + entry.Shortcut; }

}  // namespace vantorel
