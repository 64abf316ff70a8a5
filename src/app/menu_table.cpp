#include "app/menu_table.h"

#include <array>

#include "app/commands.h"

namespace vantorel {

namespace {

constexpr MenuCommand Do(CommandId id) { return static_cast<MenuCommand>(id); }
using Id = CommandId;

// clang-format off
const std::array<Menu, 5> kMenus = {{
    {"Files", 4, 17, 'F',
     {
         {"|11L|14oad        |03Alt", 'L', 'L', Do(Id::Load)},
         {"|11V|14iew        |03Alt", 'V', 'V', Do(Id::View)},
         {"|11S|14ave        |03Alt", 'S', 'S', Do(Id::Save)},
         {"|14Save |11A|14gain |03Ctrl", 'S', 'A', Do(Id::SaveAgain)},
         {"|11E|14xport PNG     ", ' ', 'E', Do(Id::ExportPng)},  // no key
         {"|11T|14itle       |03Alt", 'T', 'T', Do(Id::SaucePage)},
         {"|11Q|14uit        |03Alt", 'X', 'Q', Do(Id::Quit)},
     }},
    {"Options", 13, 24, 'O',
     {
         {"|11J|14ump to DOS        |03Alt", 'J', 'J', Do(Id::Shell)},
         {"|14Toggle |11C|14olor Draw  |03Alt", '-', 'C', Do(Id::ToggleColourDraw)},
         {"|14Toggle |11L|14ineDraw    |03Alt", 'M', 'L', Do(Id::ToggleLineDraw)},
         {"|14Toggle |11i|14CE Colors     ", ' ', 'I', Do(Id::ToggleIce)},  // no key
         {"|14Toggle |11H|14alf-Block  |03Alt", 'K', 'H', Do(Id::ToggleHalfBlock)},
         {"|11M|14CI Codes          |03Alt", 'Q', 'M', Do(Id::McIListing)},
         {"|14Con|11f|14igure Vantorel |03Alt", 'F', 'F', Do(Id::Configure)},
     }},
    {"Screen", 24, 20, 'S',
     {
         {"|11C|14lear Screen   |03Alt", 'C', 'C', Do(Id::ClearImage)},
         {"|11I|14nsert Line    |03Alt", 'I', 'I', Do(Id::InsertLine)},
         {"|11D|14elete Line    |03Alt", 'Y', 'D', Do(Id::DeleteLine)},
         {"|14I|11n|14sert Column  |03Alt", '\x1A', 'N', Do(Id::InsertColumn)},  // right arrow
         {"|14D|11e|14lete Column  |03Alt", '\x1B', 'E', Do(Id::DeleteColumn)},  // left arrow
         {"|11U|14ndo          |03Ctrl", 'Z', 'U', Do(Id::Undo)},
         {"|11R|14edo          |03Ctrl", 'Y', 'R', Do(Id::Redo)},
         {"|14Image |11S|14ize     |03Alt", 'Z', 'S', Do(Id::ImageSize)},
         {"|14C|11h|14aracter Set     ", ' ', 'H', Do(Id::AskCharSet)},  // Alt-1..0
         {"|11B|14lock Mode     |03Alt", 'B', 'B', Do(Id::Block)},
         {"|11T|14op of Image      ", ' ', 'T', Do(Id::ImageTop)},        // Ctrl-PgUp
         {"|14B|11o|14ttom of Image   ", ' ', 'O', Do(Id::ImageBottom)},  // Ctrl-PgDn
     }},
    {"Color", 34, 19, 'C',
     {
         {"|11F|14ore/Back     |03Alt", 'A', 'F', Do(Id::ChooseColour)},
         {"|11U|14nder Cursor  |03Alt", 'U', 'U', Do(Id::GrabColour)},
     }},
    {"Help", 43, 0, 'H', {}, Do(Id::Help)},
}};
// clang-format on

}  // namespace

std::span<const Menu> AppMenus() { return kMenus; }

}  // namespace vantorel
