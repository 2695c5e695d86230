// Small steps that many operations of the pupil share: the settings the grid reads, leaving
// "Mise au net", removing the taquets, and waiting for the end of an action.
#pragma once
#include "interaction/planovia.h"
#include "render/render_state.h"
#include "toolkit/input.h"

namespace zr {

WorkSettings SettingsOf(const Planovia& p);
// Most editing actions first leave "Mise au net" when it is on.
void LeaveFairCopy(Planovia& p, StartedFrom from);
void RemoveTaquets(Planovia& p);
// An action started from the keyboard ends by discarding keys, one started with the mouse by
// waiting for its buttons to be released.
void WaitEndOfAction(Planovia& p, StartedFrom from);

}  // namespace zr
