#pragma once
#include <span>
#include <vector>

#include "app/undo_steps.h"
#include "editor/session.h"
#include "menus/command_id.h"
#include "menus/menu.h"
#include "platform/key_source.h"

namespace vantorel {

// A key of a command and the argument it gives it (the number of a set; 0 where none is
// needed). An extended key (character byte 0 or 0xE0) is matched by its scan code alone, so a
// grey key and its keypad twin do the same; any other key by its character alone, so Ctrl-H
// is Backspace as on the PC.
struct BoundKey {
  KeyCode Key;
  int Argument = 0;
};

// How a command's menu entry names it: the letter that chooses it in its open menu and the
// character its entry shows after the separator (' ': no key to show).
struct MenuKeys {
  char HotKey = 0;
  char Shows = ' ';
};

// A command: its id, a short name, what it does with the argument its key or menu entry
// gives (the character to type, the number of a set; 0 where none is needed), what it may
// change for undo, whether mirror mode makes its change again mirrored by running it in the
// flipped rows of its change (editor/mirror_mode.h), its keys in the editor, in half-block
// mode and in the shading brush, and its menu letters.
struct Command {
  CommandId Id;
  const char* Name;
  void (*Run)(Session& s, int argument);
  Change Changes = Change::None;
  Merge Merges = Merge::None;
  bool Mirrors = false;
  std::vector<BoundKey> Keys = {};
  std::vector<BoundKey> HalfBlockKeys = {};
  std::vector<BoundKey> ShadingKeys = {};
  MenuKeys Menu = {};
};

// The registry in id order.
std::span<const Command> Commands();
const Command& CommandFor(CommandId id);
// Runs the command as one undo step (or part of its run's).
void Perform(Session& s, CommandId id, int argument = 0);
void PerformRecorded(Session& s, const Command& command, int argument);

// The five menus of menu_table.h, each entry with the hot key and shown key of its command.
std::span<const Menu> AppMenus();

}  // namespace vantorel
