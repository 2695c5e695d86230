// Level progression: two faultless exercises in a row go up a level, two failures in a row down.
#include "scoring/level_progression.h"

#include <algorithm>

#include "scoring/level_rules.h"

namespace zr {

namespace {

// Counters saturate rather than wrap: a wrapped count would turn a long session's grade around.
void CountOne(uint8_t& counter) {
  if (counter < 255) ++counter;
}

// A message beyond the array's two places is dropped, so count stays a valid number of entries.
void Say(LevelMessages& m, LevelMessage kind) {
  if (m.count < static_cast<int>(m.kinds.size()))
    m.kinds[static_cast<std::size_t>(m.count++)] = kind;
}

// Call it after currentLevel has changed. The maximum never falls here, so a later drop in level,
// or the 8 that marks level 7 as mastered, leaves it as it was.
void RaiseMaximum(ScoringState& s) {
  s.record.maxLevel = std::max<uint8_t>(s.record.maxLevel, static_cast<uint8_t>(s.currentLevel));
}

void Failed(ScoringState& s, LevelMessages& m) {
  s.faultlessStreak = 0;
  CountOne(s.record.failures);
  CountOne(s.failureStreak);
  if (s.failureStreak < 2) {
    Say(m, LevelMessage::FirstFailure);
    return;
  }
  // The message is chosen from the level before the drop. With a dropStep of 0 above level 1,
  // nothing is said and the level stays.
  if (s.currentLevel == 1)
    Say(m, LevelMessage::LevelOne);
  else if (s.dropStep == 1)
    Say(m, LevelMessage::LevelDown);
  s.currentLevel = static_cast<int8_t>(std::max(1, s.currentLevel - s.dropStep));
  s.failureStreak = 0;
}

// Goes by the current level, so it must run before a success moves it: the exercise that leads
// from 5 to 6 is still penalised as one of level 5.
void CountPerspective(ScoringState& s, bool perspectiveOpened) {
  if (perspectiveOpened && RulesOfLevel(s.currentLevel).perspectivePenalised)
    CountOne(s.perspectivePenalties);
}

void ExactAtSecondTry(ScoringState& s, bool perspectiveOpened, LevelMessages& m) {
  s.faultlessStreak = 0;
  CountOne(s.record.secondTrySuccesses);
  CountPerspective(s, perspectiveOpened);
  s.dropStep = 1;
  s.failureStreak = 0;
  Say(m, LevelMessage::SecondTry);
}

// Two exact first tries in a row complete a step, and the streak then restarts at 0, so each
// further step needs two more: four in a row from level 1 lead to level 3.
void ExactAtFirstTry(ScoringState& s, bool perspectiveOpened, LevelMessages& m) {
  CountOne(s.faultlessStreak);
  CountOne(s.record.firstTrySuccesses);
  CountPerspective(s, perspectiveOpened);
  s.dropStep = 1;
  s.failureStreak = 0;
  const bool second = s.faultlessStreak >= 2;
  switch (s.currentLevel) {
    case 5:
      if (!second) {
        Say(m, LevelMessage::FirstFaultless);
        break;
      }
      s.currentLevel = 6;
      RaiseMaximum(s);
      Say(m, LevelMessage::LevelFiveMastered);
      Say(m, LevelMessage::PuzzleLevels);
      s.faultlessStreak = 0;
      // Level 6 is not scored, so without this flag UpdateGrade would leave the file unwritten and
      // the success that ended level 5 would be missing from it.
      s.file.finalWritePending = true;
      break;
    case 6:
      // An exact first try here cancels the drop: two failures in a row then keep the pupil at
      // this level, until a second-try success sets dropStep back to 1.
      s.dropStep = 0;
      if (!second) {
        Say(m, LevelMessage::FirstFaultless);
        break;
      }
      s.currentLevel = 7;
      RaiseMaximum(s);
      Say(m, LevelMessage::PuzzleLevels);
      s.faultlessStreak = 0;
      break;
    case 7:
      s.dropStep = 0;
      if (!second) break;
      // 8 lies above the real levels and marks mastery; currentLevel stays at 7, and the arrival
      // level becomes 8 only in the grade update at the end of the session.
      s.record.maxLevel = 8;
      Say(m, LevelMessage::LevelSevenMastered);
      s.faultlessStreak = 0;
      break;
    default:  // 1 to 4
      if (!second) {
        Say(m, LevelMessage::FirstFaultless);
        break;
      }
      s.currentLevel = static_cast<int8_t>(s.currentLevel + 1);
      RaiseMaximum(s);
      Say(m, LevelMessage::LevelUp);
      s.faultlessStreak = 0;
      break;
  }
}

}  // namespace

ExerciseResult ExerciseResultOf(int attempts) {
  if (attempts <= 0) return ExerciseResult::ExactFirstTry;
  if (attempts == 1) return ExerciseResult::ExactSecondTry;
  return ExerciseResult::FailedTwice;
}

void StartLevels(ScoringState& s, int level) {
  s.currentLevel = static_cast<int8_t>(std::clamp(level, 1, kLevelCount));
  const auto start = static_cast<uint8_t>(s.currentLevel);
  s.record.startLevel = s.record.arrivalLevel = s.record.maxLevel = start;
  s.record.firstTrySuccesses = s.record.secondTrySuccesses = s.record.failures = 0;
  s.faultlessStreak = s.failureStreak = 0;
  // Even a start at level 6 or 7 can drop after two failures, as long as no exact first try has
  // set the step to 0.
  s.dropStep = 1;
}

LevelMessages ApplyExerciseResult(ScoringState& s, ExerciseResult result, bool perspectiveOpened) {
  LevelMessages m;
  switch (result) {
    case ExerciseResult::FailedTwice:
      Failed(s, m);
      break;
    case ExerciseResult::ExactSecondTry:
      ExactAtSecondTry(s, perspectiveOpened, m);
      break;
    case ExerciseResult::ExactFirstTry:
      ExactAtFirstTry(s, perspectiveOpened, m);
      break;
  }
  // Taken after the handlers, so it holds the level the next exercise will be given at, whether
  // raised, lowered or unchanged.
  s.record.arrivalLevel = static_cast<uint8_t>(s.currentLevel);
  return m;
}

}  // namespace zr
