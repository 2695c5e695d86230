// The state of PLANOVIA's working screen and the aggregate its furniture works on: the kit's
// aggregate plus that state.
#pragma once
#include <cstdint>

#include "toolkit/ui.h"
#include "workscreen/command.h"
#include "workscreen/regions.h"
#include "workscreen/sprites.h"
#include "workscreen/tool_buttons.h"

namespace zr {

// The tooltips and their rest timer.
struct TooltipState {
  // Tooltips are active. NOTE: this is the session's tooltip setting (configuration and the
  // Config menu), kept here because the tracker switches it off while it suspends the tooltips;
  // the program sets it at start-up, together with `saved`.
  bool on = true;
  bool saved = true;  // suspended while they were on; the Config menu shows its mark from this
  int16_t restX = 0;  // pointer position at its last movement
  int16_t restY = 0;
  int16_t restStamp = 0;  // time of that movement within its minute, in hundredths (0..5999)
};

struct WorkScreenState {
  ToolIcons icons;                // the tool-button icons, built at start-up
  ToolButtonRecords toolButtons;  // the eight tool buttons of the title band
  SpriteState sprites;            // taquets, crosses and lines with their saved backgrounds
  RegionTable regions;            // the numbered screen regions of the working screen
  int16_t pointerX = 0;           // pointer position read by the region tracker's last call
  int16_t pointerY = 0;
  TooltipState tooltips;  // see TooltipState
  // Left by the menu bar (or F1) for the exercise loop, which carries it out and clears it.
  Command pendingCommand = Command::None;
  // The menu loop or the level window ran: no tooltip waits until the exercise loop has taken up
  // the pending command (a release outside the Config menu lets them wait again at once).
  bool tooltipsHeld = false;
};

// What every operation of the working screen works on; the kit's operations take it as a Ui.
struct WorkUi : Ui {
  explicit WorkUi(Platform& p) : Ui(p) {}
  WorkScreenState work;  // see WorkScreenState
};

}  // namespace zr
