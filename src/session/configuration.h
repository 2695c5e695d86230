// PLANOVIA.CFG: one line of ten characters — series, rigour, time limit (3), exercise limit (2),
// and the three display switches (lines, tooltips, form names) as 'O' or 'N'.
#pragma once
#include <string>
#include <string_view>

#include "session/session_settings.h"

namespace zr {

inline constexpr std::string_view kConfigurationFile = "PLANOVIA.CFG";

// Applies the first ten characters of a configuration line (a shorter line is read as if blanks
// followed). False, and nothing changed, for an empty line.
bool ApplyConfiguration(SessionSettings& s, std::string_view line);
// Reads PLANOVIA.CFG from the folder when it can be read; a missing file changes nothing.
void ReadConfiguration(SessionSettings& s, const std::string& folder);
// The ten characters that ApplyConfiguration reads back into the same settings.
std::string FormatConfiguration(const SessionSettings& s);

}  // namespace zr
