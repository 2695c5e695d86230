// Loading one exercise into the solution and the pupil's drawing.
#include "exercise/exercise_loader.h"

#include "exercise/canonical_order.h"
#include "exercise/exercise_file.h"

namespace zr {

DataFileStatus LoadExercise(Exercise& ex, const std::filesystem::path& path,
                            OrientationChoice choice, Random& rnd) {
  DataFileText file = ReadDataFile(path);
  // A failed read returns before any random draw, so both the exercise and the generator's
  // sequence stay as they were.
  if (!file.status.ok()) return file.status;
  LoadExerciseText(ex, file.bytes, choice, rnd);
  return file.status;
}

void LoadExerciseText(Exercise& ex, std::string_view text, OrientationChoice choice, Random& rnd) {
  ChooseOrientation(ex, choice, rnd);
  ParsePerspectiveSections(text, ex.perspectiveData);
  for (int v = 1; v <= 3; ++v) {
    // The code holds a letter and a digit per view: with "F1G1O1", view 2 takes indices 2 and 3,
    // section G with digit 1.
    char letter = ex.orientationCode[static_cast<std::size_t>(2 * v - 2)];
    int digit = ex.orientationCode[static_cast<std::size_t>(2 * v - 1)] - '0';
    ParseViewSection(text, letter, ex.readBuffer);
    View& view = ex.solution.view(v);
    view = ex.readBuffer;
    TurnSectionView(view, digit);
  }
  NormaliseLineEnds(ex.solution);
  for (View& view : ex.solution.views) SortView(view);
  // Copied last, so the pupil's drawing starts in the same canonical form and order as the
  // solution.
  ex.pupilDrawing = ex.solution;
}

}  // namespace zr
