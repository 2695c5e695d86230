// The state of the screen toolkit shared by both programs, and the aggregate its operations take:
// the platform services plus that state.
#pragma once
#include "platform/platform.h"
#include "toolkit/cursor_shapes.h"
#include "toolkit/pictures.h"
#include "workscreen/command.h"
#include "workscreen/regions.h"
#include "workscreen/sprites.h"

namespace zr {

// Mouse state as this module believes it to be.
struct MouseState {
  bool visible = false;  // the pointer is shown (guards the driver's show and hide)
  bool present = false;  // a driver answered the reset
  uint16_t buttons = 0;  // buttons the driver reported
};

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

struct ToolkitState {
  MouseState mouse;               // see MouseState
  CursorShapes shapes;            // the thirteen pointer shapes
  Pictures pictures;              // tool-button icons and balance pictures, built at start-up
  ToolButtonRecords toolButtons;  // the eight tool buttons of the title band
  SpriteState sprites;            // taquets, crosses and lines with their saved backgrounds
  RegionTable regions;            // the numbered screen regions of the working screen
  uint8_t trackedRegion = 0;      // region whose pointer shape was set last; 0 = set it again
  int16_t pointerX = 0;           // pointer position read by the region tracker's last call
  int16_t pointerY = 0;
  TooltipState tooltips;  // see TooltipState
  // Left by the menu bar (or F1) for the exercise loop, which carries it out and clears it.
  Command pendingCommand = Command::None;
};

// What every toolkit operation works on.
struct Ui {
  explicit Ui(Platform& p) : platform(p), g(p.graphics) {}
  Platform& platform;    // services of the program
  Graphics& g;           // = platform.graphics
  ToolkitState toolkit;  // see ToolkitState
};

}  // namespace zr
