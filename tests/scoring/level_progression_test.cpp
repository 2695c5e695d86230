// Level progression as a table of exercise sequences: the level, the counters and the messages.
#include "scoring/level_progression.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zr {
namespace {

using M = LevelMessage;

// The names are indexed by the value of the enumerator, so their order must follow LevelMessage;
// an enumerator added or moved there needs the same change here.
const char* NameOf(LevelMessage m) {
  static const char* const kNames[] = {"first-faultless", "level-up",      "second-try",
                                       "first-failure",   "level-down",    "level-one",
                                       "level-five",      "puzzle-levels", "level-seven"};
  return kNames[static_cast<int>(m)];
}

// Runs the events of `sequence` ("E1", "E2", "F", and "P" before an event for a perspective
// opened) from `start`; returns the messages shown, one name per message.
std::string Play(ScoringState& s, int start, const std::string& sequence) {
  // Sets the start level on the state passed in, so a test may play several sequences on one
  // state, as the one on the last write does.
  StartLevels(s, start);
  std::istringstream in(sequence);
  std::string event, shown;
  while (in >> event) {
    const bool perspective = event[0] == 'P';
    // Without the prefix "PE1" becomes "E1" and is compared like a plain event.
    if (perspective) event.erase(0, 1);
    const ExerciseResult r = event == "E1"   ? ExerciseResult::ExactFirstTry
                             : event == "E2" ? ExerciseResult::ExactSecondTry
                                             : ExerciseResult::FailedTwice;
    const LevelMessages m = ApplyExerciseResult(s, r, perspective);
    // One exercise can show several messages: the move from 5 to 6 gives "level-five
    // puzzle-levels".
    for (int i = 0; i < m.count; ++i) {
      if (!shown.empty()) shown += " ";
      shown += NameOf(m.kinds[static_cast<std::size_t>(i)]);
    }
    // A silent exercise leaves a dash, so that its place in the sequence is checked too: at level
    // 7 "E1 E1" gives "- level-seven".
    if (m.count == 0) shown += shown.empty() ? "-" : " -";
  }
  return shown;
}

// Two first-try successes in a row raise the level and two failures in a row lower it, but not
// below 1. Another result in between breaks the run: "E1 E2 E1" at 2 stays at 2. From 6, two
// failures lead down in the rows with two successes before them, but not in those with one.
TEST(LevelProgression, TableOfSequences) {
  struct Case {
    int start;
    const char* events;
    const char* messages;  // "-" for an exercise that shows nothing
    // The maximum never falls with the level: "F F" from 3 ends at level 2 with maximum 3. It can
    // also pass the level, since mastering 7 gives 8 while the level stays 7.
    int level, maxLevel, arrival;
    int first, second, failed;
  } cases[] = {
      {1, "E1 E1", "first-faultless level-up", 2, 2, 2, 2, 0, 0},
      {2, "E1 E2 E1", "first-faultless second-try first-faultless", 2, 2, 2, 2, 1, 0},
      {3, "F E1 F", "first-failure first-faultless first-failure", 3, 3, 3, 1, 0, 2},
      {1, "F F", "first-failure level-one", 1, 1, 1, 0, 0, 2},
      {3, "F F", "first-failure level-down", 2, 3, 2, 0, 0, 2},
      {4, "E1 E1 F F", "first-faultless level-up first-failure level-down", 4, 5, 4, 2, 0, 2},
      {5, "E1 E1", "first-faultless level-five puzzle-levels", 6, 6, 6, 2, 0, 0},
      {5, "E1 E1 F F", "first-faultless level-five puzzle-levels first-failure level-down", 5, 6, 5,
       2, 0, 2},
      {6, "E1 F F", "first-faultless first-failure -", 6, 6, 6, 1, 0, 2},
      {6, "E1 F F F F", "first-faultless first-failure - first-failure -", 6, 6, 6, 1, 0, 4},
      {6, "E1 E2 F F", "first-faultless second-try first-failure level-down", 5, 6, 5, 1, 1, 2},
      {6, "E1 E1", "first-faultless puzzle-levels", 7, 7, 7, 2, 0, 0},
      {7, "E1", "-", 7, 7, 7, 1, 0, 0},
      {7, "E1 E1", "- level-seven", 7, 8, 7, 2, 0, 0},
      {7, "E1 E1 E1 E1", "- level-seven - level-seven", 7, 8, 7, 4, 0, 0},
      {2, "E1 F E1", "first-faultless first-failure first-faultless", 2, 2, 2, 2, 0, 1},
      {2, "F E2 F", "first-failure second-try first-failure", 2, 2, 2, 0, 1, 2},
      {1, "E1 E1 E1 E1 E1 E1 E1 E1",
       "first-faultless level-up first-faultless level-up first-faultless level-up "
       "first-faultless level-up",
       5, 5, 5, 8, 0, 0},
  };
  for (const Case& c : cases) {
    // A new state for each row, so the counters compared below belong to that row alone.
    ScoringState s;
    const std::string what = std::to_string(c.start) + ": " + c.events;
    EXPECT_EQ(Play(s, c.start, c.events), c.messages) << what;
    EXPECT_EQ(int{s.currentLevel}, c.level) << what;
    EXPECT_EQ(s.record.maxLevel, c.maxLevel) << what;
    EXPECT_EQ(s.record.arrivalLevel, c.arrival) << what;
    EXPECT_EQ(s.record.startLevel, c.start) << what;
    EXPECT_EQ(s.record.firstTrySuccesses, c.first) << what;
    EXPECT_EQ(s.record.secondTrySuccesses, c.second) << what;
    EXPECT_EQ(s.record.failures, c.failed) << what;
  }
}

// This flag lets the grade update write once more after the move to 6, before the file is frozen.
// Without it the exercise that made the move would be absent from the file.
TEST(LevelProgression, TheMoveToSixAsksForOneLastWrite) {
  ScoringState s;
  Play(s, 5, "E1");
  // One success at 5 does not yet change the level, so no last write is asked for.
  EXPECT_FALSE(s.file.finalWritePending);
  Play(s, 5, "E1 E1");
  EXPECT_TRUE(s.file.finalWritePending);
  ScoringState t;
  Play(t, 4, "E1 E1");
  // The move from 4 to 5 stays within the scored levels, where the file is rewritten as usual.
  EXPECT_FALSE(t.file.finalWritePending);
}

// A penalty needs both a success and an exercise done at level 3, 4 or 5. In "PE1 PE1" from 3 both
// exercises are done at level 3, although the second leads to 4, so both count.
TEST(LevelProgression, PerspectivePenaltiesOnlyForSuccessesAtThreeToFive) {
  struct Case {
    int start;
    const char* events;
    int penalties;
  } cases[] = {
      {3, "PE1", 1},
      {4, "PE2", 1},
      {5, "PE1", 1},
      {3, "PF", 0},
      {1, "PE1", 0},
      {2, "PE2", 0},
      {6, "PE1", 0},
      {7, "PE2", 0},
      {3, "E1", 0},
      {2, "E1 PE1", 0},  // the level of the exercise counts, not the one it
                         // leads to
      {3, "PE1 PE1", 2},
  };
  for (const Case& c : cases) {
    ScoringState s;
    Play(s, c.start, c.events);
    EXPECT_EQ(int{s.perspectivePenalties}, c.penalties) << c.start << ": " << c.events;
  }
}

// The argument counts the failed checks: none is a first-try success, one a second-try success,
// and from two on the exercise is failed, however large the count.
TEST(LevelProgression, ResultOfTheCheckCount) {
  EXPECT_EQ(ExerciseResultOf(0), ExerciseResult::ExactFirstTry);
  EXPECT_EQ(ExerciseResultOf(1), ExerciseResult::ExactSecondTry);
  EXPECT_EQ(ExerciseResultOf(2), ExerciseResult::FailedTwice);
  EXPECT_EQ(ExerciseResultOf(9), ExerciseResult::FailedTwice);
}

}  // namespace
}  // namespace zr
