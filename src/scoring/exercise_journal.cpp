// The exercise journal: its entries as exercises begin and end, and its text.
#include "scoring/exercise_journal.h"

#include <algorithm>

namespace zr {

namespace {

char AsciiUpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A name that could break a line of the journal keeps its other characters.
std::string JournalName(std::string_view name) {
  // The file's own name: a drawing named with its folder keeps only the last part.
  if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  std::string out;
  for (char c : name)
    if (c > ' ' && c != ';' && static_cast<unsigned char>(c) < 0x7F) out += AsciiUpperChar(c);
  return out;
}

}  // namespace

std::string_view JournalVerdictWord(JournalVerdict v) {
  switch (v) {
    case JournalVerdict::FirstTry:
      return "premier";
    case JournalVerdict::SecondTry:
      return "second";
    case JournalVerdict::Failed:
      return "echec";
    case JournalVerdict::Left:
      break;
  }
  return "abandon";
}

JournalVerdict VerdictOfAttempts(int attempts) {
  if (attempts <= 0) return JournalVerdict::FirstTry;
  return attempts == 1 ? JournalVerdict::SecondTry : JournalVerdict::Failed;
}

std::string JournalFileName(std::string_view resultsName) {
  const std::size_t dot = resultsName.rfind('.');
  return std::string(resultsName.substr(0, dot)) + ".JRN";
}

void BeginJournalEntry(ExerciseJournal& j, std::string_view exercise, int orientation,
                       int arrangement, int level, int workedSeconds) {
  j.current = JournalEntry{};
  j.current.exercise = JournalName(exercise);
  j.current.orientation = orientation;
  j.current.arrangement = arrangement;
  j.current.level = level;
  j.startSeconds = workedSeconds;
  j.open = true;
}

bool EndJournalEntry(ExerciseJournal& j, JournalVerdict verdict, bool perspective,
                     int workedSeconds) {
  if (!j.open) return false;
  j.open = false;
  j.current.verdict = verdict;
  j.current.perspective = perspective;
  // A clock set back gives 0, never a negative time.
  j.current.seconds = std::max(0, workedSeconds - j.startSeconds);
  j.entries.push_back(j.current);
  return true;
}

std::string FormatJournal(const ExerciseJournal& j) {
  std::string text(kJournalHeader);
  text += '\n';
  for (const JournalEntry& e : j.entries) {
    text += e.exercise + ';' + std::to_string(e.orientation) + ';' + std::to_string(e.arrangement) +
            ';' + std::to_string(e.level) + ';' + std::string(JournalVerdictWord(e.verdict)) + ';' +
            std::to_string(e.seconds) + ';' + (e.perspective ? '1' : '0') + '\n';
  }
  return text;
}

}  // namespace zr
