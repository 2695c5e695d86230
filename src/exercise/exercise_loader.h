// Loading one exercise: the orientation, the perspective sets, the three solution views turned
// into the orientation and put in canonical form and order, and the pupil's copy of them.
#pragma once
#include <filesystem>
#include <string_view>

#include "exercise/data_file.h"
#include "exercise/orientations.h"
#include "exercise/records.h"
#include "platform/random.h"

namespace zr {

// Loads the exercise file at `path` (its name already resolved by the caller) into `ex`:
// ChooseOrientation, the perspective sections, the views of orientationCode turned by their
// digits, NormaliseLineEnds and SortView, then pupilDrawing = solution. On a file error the
// drawings are left as they were and the status carries the DOS error number.
DataFileStatus LoadExercise(Exercise& ex, const std::filesystem::path& path,
                            OrientationChoice choice, Random& rnd);

// The same from the file's text.
void LoadExerciseText(Exercise& ex, std::string_view text, OrientationChoice choice, Random& rnd);

}  // namespace zr
