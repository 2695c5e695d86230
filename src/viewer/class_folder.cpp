// Loading the class folder and the figures of the summary, the history and the workbook.
#include "viewer/class_folder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/files.h"
#include "session/listed_results.h"

namespace zr {

namespace {

// A journal holds one short line an exercise: a larger file is no journal.
constexpr std::size_t kJournalLimit = 1 << 20;

// Only a to z are raised. Other bytes, such as the accented letters of code page 850, pass
// unchanged, so two names that differ in the case of an accented letter do not match.
std::string Upper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// The tuple compares field by field from the year down to the second, so 28 March sorts before 1
// April of the same year: the month decides before the day is looked at.
auto DateKey(const SessionRecord& r) {
  return std::tuple(r.year, r.month, r.day, r.startHour, r.startMinute, r.startSecond);
}

// PupilRows and DrawingRows share this filter. SummariseClass makes the same two tests itself
// because it counts what it leaves out, so a change here belongs there too.
bool Counted(const ClassSession& s) {
  return s.read.error == kDosOk && !s.essai;
}

}  // namespace

// substr stops at the end of a shorter name, which then simply compares unequal. The case matters:
// "essai1.NOT" matches, "ESSAI1.NOT" does not.
bool IsEssaiFile(std::string_view fileName) {
  return fileName.substr(0, kEssaiName.size()) == kEssaiName;
}

std::vector<ClassSession> LoadClassFolder(const std::string& folder) {
  std::vector<FolderEntry> entries = ListRegularFiles(folder, "*.NOT");
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  // The journals once, by their name in capitals: found whatever the case of either name.
  std::unordered_map<std::string, FolderEntry> journals;
  // emplace keeps the first journal when two names differ only in case; the later one is ignored.
  for (FolderEntry& j : ListRegularFiles(folder, "*.JRN")) journals.emplace(Upper(j.name), j);
  std::vector<ClassSession> sessions;
  sessions.reserve(entries.size());
  for (FolderEntry& entry : entries) {
    ClassSession s;
    s.read = ReadListedResultsFile(folder, entry);
    // The name alone can mark a session, so even an unreadable file can be a demonstration. The
    // record is consulted only once it is known to have been read.
    s.essai = IsEssaiFile(entry.name) ||
              (s.read.error == kDosOk && s.read.record.pupilName == kEssaiName);
    // A journal that is missing, too large or unreadable leaves s.journal empty and sets no error
    // on the session.
    if (auto j = journals.find(Upper(JournalFileName(entry.name))); j != journals.end()) {
      const EntryRead bytes = ReadListedFile(folder, j->second, kJournalLimit);
      if (bytes.error == kDosOk) s.journal = ParseJournal(bytes.contents);
    }
    // The entry is moved last because the reads and the journal lookup above still need its name.
    s.entry = std::move(entry);
    sessions.push_back(std::move(s));
  }
  return sessions;
}

bool HasNote(const SessionRecord& r) {
  return r.rigour != 0;
}

// The file name settles equal start times, so sessions with distinct names have one fixed order
// whatever order they came in.
bool Earlier(const ClassSession& a, const ClassSession& b) {
  const auto ka = DateKey(a.read.record), kb = DateKey(b.read.record);
  if (ka != kb) return ka < kb;
  return a.entry.name < b.entry.name;
}

// The pointers lead into `sessions`, which must outlive the result and not be resized meanwhile.
// Demonstration sessions are kept, unlike in PupilRows, so their history can be shown too.
std::vector<const ClassSession*> PupilSessions(const std::vector<ClassSession>& sessions,
                                               std::string_view name) {
  std::vector<const ClassSession*> found;
  for (const ClassSession& s : sessions)
    if (s.read.error == kDosOk && s.read.record.pupilName == name) found.push_back(&s);
  std::sort(found.begin(), found.end(),
            [](const ClassSession* a, const ClassSession* b) { return Earlier(*a, *b); });
  return found;
}

Trend TrendOf(const PupilRow& p) {
  if (!p.lastNote || !p.previousNote) return Trend::Unknown;
  if (*p.lastNote < *p.previousNote) return Trend::Down;
  return *p.lastNote > *p.previousNote ? Trend::Up : Trend::Same;
}

std::vector<PupilRow> PupilRows(const std::vector<ClassSession>& sessions) {
  std::map<std::string, std::vector<const ClassSession*>> byName;
  for (const ClassSession& s : sessions)
    if (Counted(s)) byName[s.read.record.pupilName].push_back(&s);
  std::vector<PupilRow> rows;
  rows.reserve(byName.size());
  for (auto& [name, list] : byName) {
    std::sort(list.begin(), list.end(),
              [](const ClassSession* a, const ClassSession* b) { return Earlier(*a, *b); });
    PupilRow p;
    p.name = name;
    p.sessions = static_cast<int>(list.size());
    int sum = 0, noted = 0;
    // The list runs in date order, so the last assignment wins. Notes 12, none, 9 give a previous
    // note of 12, a last note of 9 and a mean of 10.5, while the last arrival comes from the
    // latest session, noted or not.
    for (const ClassSession* s : list) {
      const SessionRecord& r = s->read.record;
      p.bestLevel = std::max(p.bestLevel, static_cast<int>(r.maxLevel));
      p.lastArrival = r.arrivalLevel;
      if (!HasNote(r)) continue;
      // The shift must come before the new note is stored, or both would hold the same value. At
      // the first noted session it copies an empty optional.
      p.previousNote = p.lastNote;
      p.lastNote = r.note;
      sum += r.note;
      ++noted;
    }
    if (noted > 0) p.meanNote = static_cast<double>(sum) / noted;
    rows.push_back(std::move(p));
  }
  return rows;
}

// Attempts that were left do not weigh on the rate: 3 first tries, 1 second try, 4 failures and 2
// left give 4 / 8 = 0.5.
std::optional<double> DrawingRow::SuccessRate() const {
  const int judged = firstTry + secondTry + failed;
  if (judged == 0) return std::nullopt;
  return static_cast<double>(firstTry + secondTry) / judged;
}

std::vector<DrawingRow> DrawingRows(const std::vector<ClassSession>& sessions) {
  std::map<std::string, DrawingRow> byName;
  for (const ClassSession& s : sessions) {
    if (!Counted(s)) continue;
    for (const JournalEntry& j : s.journal) {
      DrawingRow& d = byName[j.exercise];
      d.exercise = j.exercise;
      ++d.attempts;
      d.seconds += j.seconds;
      switch (j.verdict) {
        case JournalVerdict::FirstTry:
          ++d.firstTry;
          break;
        case JournalVerdict::SecondTry:
          ++d.secondTry;
          break;
        case JournalVerdict::Failed:
          ++d.failed;
          break;
        case JournalVerdict::Left:
          ++d.left;
          break;
      }
    }
  }
  std::vector<DrawingRow> rows;
  rows.reserve(byName.size());
  for (auto& [name, d] : byName) rows.push_back(std::move(d));
  // Rows equal in rate and attempts keep the name order they had in the map, which is why the sort
  // is stable.
  std::stable_sort(rows.begin(), rows.end(), [](const DrawingRow& a, const DrawingRow& b) {
    const auto ra = a.SuccessRate(), rb = b.SuccessRate();
    if (ra.has_value() != rb.has_value()) return ra.has_value();
    if (ra && *ra != *rb) return *ra < *rb;
    return a.attempts > b.attempts;
  });
  return rows;
}

ClassSummary SummariseClass(const std::vector<ClassSession>& sessions) {
  ClassSummary c;
  double sum = 0, squares = 0;
  for (const ClassSession& s : sessions) {
    // Tested before the read error, so an unreadable demonstration file counts among the essais
    // and not among the unreadable.
    if (s.essai) {
      ++c.essais;
      continue;
    }
    if (s.read.error != kDosOk) {
      ++c.unreadable;
      continue;
    }
    ++c.sessions;
    if (!HasNote(s.read.record)) continue;
    ++c.noted;
    sum += s.read.record.note;
    squares += static_cast<double>(s.read.record.note) * s.read.record.note;
  }
  if (c.noted > 0) {
    c.meanNote = sum / c.noted;
    // Mean of the squares less the square of the mean: notes 10 and 14 give 148 - 144 = 4, a
    // spread of 2. Rounding can leave a tiny negative difference when all notes are equal, so it
    // is held at 0 before the root.
    c.spread = std::sqrt(std::max(0.0, squares / c.noted - c.meanNote * c.meanNote));
  }
  for (PupilRow& p : PupilRows(sessions)) {
    ++c.pupils;
    // The test keeps the index inside the array. A pupil whose last arrival lies outside 1 to 7
    // still counts in c.pupils but in no bar of the histogram.
    if (p.lastArrival >= 1 && p.lastArrival <= 7)
      ++c.arrival[static_cast<std::size_t>(p.lastArrival)];
    if (TrendOf(p) == Trend::Down) c.declining.push_back(std::move(p));
  }
  c.drawings = DrawingRows(sessions);
  return c;
}

}  // namespace zr
