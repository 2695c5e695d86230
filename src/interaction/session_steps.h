// What the exercise loop asks of the session around it: the grade and its results file, the
// outcome of an exercise, the quit question, the boxes and guides of the menus, the perspective
// window. Each wraps the session, guide or perspective operation with the program's state.
#pragma once
#include "interaction/planovia.h"
#include "workscreen/command.h"

namespace zr {

// Recomputes the grade and rewrites the pupil's results file.
void UpdateSessionGrade(Planovia& p);
// Hands the exercise's outcome (0 exact at the first try, 1 at the second, 2 failed twice) to the
// journal and to the level progression, which resets `attempts`.
void RecordOutcome(Planovia& p, int attempts);
// "Voulez-vous vraiment quitter le programme ?": true when the pupil confirms.
bool ConfirmQuitting(Planovia& p);
// The boxes and guides the menus and F1 leave as pending commands (inside a clock pause).
void RunInformationCommand(Planovia& p, Command command);
// The perspective window over the exercise's sets, counted for the grade.
void OpenPerspective(Planovia& p);

}  // namespace zr
