// The state of one PLANOVIA session under way besides its scoring (ScoringState): who works, the
// display of the moment, and how the session ends. The launch settings are SessionSettings.
#pragma once
#include <cstdint>
#include <string>

#include "scoring/exercise_journal.h"
#include "scoring/scoring_state.h"

namespace zr {

struct SessionState {
  bool endOfSession = false;     // the session loop ends after the current exercise
  bool farewellPicture = false;  // left through the window box: the title picture ends the run
  std::string pupilName;         // from the start dialog
  bool scoringShown = true;      // false when the rigour is 0: no note is shown
  bool linesOn = true;           // correspondence lines shown now
  ExerciseJournal journal;       // the exercises of the session, for the journal file
};

}  // namespace zr
