// The spine of the exercise program: start-up, the loop over exercises, and the
// end.
#pragma once
#include <string>
#include <vector>

#include "interaction/planovia.h"

namespace zr {

// Runs a whole session; the exit code of the program.
int RunPlanovia(Planovia& p, const std::vector<std::string>& parameters);

// Everything up to the first exercise. False when the session cannot run (no
// exercise of the series): the pupil has been told, and the program ends.
bool StartSession(Planovia& p, const std::vector<std::string>& parameters);

// The per-exercise state back to its start values, before every exercise.
void ResetExerciseState(Planovia& p);

// The closing screen and graphics shutdown.
void EndProgram(Planovia& p);

}  // namespace zr
