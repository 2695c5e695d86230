// Taking pastes back: the last one, one chosen on the drawing, or all of them after a question.
#pragma once
#include "interaction/planovia.h"
#include "toolkit/input.h"

namespace zr {

void UndoLast(Planovia& p, StartedFrom from);
void UndoEarlier(Planovia& p, StartedFrom from);
void EraseAll(Planovia& p, StartedFrom from);

// The pupil's paste under the pointer (screen x, y) in the view of quadrant `quadrant`: its group,
// or 255 when none; 254 when the pointer is outside the drawing area.
int PickPaste(const Planovia& p, int x, int y, int& pickedView);

}  // namespace zr
