// The class as RELEVO's views and exports see it: every results file of the folder with its
// journal, and what the summary, the history and the workbook compute from them.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_entries.h"
#include "scoring/exercise_journal.h"
#include "scoring/results_file.h"

namespace zr {

// The pupil name of the drawing viewer's demonstration sessions.
inline constexpr std::string_view kEssaiName = "essai";

// Whether a results file is one of a demonstration session: its name starts "essai" (in small
// letters, which no pupil's name holds).
bool IsEssaiFile(std::string_view fileName);

struct ClassSession {
  FolderEntry entry;                  // the results file
  ResultsRead read;                   // its record, or why it cannot be read
  bool essai = false;                 // a demonstration session, left out of summaries and exports
  std::vector<JournalEntry> journal;  // its exercises; empty without a readable journal
};

// Every regular file "*.NOT" of `folder` in byte order of the names, each with its journal.
std::vector<ClassSession> LoadClassFolder(const std::string& folder);

// A session has a note when its rigour is not 0 (at rigour 0 no grade is ever computed).
bool HasNote(const SessionRecord& r);

// True when a took place before b (date, then start time, then the file name).
bool Earlier(const ClassSession& a, const ClassSession& b);

// The readable sessions of the pupil `name` (exact), in date order.
std::vector<const ClassSession*> PupilSessions(const std::vector<ClassSession>& sessions,
                                               std::string_view name);

// One pupil of the class, demonstration sessions left out.
struct PupilRow {
  std::string name;  // as the file holds it (code page 850)
  int sessions = 0;
  std::optional<int> lastNote;      // of the last session with a note
  std::optional<int> previousNote;  // of the one before it
  std::optional<double> meanNote;   // over the sessions with a note
  int bestLevel = 0;                // the highest level reached in any session
  int lastArrival = 0;              // the arrival level of the last session
};
// Its trend: the last note against the one before.
enum class Trend : uint8_t { Unknown, Down, Same, Up };
Trend TrendOf(const PupilRow& p);

// Every pupil with a readable session that is no demonstration, by name.
std::vector<PupilRow> PupilRows(const std::vector<ClassSession>& sessions);

// One drawing from the journals of the sessions that are no demonstration.
struct DrawingRow {
  std::string exercise;
  int attempts = 0;  // every journal line of it
  int firstTry = 0, secondTry = 0, failed = 0, left = 0;
  int seconds = 0;  // worked on it, all attempts together
  // Successes among the attempts that got a verdict; none when every attempt was left.
  std::optional<double> SuccessRate() const;
};
// Every drawing, the lowest success rate first (more attempts first among equals, drawings
// without a verdict last).
std::vector<DrawingRow> DrawingRows(const std::vector<ClassSession>& sessions);

struct ClassSummary {
  int pupils = 0;
  int sessions = 0;    // readable, demonstrations left out
  int essais = 0;      // demonstration sessions left out
  int unreadable = 0;  // files that could not be read
  int noted = 0;       // sessions with a note
  double meanNote = 0;
  double spread = 0;                // standard deviation of the notes
  std::array<int, 8> arrival{};     // pupils by the arrival level of their last session, 1..7
  std::vector<PupilRow> declining;  // pupils whose last two notes went down
  std::vector<DrawingRow> drawings;
};
ClassSummary SummariseClass(const std::vector<ClassSession>& sessions);

}  // namespace zr
