// The three menus of the working screen as data: titles with their strips and hit rectangles,
// drop-downs, entries with their codes and shortcut letters; the texts rebuilt at every opening
// and the hit test on that geometry.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "toolkit/rect.h"
#include "workscreen/command.h"

namespace zr {

inline constexpr int kMenuCount = 3;        // Info, Config, Guide
inline constexpr int kMenuEntryMax = 6;     // entries a menu can hold
inline constexpr int kMenuEntryStep = 13;   // rows from one entry to the next
inline constexpr char kCheckMark = '\xFB';  // the screen font draws it as a square-root sign

// One menu title and its drop-down.
struct MenuTitle {
  std::string_view text;  // as shown; its first letter opens the menu from the bar
  Rect strip;             // the title strip as drawn: x..x+w, y..y+h
  Rect hit;               // where the menu loop takes the pointer to be on the title
  Rect region;            // the screen region (35..37) through which the exercise loop opens it
  Rect dropDown;          // the drop-down's face x..x+w, y..y+h; it holds h div 13 entries
};

// Menus 1..3; [0] unused. NOTE: the hit rectangles go one row lower than the strips and the
// screen regions, and those of Config and Guide one column further right than their strips.
inline constexpr std::array<MenuTitle, kMenuCount + 1> kMenuTitles = {{
    {},
    {"Info", {5, 24, 65, 37}, {5, 24, 65, 38}, {5, 24, 65, 37}, {4, 39, 92, 119}},
    {"Config", {66, 24, 140, 37}, {66, 24, 141, 38}, {66, 24, 141, 37}, {66, 39, 178, 67}},
    {"Guide", {141, 24, 201, 37}, {142, 24, 202, 38}, {142, 24, 202, 37}, {141, 39, 253, 93}},
}};

// One entry as the program defines it.
struct MenuEntryDef {
  std::string_view text;  // the text; for a checked entry, what follows the mark
  Command code;           // what choosing it leaves for the exercise loop; Nothing when none
  bool checked = false;   // starts with the check mark, or a blank, before its text
};

// A letter key that chooses an entry of an open menu.
struct MenuShortcut {
  char letter;   // capital; the small letter counts too
  int menu;      // 1..3
  Command code;  // what it chooses
};

// NOTE: "A propos" is chosen with G although its drawn shortcut letter is its A.
inline constexpr MenuShortcut kMenuShortcuts[] = {
    {'T', 1, Command::SessionTime},    {'D', 1, Command::Difficulty},
    {'G', 1, Command::About},          {'Q', 1, Command::Quit},
    {'I', 2, Command::ToggleTooltips}, {'N', 2, Command::ToggleFormNames},
    {'C', 3, Command::KeyboardGuide},  {'S', 3, Command::MouseGuide},
    {'M', 3, Command::MethodGuide},    {'N', 3, Command::LevelsGuide},
};

// A title or entry as shown: its text and its flag.
struct MenuItem {
  std::string text;          // "~" is a separator, "" no entry
  bool highlighted = false;  // for an entry: the highlighted one; a title's plays no part
};

struct Menu {
  MenuItem title;                                     // the title
  std::array<MenuItem, kMenuEntryMax + 1> entries{};  // [1..6]; [0] unused
};

struct MenuTable {
  std::array<Menu, kMenuCount + 1> menus{};  // [1..3]; [0] unused
};

// The texts for the current settings, entry 1 of every menu highlighted.
MenuTable BuildMenuTable(bool tooltipsOn, bool formNamesOn);
// Entries of a menu: its drop-down's height div 13. 0 outside 1..3.
int MenuEntryCount(int menu);
// The definition of entry j (1..6) of a menu; an empty one outside the table.
const MenuEntryDef& MenuEntry(int menu, int j);
bool IsMenuSeparator(int menu, int j);
// Rows y+13(j-1) to y+13j and columns x to x+w of the menu's drop-down: where entry j is drawn
// and hit, both ends included.
Rect MenuEntryRect(int menu, int j);
// The position (x, y) against the three titles (1..3) and the six entries of `menu` (4..9), the
// last matching winning; 0 for none, for a separator and for a place past the menu's entries.
int MenuHitAt(int menu, int x, int y);
// The menu whose screen region holds (x, y), or 0.
int MenuTitleAt(int x, int y);

}  // namespace zr
