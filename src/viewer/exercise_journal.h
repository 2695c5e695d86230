// The reader of the exercise journal PLANOVIA keeps beside each results file: one line per
// exercise finished, read leniently (a line that does not parse is skipped).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// How an exercise ended.
enum class JournalVerdict : uint8_t {
  FirstTry,   // "premier": right at the first check
  SecondTry,  // "second": right at the second
  Failed,     // "echec": wrong twice, the correction shown
  Left,       // "abandon": left before a verdict
};

struct JournalLine {
  std::string exercise;  // the exercise file, e.g. "F03.PLV"
  int orientation = 0;   // of the part
  int arrangement = 0;   // of the views
  int level = 1;         // 1..7, the level the exercise was given at
  JournalVerdict verdict = JournalVerdict::Left;
  int seconds = 0;           // worked on it
  bool perspective = false;  // the perspective window was opened
};

// The lines of a journal's bytes: none when the first line is not "# journal 1"; every other line
// that does not hold the seven fields in their ranges is skipped.
std::vector<JournalLine> ParseJournal(std::string_view bytes);

// The journal's file name beside a results file: "DUPONT00.NOT" gives "DUPONT00.JRN".
std::string JournalNameOf(std::string_view resultsName);

}  // namespace zr
