// The menu bar of the working screen: the modal loop that runs while the pupil holds Alt or
// presses on a menu title, its titles, drop-downs and entries. The loop leaves its choice in
// the toolkit's pending command and carries out nothing itself.
#pragma once
#include <cstdint>
#include <vector>

#include "workscreen/menu_table.h"
#include "workscreen/tracker_context.h"

namespace zr {

struct WorkUi;

// The state of one run of the menu loop.
struct MenuLoop {
  MenuTable table;             // texts and highlight flags, rebuilt at every start
  int menu = 1;                // current menu 1..3
  int entry = 1;               // current entry of that menu
  bool open = false;           // a drop-down is shown
  bool done = false;           // the loop ends
  int lastHit = 0;             // the MenuHitTest value last followed
  bool following = false;      // a mouse press is being followed
  std::vector<uint8_t> saved;  // the screen under the open drop-down
  int savedX = 0, savedY = 0;  // where it goes back
};

// Redraws the three title strips: 0 all normal, k (1..3) title k selected. Hides the pointer
// while drawing and shows it after.
void DrawMenuTitles(WorkUi& ui, int selected);
// Draws the current menu's drop-down over the screen it saves, and marks it open. Nothing when
// one is open already.
void OpenDropDown(WorkUi& ui, MenuLoop& loop);
// Puts back the screen under an open drop-down; then entry 1 becomes the current menu's current
// and highlighted entry, for the next opening.
void CloseDropDown(WorkUi& ui, MenuLoop& loop);
// Redraws the current entry of the open drop-down as its flag says; nothing when none is open.
void DrawMenuEntry(WorkUi& ui, const MenuLoop& loop);
// MenuHitAt for the current menu at the pointer's position.
int MenuHitTest(WorkUi& ui, const MenuLoop& loop);
// The menu loop. Starts with the menu whose title is under a pressed pointer, else with Info;
// leaves the choice in ui.work.pendingCommand (a command, or None) and the tooltips held,
// but after a press in the Config menu that ended outside it.
void RunMenuBar(WorkUi& ui, const TrackerContext& context);

}  // namespace zr
