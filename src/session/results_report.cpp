// The results report's lines, their layout by padding, and the report box.
#include "session/results_report.h"

#include <algorithm>
#include <array>

#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring/results_file.h"
#include "toolkit/message_box.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

// Turns a session record into the numbered lines of a report and shows them in a box. The lines
// are first composed from fixed-width labels and numbers, then shifted right by leading blanks
// until the date, the note and the colons line up, so the padding depends on the label widths and
// on the longest line. A report comes from a results file; at the end of a session, a failed read
// is replaced by the record kept in memory.
constexpr std::array<std::string_view, 7> kDayNames = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                                       "Jeudi",    "Vendredi", "Samedi"};
constexpr auto kFebruary = Cp("Février");
constexpr auto kAugust = Cp("Août");
constexpr auto kDecember = Cp("Décembre");
// Months count from 1, so entry 0 is only a filler that lets the month number serve as the index.
constexpr std::array<std::string_view, 13> kMonthNames = {
    "?",       "Janvier",      kFebruary.view(), "Mars",    "Avril",    "Mai",           "Juin",
    "Juillet", kAugust.view(), "Septembre",      "Octobre", "Novembre", kDecember.view()};

std::string_view MonthName(int month) {
  return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month)] : "?";
}

std::string_view DayName(int weekday) {
  return weekday >= 0 && weekday <= 6 ? kDayNames[static_cast<std::size_t>(weekday)] : "?";
}

constexpr auto kStart = Cp("     Heure début :  ");
constexpr auto kSeries = Cp("         Série :  ");
constexpr auto kWorked = Cp("Temps de travail :  ");
constexpr auto kAllowed = Cp("  Temps autorisé :  ");
constexpr auto kStartLevel = Cp("   Niveau départ : ");
constexpr auto kScored = Cp("Exercices notés : ");
constexpr auto kMaxLevel = Cp("  Niveau maximum : ");
constexpr auto kSuccesses = Cp("      Réussites : ");
constexpr auto kArrival = Cp("  Niveau arrivée : ");
constexpr auto kHalf = Cp("    ½ réussites : ");
constexpr auto kCalls = Cp("Appel perspective : ");
constexpr auto kFailures = Cp("         Echecs : ");
constexpr auto kNote = Cp("NOTE : ");
constexpr auto kScale = Cp(" / 20 (échelle ");
constexpr auto kUngraded = Cp("sans notation (échelle 0)");
constexpr auto kTitle = Cp("Résultats de ");
constexpr std::size_t kLine = kMessageLineLength;

// Every line passes through here, so none exceeds kLine; what is too long loses its right end.
// `text` is a separate string, which lets PadFront build it from the very line it replaces.
void Store(std::string& line, std::string text) {
  if (text.size() > kLine) text.resize(kLine);
  line = std::move(text);
}

void PadFront(std::string& line, std::size_t blanks) {
  Store(line, std::string(blanks, ' ') + line);
}

// The character of a series code; a code that is no character shows "?".
char SeriesCharacter(int code) {
  return code >= 32 && code != 127 ? static_cast<char>(code) : '?';
}

}  // namespace

std::string TwoWide(int x) {
  std::string s = std::to_string(x);
  return s.size() < 2 ? " " + s : s;
}

std::string FormatClockPart(int x) {
  std::string s = TwoWide(x);
  if (s[0] == ' ') s[0] = '0';
  return s;
}

// The test is made on the padded text, where zero hours read " 0". A time of 0 h 45 thus gives "
// 45mn", and 1 h 5 gives " 1h 5mn".
std::string FormatHoursPart(int hours) {
  std::string s = TwoWide(hours);
  return s == " 0" ? " " : s + "h";
}

MessageLines ReportLines(const SessionRecord& r, NoteDisplay note, int perspectiveCalls) {
  MessageLines l;
  const bool shown = note == NoteDisplay::Shown;
  const int n = r.firstTrySuccesses + r.failures + r.secondTrySuccesses;
  int allowedMinutes = r.allowedMinutes;
  // An allowed time of 0 h 0 is shown as 2 minutes. Only the local copy changes, and 1 h 0 keeps
  // its zero minutes.
  if (r.allowedHours == 0 && allowedMinutes == 0) allowedMinutes = 2;
  Store(l[1], std::string(DayName(r.weekday)) + " " + std::to_string(r.day) + " " +
                  std::string(MonthName(r.month)) + " " + std::to_string(r.year));
  Store(l[3], std::string(kStart) + FormatClockPart(r.startHour) + ":" +
                  FormatClockPart(r.startMinute) + std::string(kSeries) +
                  SeriesCharacter(r.seriesCode));
  Store(l[4],
        std::string(kWorked) + FormatHoursPart(r.workedHours) + TwoWide(r.workedMinutes) + "mn");
  Store(l[5],
        std::string(kAllowed) + FormatHoursPart(r.allowedHours) + TwoWide(allowedMinutes) + "mn");
  Store(l[7], std::string(kStartLevel) + TwoWide(r.startLevel) + "   " + std::string(kScored) +
                  TwoWide(n));
  Store(l[8], std::string(kMaxLevel) + TwoWide(r.maxLevel) + "   " + std::string(kSuccesses) +
                  TwoWide(r.firstTrySuccesses));
  Store(l[9], std::string(kArrival) + TwoWide(r.arrivalLevel) + "   " + std::string(kHalf) +
                  TwoWide(r.secondTrySuccesses));
  // The calls' label is one character longer than the others: one blank less after it keeps
  // the failures in their column.
  Store(l[10], (perspectiveCalls > 0 ? std::string(kCalls) + TwoWide(perspectiveCalls) + "  "
                                     : std::string(21, ' ') + "   ") +
                   std::string(kFailures) + TwoWide(r.failures));
  if (shown) {
    // A session at rigour 0 was never graded: its stored note is no grade, so the viewer says so
    // on the note line instead of showing it as one.
    Store(l[12], r.rigour == 0 ? std::string(kNote) + std::string(kUngraded)
                               : std::string(kNote) + TwoWide(r.note) + std::string(kScale) +
                                     std::to_string(r.rigour) + ")");
    Store(l[14], r.appreciation);
  }
  // Centre the date and the note in the longest line.
  std::size_t longest = 0;
  // Measured once, before any padding, so the subtractions below cannot go under zero. A shown
  // appreciation counts too and can widen the whole layout.
  for (int k = 1; k <= kMessageLineCount; ++k) longest = std::max(longest, l[k].size());
  // With a longest line of 44 characters, a date of 21 gets 23 / 2 + 1 = 12 blanks.
  PadFront(l[1], (longest - l[1].size()) / 2 + 1);
  if (shown) PadFront(l[12], (longest - l[12].size()) / 2 + 1);
  // Align the colons of lines 3 to 9 on position k (counted from 1) or later.
  const std::size_t k = static_cast<std::size_t>(std::max(1, static_cast<int>(longest / 2) - 3));
  for (int i = 3; i <= 9; ++i) {
    const std::size_t colon = l[i].find(':');
    if (colon != std::string::npos && colon + 1 < k) PadFront(l[i], k - (colon + 1));
  }
  // Line 10 under line 9: the character at the position of line 9's last colon is a colon.
  const std::size_t j = l[9].rfind(':');
  if (j != std::string::npos) {
    for (std::size_t added = 0; added < kLine && (j >= l[10].size() || l[10][j] != ':'); ++added)
      PadFront(l[10], 1);
  }
  return l;
}

ResultsReport FormatResultsReport(const std::string& folder, std::string_view name,
                                  NoteDisplay note, int perspectiveCalls, FileStore* store) {
  ResultsReport report;
  // A given store takes the place of the folder, which is then not looked at.
  ResultsRead read = store ? ReadResultsFile(*store, name) : ReadResultsFile(folder, name);
  report.error = read.error;
  read.record.appreciation.resize(std::min(read.record.appreciation.size(), kLine));
  report.lines = ReportLines(read.record, note, perspectiveCalls);
  // The texts are moved out only after ReportLines has read the record.
  report.pupilName = std::move(read.record.pupilName);
  report.appreciation = std::move(read.record.appreciation);
  return report;
}

void ShowResultsReport(Ui& ui, const ScoringState& s, NoteDisplay note) {
  ResultsReport report = FormatResultsReport(s.file.folder, s.file.name, note, s.perspectiveCalls,
                                             ui.platform.resultsStore);
  if (report.error != kDosOk) {
    // A record that was written takes precedence over the current one. The error is not shown
    // here; only the lines and the name in the title are replaced.
    const SessionRecord& kept = s.file.written ? s.file.lastWritten : s.record;
    report.lines = ReportLines(kept, note, s.perspectiveCalls);
    report.pupilName = kept.pupilName;
  }
  MessageBox(ui, 320, 240, std::string(kTitle) + report.pupilName, 3, report.lines,
             MessageAlign::Left);
}

}  // namespace zr
