// The launch settings of a PLANOVIA session: the launch option, the series, the grading rigour,
// the limits and the display switches, from the command line and PLANOVIA.CFG.
#pragma once
#include <cstdint>
#include <string>

namespace zr {

struct SessionSettings {
  char launchOption = ' ';        // first character of the launch parameter, upper case
  bool seriesForced = false;      // the series letter came from the command line
  char series = ' ';              // 'F', 'M' or 'D'; blank before the start dialog
  uint8_t rigour = 5;             // grading rigour 0..9
  uint8_t timeLimitMinutes = 0;   // 0 = no limit
  uint8_t exerciseLimit = 0;      // 0 = no limit
  bool linesDefault = true;       // correspondence lines at the start of every exercise
  bool tooltipsOn = true;         // tooltips enabled
  bool formNamesOn = true;        // names of forms shown in the entity grid
  bool orientationGiven = false;  // orientation and arrangement chosen beforehand (drawing viewer)
  std::string viewerDrawing;      // the file chosen in the drawing viewer; empty otherwise
  bool configurationIgnored = false;  // PLANOVIA.CFG is not read (option 0, or just reset)
  std::string resultsDirectory;       // folder of the results files; empty = the current folder
};

}  // namespace zr
