// The exercise journal: its entries as exercises begin and end, its text, and its reading.
#include "scoring/exercise_journal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace zr {

namespace {

// Keeps a session's exercises in memory and turns them into lines of text and back.
// BeginJournalEntry fills the current entry and marks it open, EndJournalEntry completes it and
// appends it to the entries, and FormatJournal writes them out under a header line. ParseJournal
// goes the other way, handing each line after the header to ParseLine, which accepts it whole or
// not at all. Both directions take the verdict words from JournalVerdictWord, so a changed word
// also changes what can be read back.
char AsciiUpperChar(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A name that could break a line of the journal keeps its other characters.
std::string JournalName(std::string_view name) {
  // The file's own name: a drawing named with its folder keeps only the last part.
  if (const std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  // A semicolon would add a field, and ExerciseName refuses blanks on reading, so both are dropped
  // here: "dir/my cube.x" gives "MYCUBE.X".
  std::string out;
  for (char c : name)
    if (c > ' ' && c != ';' && static_cast<unsigned char>(c) < 0x7F) out += AsciiUpperChar(c);
  return out;
}

constexpr std::size_t kFieldCount = 7;
// No exercise is worked on longer than a day; a larger figure is no journal of ours.
constexpr int kMostSeconds = 24 * 3600;

std::optional<int> Number(std::string_view s, int most) {
  int value = 0;
  if (s.empty()) return std::nullopt;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use, so the pointer must have reached the
  // end of the field: "12a" is refused, as is a number too large for an int.
  if (ec != std::errc{} || ptr != s.data() + s.size() || value < 0 || value > most)
    return std::nullopt;
  return value;
}

std::optional<JournalVerdict> Verdict(std::string_view s) {
  // This list must hold every verdict: one left out could still be written, but its lines would be
  // skipped on reading.
  for (JournalVerdict v : {JournalVerdict::FirstTry, JournalVerdict::SecondTry,
                           JournalVerdict::Failed, JournalVerdict::Left})
    if (s == JournalVerdictWord(v)) return v;
  return std::nullopt;
}

// An exercise file name: printable ASCII without blanks or separators.
bool ExerciseName(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (c <= ' ' || c > '~') return false;
  return true;
}

std::optional<JournalEntry> ParseLine(std::string_view line) {
  std::array<std::string_view, kFieldCount> f;
  std::size_t n = 0;
  while (n < kFieldCount) {
    const std::size_t end = line.find(';');
    f[n++] = line.substr(0, end);
    // The last field has no separator after it; the count below then tells whether there were
    // seven.
    if (end == std::string_view::npos) {
      line = {};
      break;
    }
    line.remove_prefix(end + 1);
    // A separator after the seventh field refuses the line, even with nothing behind it.
    if (n == kFieldCount) return std::nullopt;  // an eighth field
  }
  if (n != kFieldCount) return std::nullopt;
  JournalEntry j;
  const auto orientation = Number(f[1], 1000);
  const auto arrangement = Number(f[2], 1000);
  const auto level = Number(f[3], 7);
  const auto verdict = Verdict(f[4]);
  const auto seconds = Number(f[5], kMostSeconds);
  // Number lets 0 through, so the lower bound of the level is tested here, after the check that it
  // holds a value.
  if (!ExerciseName(f[0]) || !orientation || !arrangement || !level || *level < 1 || !verdict ||
      !seconds || (f[6] != "0" && f[6] != "1"))
    return std::nullopt;
  j.exercise = std::string(f[0]);
  j.orientation = *orientation;
  j.arrangement = *arrangement;
  j.level = *level;
  j.verdict = *verdict;
  j.seconds = *seconds;
  j.perspective = f[6] == "1";
  return j;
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
  // Without a dot, rfind gives npos and substr keeps the whole name, so the extension is simply
  // added.
  const std::size_t dot = resultsName.rfind('.');
  return std::string(resultsName.substr(0, dot)) + ".JRN";
}

void BeginJournalEntry(ExerciseJournal& j, std::string_view exercise, int orientation,
                       int arrangement, int level, int workedSeconds) {
  // Beginning while another exercise is open replaces it, and the replaced one never reaches the
  // entries.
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
  // Closing first makes a second call return false, so an exercise cannot be entered twice.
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

std::vector<JournalEntry> ParseJournal(std::string_view bytes) {
  std::vector<JournalEntry> lines;
  bool first = true;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // A last line without a newline is still read; taking all the remaining bytes then ends the
    // loop.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Done before the header is compared, so a journal with CR LF line ends is read too.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kJournalHeader) return lines;
      first = false;
      continue;
    }
    if (std::optional<JournalEntry> j = ParseLine(line)) lines.push_back(std::move(*j));
  }
  return lines;
}

}  // namespace zr
