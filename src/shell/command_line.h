// The launch parameter and the configuration file PLANOVIA.CFG.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "session/session_state.h"

namespace zr {

// Reads the launch parameter (the first of `parameters`; a leading "/" or "-"
// is dropped): sets `launchOption`, and for F, M or D imposes the series.
void ParseCommandLine(SessionState& s, const std::vector<std::string>& parameters);

// Applies the 10-character line of PLANOVIA.CFG. Returns false, changing
// nothing, when the text is empty (the file could not be read).
bool ApplyConfiguration(SessionState& s, std::string_view line);

// Reads PLANOVIA.CFG of `folder` and applies it; a file that cannot be read
// leaves the defaults.
void ReadConfiguration(SessionState& s, const std::string& folder);

}  // namespace zr
