// The state of the screen toolkit shared by both programs, and the aggregate its operations take:
// the platform services plus that state.
#pragma once
#include "platform/platform.h"
#include "toolkit/cursor_shapes.h"
#include "toolkit/pictures.h"
#include "toolkit/regions.h"
#include "toolkit/sprites.h"

namespace zr {

// Mouse state as this module believes it to be.
struct MouseState {
  bool visible = false;  // the pointer is shown (guards the driver's show and hide)
  bool present = false;  // a driver answered the reset
  uint16_t buttons = 0;  // buttons the driver reported
};

struct ToolkitState {
  MouseState mouse;               // see MouseState
  CursorShapes shapes;            // the thirteen pointer shapes
  Pictures pictures;              // tool-button icons and balance pictures, built at start-up
  ToolButtonRecords toolButtons;  // the eight tool buttons of the title band
  SpriteState sprites;            // taquets, crosses and lines with their saved backgrounds
  RegionTable regions;            // the numbered screen regions of the working screen
  uint8_t trackedRegion = 0;      // region whose pointer shape was set last; 0 = set it again
};

// What every toolkit operation works on.
struct Ui {
  explicit Ui(Platform& p) : platform(p), g(p.graphics) {}
  Platform& platform;    // services of the program
  Graphics& g;           // = platform.graphics
  ToolkitState toolkit;  // see ToolkitState
};

}  // namespace zr
