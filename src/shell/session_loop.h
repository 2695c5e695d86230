// The spine of the exercise program: start-up, the loop over exercises, and the end.
#pragma once
#include <string>
#include <vector>

#include "interaction/planovia.h"
#include "shell/launch_options.h"

namespace zr {

// Runs a whole session; the exit code of the program.
int RunPlanovia(Planovia& p, const std::vector<std::string>& parameters);

// RunPlanovia in two stages, for a program that shows the text screens before it opens its window:
// the launch option on the platform's console (what it chooses stays in p), then, unless it ends
// the program, the session from graphics on.
LaunchAction RunLaunchStage(Planovia& p, const std::vector<std::string>& parameters);
int RunSessionStage(Planovia& p);
// What the launch stage chose (settings, the viewer's drawing and views), from the Planovia of the
// text screens to the one of the window.
void CarryLaunchChoices(const Planovia& from, Planovia& to);

// Everything from graphics to the first exercise, once the launch option has been read. False
// when the session cannot run (no exercise of the series): the pupil has been told, and the
// program ends.
bool StartSession(Planovia& p);

// The parts of the start-up, in their order, for the tests that start a session part way.
// Graphics, pictures, pointer and the settings at their start values.
void StartScreen(Planovia& p);
// The colours of the working screens: entry 0 shows white, 15 black.
void SetWorkingPalette(Planovia& p);
// The configuration file unless a series was given at launch.
void ReadLaunchSettings(Planovia& p);
// The pupil chosen (name, series, level): the rigour applied, the clock started, the levels set,
// the results file created by the first grade update.
void StartScoring(Planovia& p, const std::string& pupilName, char series, int level);
// The tool buttons and the catalogue of the series; false, with a message, when it is empty.
bool PrepareCatalogue(Planovia& p);

// The per-exercise state back to its start values, before every exercise.
void ResetExerciseState(Planovia& p);

// The closing screen and graphics shutdown.
void EndProgram(Planovia& p);

}  // namespace zr
