// The modal perspective window: a framed box in the middle of the screen that shows the part in
// isometric perspective, one aspect after the other, until the pupil leaves it.
#pragma once
#include <cstdint>
#include <string_view>

#include "exercise/help_picture.h"
#include "workscreen/work_ui.h"

namespace zr {

// The size the exercise loop opens the window with, and its title colour.
inline constexpr int kPerspectiveWindowWidth = 300;
inline constexpr int kPerspectiveWindowHeight = 300;
inline constexpr int kPerspectiveTitleColour = 3;

// Where a window of w × h pixels stands: centred on the screen, its drawing area inside.
struct PerspectiveWindowGeometry {
  int left = 0;  // the window spans left..left + width
  int top = 0;   // and top..top + height
  int width = 0;
  int height = 0;
  int areaX = 0;  // the drawing area spans areaX..areaX + areaWidth
  int areaY = 0;  // and areaY..areaY + areaHeight
  int areaWidth = 0;
  int areaHeight = 0;
};
PerspectiveWindowGeometry PerspectiveWindowGeometryOf(int w, int h);

// Counts the opening, shows the perspective tool button pressed, saves the screen under the
// window, draws it and the next aspect. Then, until the pupil leaves: "P" or "p", or a click
// strictly inside the drawing area, draws the next aspect; any other key (read and dropped) or a
// click elsewhere closes the window. Closing waits for the buttons to be released, shows the tool
// button raised, puts the saved screen back and makes the region tracker set the pointer shape
// again. The pointer is visible on return and the painter state is the one found on entry.
void PerspectiveWindow(WorkUi& ui, PerspectiveSets& sets, uint8_t& perspectiveView,
                       PerspectiveCounters& counters, std::string_view title, int titleColour,
                       int w, int h);

}  // namespace zr
