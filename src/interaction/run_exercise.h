// The event loop of one exercise: the region under the pointer or the key waiting, dispatched to
// the pupil's operations, until the check ends the exercise or the session is to end.
#pragma once
#include "interaction/planovia.h"
#include "workscreen/tracker_context.h"

namespace zr {

void RunExercise(Planovia& p);
// Reads one key and carries out its action.
void HandleKey(Planovia& p);
// Carries out and clears the command the menus or F1 left.
void RunPendingCommand(Planovia& p);
// What the region tracker and the menus need to know of the exercise under way.
TrackerContext TrackerContextOf(const Planovia& p);

}  // namespace zr
