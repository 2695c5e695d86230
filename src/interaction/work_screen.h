// The working screen: its fixed parts, drawn once a session, and the drawing of
// each exercise.
#pragma once
#include "interaction/planovia.h"

namespace zr {

// The fixed parts of the working screen: frame and title band, window box,
// notice, menu bar, drawing area, grooves, tool buttons, preparation box.
void DrawWorkScreen(Planovia& p);

// Loads and prepares the next exercise and draws it: level and series labels,
// views, grid, taquets, crosses and lines. False when the exercise file cannot
// be read (the program ends with its error), or when the catalogue has no
// exercise.
bool SetUpExercise(Planovia& p);

// The text of the series label.
std::string SeriesLabel(char series);

}  // namespace zr
