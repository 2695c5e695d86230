// The seven levels: how the outcome of each exercise moves the counters, the streaks and the
// level, and which of the nine level messages tell the pupil.
#pragma once
#include <array>
#include <cstdint>

#include "scoring/scoring_state.h"

namespace zr {

// The messages of the "Changement de niveau" box.
enum class LevelMessage : uint8_t {
  FirstFaultless,      // one exact first try: another one is needed
  LevelUp,             // two in a row: the next level
  SecondTry,           // exact, but at the second try
  FirstFailure,        // one failed exercise
  LevelDown,           // two failed in a row: the level below
  LevelOne,            // two failed in a row at level 1
  LevelFiveMastered,   // level 5 passed: the puzzle levels follow
  PuzzleLevels,        // levels 6 and 7 are not scored
  LevelSevenMastered,  // the highest level passed
};

inline constexpr int kLevelMessageKinds = 9;

// The messages one exercise gives, in the order they are shown.
struct LevelMessages {
  std::array<LevelMessage, 2> kinds{};  // [0..count-1]
  int count = 0;                        // 0, 1 or 2
};

// The result of an exercise from the drawing check's count of failed checks: 0 exact at the
// first try, 1 at the second, 2 (or more) failed twice.
ExerciseResult ExerciseResultOf(int attempts);

// Starts the levels and counters at `level` (1..7; outside, the nearest): the current, start,
// arrival and maximum levels, the three outcome counters and both streaks.
void StartLevels(ScoringState& s, int level);

// Applies one exercise's result: counters, perspective penalty (a success at levels 3..5 when the
// perspective window was opened), streaks, drop step, level, maximum level, the final-write flag
// on the move from 5 to 6, and the arrival level. Returns the messages to show.
LevelMessages ApplyExerciseResult(ScoringState& s, ExerciseResult result, bool perspectiveOpened);

}  // namespace zr
