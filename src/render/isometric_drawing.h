// The drawing of the perspective help: one aspect of the part in isometric perspective, and the
// elliptic arcs of its sets.
#pragma once
#include <cstdint>

#include "exercise/help_picture.h"
#include "workscreen/work_ui.h"

namespace zr {

// Draws, in the current colour and write mode, the arc whose arc item is item k of the set:
// chords of the isometric ellipse at absolute screen coordinates. An arc with no centre item
// before it or a radius of 0 or less draws nothing. Leaves the painter state as it found it.
void DrawPerspectiveArc(WorkUi& ui, const PerspectiveSet& set, int k);

// Clears the drawing area (x0, y0)–(x0 + w, y0 + h) and draws the aspect perspectiveView in its
// colour, centred on the screen's centre; then moves perspectiveView to the next aspect and turns
// the set shown. The strokes are clipped to the area. Hides the pointer while it draws and shows
// it afterwards; leaves the painter state as it found it.
void DrawPerspective(WorkUi& ui, PerspectiveSets& sets, uint8_t& perspectiveView, int x0, int y0,
                     int w, int h);

}  // namespace zr
