// The text-mode dialog of option # that writes PLANOVIA.CFG or deletes it.
#pragma once
#include <string>

#include "platform/backend.h"
#include "session/session_settings.h"
#include "shell/launch_options.h"

namespace zr {

// Asks, screen after screen, for the series, the rigour, the two limits and the three display
// switches, and after the summary is confirmed writes PLANOVIA.CFG in `folder` and ends the
// program (Exit 0, or the DOS error number when the file could not be written, said on the
// screen). Choosing R deletes the file instead and the start goes on with the defaults (Start).
LaunchAction ConfigurationDialog(ConsoleDevice& console, SessionSettings& settings,
                                 const std::string& folder);

}  // namespace zr
