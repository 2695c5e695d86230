// The logo screen of the program's opening and closing: the emblem with the program's name.
#pragma once

namespace zr {

struct Ui;

// Clears the screen to index 0 and draws, on a light grey bevelled panel of 300 × 300 at
// (170, 90), the emblem (a small part in three views with its correspondence lines) and the
// names. A key waiting before a stage is read: Esc leaves the remaining stages out, other keys
// are dropped. Drawn in the normal palette (index 0 black, 15 white), usually while every colour
// is black, before a fade-in. The pointer must be hidden; the painter state comes back.
void DrawLogoScreen(Ui& ui);

}  // namespace zr
