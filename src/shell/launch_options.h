// The launch options of PLANOVIA that run in text mode before graphics: the help pages (?), the
// configuration dialog (#), the drawing viewer (@), and option 0 that leaves PLANOVIA.CFG unread.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "exercise/records.h"
#include "platform/platform.h"
#include "session/session_settings.h"

namespace zr {

// What the start-up does after the launch option.
enum class LaunchNext : uint8_t {
  Start,        // goes on starting as usual
  StartViewer,  // goes on as a session of the drawing viewer: pupil "essai", level 2
  Exit,         // ends the program with `exitStatus`; the text screens have said why
};

struct LaunchAction {
  LaunchNext next = LaunchNext::Start;
  int exitStatus = 0;            // Exit: the program's exit code
  std::string drawing;           // StartViewer: the file chosen, e.g. "F1.PLV"
  uint8_t orientationIndex = 0;  // StartViewer: 0..23, for every exercise of the session
  uint8_t arrangement = 1;       // StartViewer: 1..4, for every exercise of the session
};

inline LaunchAction GoOnStarting() {
  return LaunchAction{};
}

inline LaunchAction ExitWith(int status) {
  LaunchAction a;
  a.next = LaunchNext::Exit;
  a.exitStatus = status;
  return a;
}

// Reads the launch parameter (ParseCommandLine) and runs what it asks for on the platform's text
// console, with the files of `folder`. For @ it also sets the exercise to load first, the
// orientation and arrangement (`exercise`), `settings.orientationGiven` and
// `settings.viewerDrawing`; for 0 and after a reset it sets `settings.configurationIgnored`.
LaunchAction RunLaunchOption(Platform& platform, SessionSettings& settings, Exercise& exercise,
                             const std::string& folder, const std::vector<std::string>& parameters);

}  // namespace zr
