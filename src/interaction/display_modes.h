// The display switches of the working screen ("Mise au net", correspondence lines, tooltips), the
// common redraw of the drawing area, the pause, and the correction display after two failures.
#pragma once
#include <cstdint>

#include "interaction/planovia.h"
#include "toolkit/input.h"

namespace zr {

// Whether a redraw ends an action that may have left "Mise au net" without crosses on the screen:
// then they are not taken off before the views are drawn again.
enum class EndOfAction : uint8_t { No, Yes };
// Whether the drawing area is filled with `viewBackground` before the views are drawn.
enum class ClearArea : uint8_t { No, Yes };

// Draws the views again: the solution, or the pupil's drawing clipped to the drawing area; then,
// outside "Mise au net", the lines (when `linesOn`), the crosses and the taquets. The taquets
// must be off the screen on entry.
void RedrawViews(Planovia& p, bool showSolution, EndOfAction end, ClearArea clear);

// Switches "Mise au net" on or off; the correspondence lines are off afterwards, except when it
// leaves the fair copy a first failed check kept over the lines: they come back then.
void ToggleFairCopy(Planovia& p, bool showSolution, StartedFrom from);
// Leaves "Mise au net" when it is on: the first effect of most editing actions.
void LeaveFairCopy(Planovia& p, StartedFrom from);
// Switches the correspondence lines, leaving "Mise au net" first.
void ToggleLines(Planovia& p, StartedFrom from);
// Switches the tooltips; returns once the left button is up.
void ToggleTooltips(Planovia& p);

// Hides the drawing under a green panel until a key or a mouse button; the session clock does not
// count meanwhile.
void Pause(Planovia& p);

// After two failed checks: the pupil switches between the own drawing, the solution and the
// differences between them (D) until "Nouvel exercice" (or N).
void CorrectionDisplay(Planovia& p);
// Shows the solution on light cyan when `showingSolution`, otherwise on white the pupil's
// drawing, or its differences from the solution when `showingDifferences`; crosses, taquets and
// lines are taken off.
void ShowDrawing(Planovia& p);

}  // namespace zr
