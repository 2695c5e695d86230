// PLANOVIA.CFG: one line of ten characters — series, rigour, time limit (3), exercise limit (2),
// and the three display switches (lines, tooltips, form names) as 'O' or 'N'.
#pragma once
#include <string>
#include <string_view>

#include "session/session_settings.h"

namespace zr {

inline constexpr std::string_view kConfigurationFile = "PLANOVIA.CFG";

// True when the first ten characters of `line` are a line the configuration dialog can write:
// F, M or D; a digit; "  0" or 15..180 right-aligned in three; " 0" or 10..99 in two; then three
// of O and N. What follows the ten characters (the line end) is not looked at.
bool ConfigurationLineValid(std::string_view line);
// Applies such a line to the settings. False, and nothing changed, for any other line: a file
// that is short, damaged or hand-edited out of range is unreadable, so the defaults stay.
bool ApplyConfiguration(SessionSettings& s, std::string_view line);
// Reads PLANOVIA.CFG from the folder when it can be read; a missing or unreadable file changes
// nothing.
void ReadConfiguration(SessionSettings& s, const std::string& folder);
// What the start-up does about the configuration: a series given at launch is imposed and the
// file is not read; with option 0, or after the file was just reset, it is not read either;
// otherwise it is read.
void ReadStartConfiguration(SessionSettings& s, const std::string& folder);
// The ten characters that ApplyConfiguration reads back into the same settings.
std::string FormatConfiguration(const SessionSettings& s);
// Writes `line` and CR LF as the only line of PLANOVIA.CFG, replacing the file atomically: a
// failure leaves the previous file as it was. 0 or a DOS error number.
int WriteConfiguration(const std::string& folder, std::string_view line);

}  // namespace zr
