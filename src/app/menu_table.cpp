#include "app/menu_table.h"

#include <array>

namespace vantorel {

namespace {

using Id = CommandId;

// clang-format off
const std::array<Menu, 5> kMenus = {{
    {"Files", 4, 17, 'F',
     {
         {"|11L|14oad        |03Alt", Id::Load},
         {"|11V|14iew        |03Alt", Id::View},
         {"|11S|14ave        |03Alt", Id::Save},
         {"|14Save |11A|14gain |03Ctrl", Id::SaveAgain},
         {"|11E|14xport PNG     ", Id::ExportPng},  // no key
         {"|11T|14itle       |03Alt", Id::SaucePage},
         {"|11Q|14uit        |03Alt", Id::Quit},
     }},
    {"Options", 13, 24, 'O',
     {
         {"|11J|14ump to DOS        |03Alt", Id::Shell},
         {"|14Toggle |11C|14olor Draw  |03Alt", Id::ToggleColourDraw},
         {"|14Toggle |11L|14ineDraw    |03Alt", Id::ToggleLineDraw},
         {"|14Toggle |11i|14CE Colors     ", Id::ToggleIce},  // no key
         {"|14Toggle |11H|14alf-Block  |03Alt", Id::ToggleHalfBlock},
         {"|11S|14hading Brush      |03Alt", Id::ToggleShading},
         {"|14Mi|11r|14ror Mode        |03Alt", Id::ToggleMirror},
         {"|11M|14CI Codes          |03Alt", Id::McIListing},
         {"|14Character |11T|14able    |03Alt", Id::CharTable},
         {"|14Con|11f|14igure Vantorel |03Alt", Id::Configure},
     }},
    {"Screen", 24, 20, 'S',
     {
         {"|11C|14lear Screen   |03Alt", Id::ClearImage},
         {"|11I|14nsert Line    |03Alt", Id::InsertLine},
         {"|11D|14elete Line    |03Alt", Id::DeleteLine},
         {"|14I|11n|14sert Column  |03Alt", Id::InsertColumn},
         {"|14D|11e|14lete Column  |03Alt", Id::DeleteColumn},
         {"|11U|14ndo          |03Ctrl", Id::Undo},
         {"|11R|14edo          |03Ctrl", Id::Redo},
         {"|14Image |11S|14ize     |03Alt", Id::ImageSize},
         {"|14C|11h|14aracter Set     ", Id::AskCharSet},  // Alt-1..0
         {"|11L|14ogo Text      |03Alt", Id::LogoText},
         {"|11B|14lock Mode     |03Alt", Id::Block},
         {"|11F|14ill           |03Alt", Id::Fill},
         {"|14Sh|11a|14pes         |03Alt", Id::Shapes},
         {"|11T|14op of Image      ", Id::ImageTop},        // Ctrl-PgUp
         {"|14B|11o|14ttom of Image   ", Id::ImageBottom},  // Ctrl-PgDn
     }},
    {"Color", 34, 19, 'C',
     {
         {"|11F|14ore/Back     |03Alt", Id::ChooseColour},
         {"|11U|14nder Cursor  |03Alt", Id::GrabColour},
     }},
    {"Help", 43, 0, 'H', {}, Id::Help},
}};
// clang-format on

}  // namespace

std::span<const Menu> MenuLayout() { return kMenus; }

}  // namespace vantorel
