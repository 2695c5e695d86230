// Reading the exercise journal line by line.
#include "viewer/exercise_journal.h"

#include <array>
#include <charconv>
#include <optional>

namespace zr {

namespace {

// Turns a journal's bytes into a list of exercises. ParseJournal checks the first line, then
// passes each later one to ParseLine, which splits it into fields and keeps it only if Number,
// Verdict and ExerciseName accept theirs. The work is done on views of the input; only the
// exercise name is copied, so the result outlives the bytes.
constexpr std::string_view kFirstLine = "# journal 1";
constexpr std::size_t kFieldCount = 7;
// No exercise is worked on longer than a day; a larger figure is no journal of ours.
constexpr int kMostSeconds = 24 * 3600;

// The whole field must be a number from 0 to `most`: "12a", " 12", "+12" and a figure too large
// for an int are all refused.
std::optional<int> Number(std::string_view s, int most) {
  int value = 0;
  if (s.empty()) return std::nullopt;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || ptr != s.data() + s.size() || value < 0 || value > most)
    return std::nullopt;
  return value;
}

std::optional<JournalVerdict> Verdict(std::string_view s) {
  if (s == "premier") return JournalVerdict::FirstTry;
  if (s == "second") return JournalVerdict::SecondTry;
  if (s == "echec") return JournalVerdict::Failed;
  if (s == "abandon") return JournalVerdict::Left;
  return std::nullopt;
}

// An exercise file name: printable ASCII without blanks or separators.
bool ExerciseName(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s)
    if (c <= ' ' || c > '~') return false;
  return true;
}

std::optional<JournalLine> ParseLine(std::string_view line) {
  std::array<std::string_view, kFieldCount> f;
  std::size_t n = 0;
  while (n < kFieldCount) {
    const std::size_t end = line.find(';');
    f[n++] = line.substr(0, end);
    if (end == std::string_view::npos) {
      line = {};
      break;
    }
    line.remove_prefix(end + 1);
    // A separator after the seventh field is refused even with nothing behind it.
    if (n == kFieldCount) return std::nullopt;  // an eighth field
  }
  if (n != kFieldCount) return std::nullopt;
  JournalLine j;
  const auto orientation = Number(f[1], 1000);
  const auto arrangement = Number(f[2], 1000);
  const auto level = Number(f[3], 7);
  const auto verdict = Verdict(f[4]);
  const auto seconds = Number(f[5], kMostSeconds);
  // Number accepts 0, so the lower bound of the level is checked here.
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

std::vector<JournalLine> ParseJournal(std::string_view bytes) {
  std::vector<JournalLine> lines;
  bool first = true;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // A last line without a newline is still read.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    // Lines ending in CR LF are accepted too.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (line != kFirstLine) return lines;
      first = false;
      continue;
    }
    if (std::optional<JournalLine> j = ParseLine(line)) lines.push_back(std::move(*j));
  }
  return lines;
}

std::string JournalNameOf(std::string_view resultsName) {
  // Only the last dot counts; a name without one is kept whole and gains ".JRN".
  const std::size_t dot = resultsName.rfind('.');
  return std::string(resultsName.substr(0, dot)) + ".JRN";
}

}  // namespace zr
