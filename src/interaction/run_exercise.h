// The run of one exercise on the working screen.
#pragma once
#include "interaction/planovia.h"

namespace zr {

// Runs the exercise until it is done or the session ends. For now the pupil
// looks at the exercise: Enter (or the Suite key PgDn) goes on to the next one,
// Esc or closing the window ends the session; the pupil's operations come with
// the exercise loop.
void RunExercise(Planovia& p);

}  // namespace zr
