// Questions asked on the text console before graphics: one key among allowed ones, a number, a
// line of limited length.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace zr {

// What the questions give when the console's input has ended (a closed terminal or pipe).
inline constexpr int kConsoleEnded = -1;

// Waits at the current position for a key (keys typed ahead are dropped first), converts it to
// upper case, echoes it and ends the line; asks again at the same position until the key is one
// of `allowed`. The key, or kConsoleEnded.
int AskKey(ConsoleDevice& console, std::string_view allowed);

// Reads lines at the current position until one is a whole number 0..255 (leading blanks
// skipped). The number, or kConsoleEnded.
int AskNumber(ConsoleDevice& console);

// Reads a line at the current position, keeping its first `maxLength` characters (code page
// 850). False when the input has ended.
bool AskLine(ConsoleDevice& console, std::size_t maxLength, std::string& line);

// The number value of an answer: leading blanks skipped, then only digits to the end. -1 for
// anything else (an empty answer included); values past 99999 count as 99999.
int AnswerNumber(std::string_view answer);

}  // namespace zr
