// The launch parameter of PLANOVIA.
#pragma once
#include <string>
#include <vector>

#include "session/session_settings.h"

namespace zr {

// Reads the launch parameter (the first of `parameters`; a leading "/" or "-" is dropped): sets
// `launchOption`, and for F, M or D imposes the series.
void ParseCommandLine(SessionSettings& s, const std::vector<std::string>& parameters);

// Whether the launch parameter asks first for a text screen (?, # or @), which needs no display.
bool OpensOnTextScreens(const std::vector<std::string>& parameters);

}  // namespace zr
