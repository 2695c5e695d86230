// The content checker's tests of one exercise file and of the shared data files, each returning
// the problems it found as sentences (empty when all is well).
#pragma once
#include <string>
#include <vector>

#include "exercise/records.h"

namespace zr::tools {

using Problems = std::vector<std::string>;

// Checks on the file as written: stroke counts and bounds, duplicates, groups, reference points
// and forms (every section can become the front view, so every section's forms must be decoyable).
Problems CheckSections(const std::string& text, const DecoyTable& decoys);

// In all 24 orientations and 4 arrangements: the three views correspond (front and side share the
// vertical extent, front and plan the horizontal one, the side's width is the plan's height).
Problems CheckCorrespondence(const std::string& text);

// At every level, for seeds 1..seedCount in every orientation and arrangement: the puzzle takes
// every group it asks for, and putting back each proposed group of the exercise, turned back, at
// its reference point gives the solution exactly. worstRows receives the most rows used.
Problems CheckPuzzles(const std::string& text, const DecoyTable& decoys, int seedCount,
                      int& worstRows);

// Both perspective sets: non-empty, read in full by the program's item count, radii 4..90, and in
// each of the three turns inside the window (-130..128 across, -110..128 down).
Problems CheckPerspectives(const std::string& text);

// What a view shows a reader: no two parallel strokes of two features closer than 4 pixels, of a
// tapped hole closer than 3, of any other feature closer than 2, unless they are one line, no
// hidden stroke drawn over a visible one, no stroke shorter than 2 pixels. Centre lines are left
// out of those (they cross the outline by convention) but stop within 6 pixels past it.
Problems CheckLegibility(const std::string& text);

// What one exercise asks of a pupil, counted over its six views: strokes, hidden strokes, and
// features (the groups past the stock's three).
struct ExerciseMeasure {
  int strokes = 0, hidden = 0, features = 0;
};
ExerciseMeasure MeasureExercise(const std::string& text);

// The series grow harder from F to M to D: for each measure, the mean of the F exercises below
// that of the M ones, below that of the D ones. A series without exercises is left out.
// `series` holds each exercise's letter with its measure.
Problems CheckSeriesMeans(const std::vector<std::pair<char, ExerciseMeasure>>& series);

// The decoy file: shapes of eleven words, forms 1..46, enlargements that stay within +-90.
Problems CheckDecoys(const DecoyTable& decoys);

// The appreciation texts: 81 lines ended by CR LF, at most 60 characters after the three dropped.
Problems CheckAppreciations(const std::string& bytes);

// The title picture's header: 640 x 480, 4 planes of 1 bit, 80 bytes a line, run-length encoded.
Problems CheckTitlePicture(const std::string& bytes);

}  // namespace zr::tools
