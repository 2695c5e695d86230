// The exercise journal beside a results file (NAMEnn.JRN): one line per exercise ended, with
// the drawing, its layout, the level, the verdict, the seconds worked and the perspective; written
// by PLANOVIA, read by RELEVO.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

inline constexpr std::string_view kJournalHeader = "# journal 1";

// How an exercise ended; each has its word in the journal.
enum class JournalVerdict : uint8_t {
  FirstTry,   // "premier": exact at the first check
  SecondTry,  // "second": exact at the second
  Failed,     // "echec": wrong twice, the correction shown
  Left,       // "abandon": left before a verdict (the session ended meanwhile)
};
std::string_view JournalVerdictWord(JournalVerdict v);
// The verdict of an exercise the check ended after `attempts` failed checks (0, 1 or 2).
JournalVerdict VerdictOfAttempts(int attempts);

struct JournalEntry {
  std::string exercise;  // the exercise file's name, upper case with its extension
  int orientation = 0;   // row 0..23 of the orientation table
  int arrangement = 1;   // arrangement 1..4 of the views
  int level = 1;         // the level the exercise was given at, 1..7
  JournalVerdict verdict = JournalVerdict::Left;
  int seconds = 0;           // whole seconds worked on it, pauses left out
  bool perspective = false;  // the perspective window was opened meanwhile
};

// The journal of a session: the exercises ended, and the one under way.
struct ExerciseJournal {
  std::vector<JournalEntry> entries;  // in the order they ended
  JournalEntry current;               // the exercise under way, while `open`
  bool open = false;                  // an exercise has begun and not ended
  int startSeconds = 0;               // worked seconds of the session when it began
  bool failureTold = false;           // a failed write was said (once a session)
};

// The journal's file name for a results file's: the same with ".JRN" for its extension.
std::string JournalFileName(std::string_view resultsName);

// An exercise begins, at `workedSeconds` of the session's worked time.
void BeginJournalEntry(ExerciseJournal& j, std::string_view exercise, int orientation,
                       int arrangement, int level, int workedSeconds);
// The exercise under way ends: its line joins the journal. False when none was under way.
bool EndJournalEntry(ExerciseJournal& j, JournalVerdict verdict, bool perspective,
                     int workedSeconds);

// The journal's bytes: the header line, then one line per entry, fields separated by ";".
std::string FormatJournal(const ExerciseJournal& j);

// The entries of a journal's bytes, read leniently: none when the first line is not the header;
// every other line that does not hold the seven fields in their ranges is skipped.
std::vector<JournalEntry> ParseJournal(std::string_view bytes);

}  // namespace zr
