// The "Changement de niveau" box with its nine messages, and the recording of an exercise's
// result that shows them.
#pragma once
#include <cstdint>

#include "scoring/level_progression.h"
#include "toolkit/box_frame.h"

namespace zr {

struct Ui;

// The lines and the colour of a message.
MessageLines LevelMessageLines(LevelMessage kind);
int LevelMessageColour(LevelMessage kind);

// The box of a message, centred on the screen, until the pupil closes it.
void ShowLevelMessage(Ui& ui, LevelMessage kind);

// The drawing check's end of an exercise: `attempts` (0, 1, 2) read as the result, the counters
// and levels moved, the messages shown one after the other, `attempts` back to 0. The grade
// update follows (the caller's).
void RecordExerciseResult(Ui& ui, ScoringState& s, uint8_t& attempts, bool perspectiveOpened);

}  // namespace zr
