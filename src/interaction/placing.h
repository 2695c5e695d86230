// Selecting, turning and placing entity cards: the quarter turn, the paste through the target
// view's digit, the drag to a view, the special placement, and the form-names switch.
#pragma once
#include "interaction/planovia.h"
#include "toolkit/input.h"

namespace zr {

// The view shown in quadrant q (5..8) for the arrangement: 1 front, 2 profile, 3 plan, 4 none.
int ViewInQuadrant(int arrangement, int quadrant);

// Quarter turn of the card in the preparation box, from level 4 on.
void RotateGroup(Planovia& p, int group);
// The C key: the target digits, then the paste at the chosen view's cross.
void PasteByViewNumber(Planovia& p);
// A left press in the preparation box: the card follows the pointer to a view (CTRL held: the
// special placement, where the card goes where it is dropped).
void PickUpAndDrag(Planovia& p, bool special);
// The common paste: refused with a beep when the view has no room for the card.
bool PasteGroup(Planovia& p, int group, int view, int u, int v);
// Command 6 of the Config menu.
void ToggleFormNames(Planovia& p);

}  // namespace zr
