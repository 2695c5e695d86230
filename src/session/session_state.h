// The state of one PLANOVIA session under way: who works, at which level, and the counters the
// grade is computed from. The launch settings are SessionSettings.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "session/scoring/scoring_state.h"

namespace zr {

struct SessionState {
  bool endOfSession = false;        // the session loop ends after the current exercise
  bool farewellPicture = false;     // left through the window box: the title picture ends the run
  std::string pupilName;            // from the start dialog
  std::string resultsFileName;      // the pupil's results file
  int8_t currentLevel = 1;          // working level 1..7
  int8_t announcedLevel = 0;        // level whose description was shown last; 0 forces it
  bool scoringShown = true;         // false when the rigour is 0
  RigourCoefficients coefficients;  // from the rigour
  bool linesOn = true;              // correspondence lines shown now
  int firstTrySuccesses = 0;        // exercises exact at the first try
  int secondTrySuccesses = 0;       // exercises exact at the second try
  int failures = 0;                 // exercises failed twice
  int perspectiveCalls = 0;         // times the perspective window was opened
  int perspectivePenalties = 0;     // of those, the ones that count against the grade
  int8_t startLevel = 1;            // level the session started at
  int8_t arrivalLevel = 1;          // level reached now
  int8_t maximumLevel = 1;          // highest level reached
  int exercisesDone = 0;            // exercises ended in this session
};

}  // namespace zr
