// The state of the screen toolkit shared by both programs, and the aggregate its operations take:
// the platform services plus that state.
#pragma once
#include "platform/platform.h"
#include "toolkit/cursor_shapes.h"
#include "toolkit/pictures.h"

namespace zr {

// Mouse state as this module believes it to be.
struct MouseState {
  bool visible = false;  // the pointer is shown (guards the driver's show and hide)
  bool present = false;  // a driver answered the reset
  uint16_t buttons = 0;  // buttons the driver reported
};

struct ToolkitState {
  MouseState mouse;     // see MouseState
  CursorShapes shapes;  // the thirteen pointer shapes
  Pictures pictures;    // the balance pictures of the message box, built at start-up
  // The region whose pointer shape a tracker above the kit set last; 0 = set it again. A closed
  // box clears it, for the pointer may now stand over something else.
  uint8_t trackedRegion = 0;
};

// What every toolkit operation works on.
struct Ui {
  explicit Ui(Platform& p) : platform(p), g(p.graphics) {}
  Platform& platform;    // services of the program
  Graphics& g;           // = platform.graphics
  ToolkitState toolkit;  // see ToolkitState
};

// Makes the tracker above the kit set the pointer shape again at its next call.
inline void ForceRegionRefresh(Ui& ui) {
  ui.toolkit.trackedRegion = 0;
}

}  // namespace zr
