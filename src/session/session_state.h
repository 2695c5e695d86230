// The state of one PLANOVIA session: who works, on which series and level, with which settings,
// and the counters the grade is computed from.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "session/scoring/scoring_state.h"

namespace zr {

struct SessionState {
  bool endOfSession = false;     // the session loop ends after the current exercise
  bool farewellPicture = false;  // left through the window box: the title picture ends the run
  bool seriesForced = false;     // the series letter came from the command line
  char launchOption = ' ';       // first character of the launch parameter, upper case
  char series = ' ';             // 'F', 'M' or 'D'; blank before the start dialog
  std::string pupilName;         // from the start dialog
  std::string resultsFileName;   // the pupil's results file
  std::string resultsDirectory = ".\\";  // prefix of results files, as the system writes it
  bool orientationGiven = false;  // orientation and arrangement chosen beforehand (drawing viewer)
  int8_t currentLevel = 1;        // working level 1..7
  int8_t announcedLevel = 0;      // level whose description was shown last; 0 forces it
  bool scoringShown = true;       // false when the rigour is 0
  uint8_t timeLimitMinutes = 0;   // 0 = no limit
  uint8_t exerciseLimit = 0;      // 0 = no limit
  uint8_t rigour = 5;             // grading rigour 0..9
  RigourCoefficients coefficients;  // from the rigour
  bool linesOn = true;              // correspondence lines shown now
  bool linesDefault = true;         // correspondence lines at the start of every exercise
  bool tooltipsOn = true;           // tooltips enabled
  bool formNamesOn = true;          // names of forms shown in the entity grid
  uint8_t pendingCommand = 0;       // command left for the exercise loop by the menus or F1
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
