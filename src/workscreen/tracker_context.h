// What the region tracker, the tooltips and the menu bar need to know of the exercise under way.
#pragma once

namespace zr {

// Filled by the exercise loop from its own state at every call.
struct TrackerContext {
  int arrangement = 1;       // which view each quadrant shows, 1..4
  int level = 1;             // the working level: the preparation box turns cards from level 4 on
  bool dragging = false;     // a drag is under way: the pointer keeps the drag's shape
  bool menusLocked = false;  // the correction is shown: Alt does not open the menus
  bool formNamesOn = true;   // the form names are shown: the Config menu marks "Nom formes"
};

}  // namespace zr
