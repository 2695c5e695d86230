// Small steps that many operations of the pupil share: the settings the grid reads and waiting
// for the end of an action.
#pragma once
#include "interaction/planovia.h"
#include "render/render_state.h"
#include "toolkit/input.h"

namespace zr {

WorkSettings SettingsOf(const Planovia& p);
// An action started from the keyboard ends by discarding keys, one started with the mouse by
// waiting for its buttons to be released.
void WaitEndOfAction(Planovia& p, StartedFrom from);

}  // namespace zr
