// How long a thousand results files take: listed, sorted and drawn, and exported; with their
// journals, the class summary, a pupil's history and the workbook. The figures are printed; the
// bounds only catch a gross slowdown (sanitizer builds are several times slower).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "viewer/class_export.h"
#include "viewer/class_folder.h"
#include "viewer/class_views.h"
#include "viewer/class_workbook.h"
#include "viewer/list_screen.h"
#include "viewer_fixture.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// The class views' own bounds: 100 ms for the summary and the history, 1 s for the workbook; a
// sanitizer build gets ten times as long.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSlowdown = 10;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// GCC announces its address sanitizer with a macro, Clang through __has_feature. That test needs
// an #if of its own, since a compiler without __has_feature could not parse the call even after a
// defined() check on the same line.
constexpr double kSlowdown = 10;
#else
constexpr double kSlowdown = 1;
#endif
#else
constexpr double kSlowdown = 1;
#endif

using Clock = std::chrono::steady_clock;

// The steady clock is not moved by changes to the system time, and the double keeps fractions of a
// millisecond.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Timing : public test::ResultsFolder {};

TEST_F(Timing, AThousandFilesListedSortedAndDrawn) {
  WriteNumbered(1000);
  test::ViewerRun run("", Folder());
  Relevo& r = run.relevo;
  // Graphics start before the clock does, so the figure covers the listing and the drawing but not
  // the start-up.
  r.ui.g.InitGraph();
  const Clock::time_point start = Clock::now();
  LoadResultsList(r.list, r.folder);
  // Set by hand, because loading keeps whatever selection the list had.
  r.list.selected = 1;
  ClearList(r);
  DrawPageOf(r, 1);
  SetHighlight(r, 1, Highlight::On);
  // Read before the printing and the checks, which are then left out of the figure.
  const double ms = MillisecondsSince(start);
  std::printf("listing, sorting and drawing 1000 files: %.2f ms\n", ms);
  EXPECT_EQ(r.list.Count(), 1000);
  EXPECT_LT(ms, 1000.0);
}

TEST_F(Timing, AThousandFilesExported) {
  WriteNumbered(1000);
  const Clock::time_point start = Clock::now();
  const ClassExport table = MakeClassExport(Folder());
  const double ms = MillisecondsSince(start);
  std::printf("export of 1000 files: %.2f ms, %zu bytes\n", ms, table.bytes.size());
  // The counts show that the time was spent on a full export, not on files passed over as
  // unreadable.
  EXPECT_EQ(table.rows, 1000);
  EXPECT_EQ(table.unreadable, 0);
  EXPECT_LT(ms, 5000.0);
}

// A class of 100 pupils with 10 sessions each, every session with a journal of 10 exercises.
class ClassTiming : public test::ResultsFolder {
 protected:
  void SetUp() override {
    // Comes first because it creates the folder that the writes below go to.
    test::ResultsFolder::SetUp();
    constexpr const char* kVerdicts[] = {"premier", "second", "echec", "abandon"};
    for (int p = 0; p < 100; ++p) {
      // Two letters number the pupils in base 26, so the 100 names differ: 0 gives ELEVEAA, 1
      // ELEVEAB and 99 ELEVEDV.
      const std::string pupil = "ELEVE" + std::string(1, static_cast<char>('A' + p / 26)) +
                                std::string(1, static_cast<char>('A' + p % 26));
      for (int s = 0; s < 10; ++s) {
        SessionRecord r = test::PlainRecord(pupil);
        r.day = static_cast<uint16_t>(1 + s);
        // Marks spread over 0 to 20 and levels over 1 to 7; pupil 5 in session 6 gets 23 % 21 = 2
        // and level 1 + 11 % 7 = 5.
        r.note = static_cast<int8_t>((p + 3 * s) % 21);
        r.arrivalLevel = static_cast<uint8_t>(1 + (p + s) % 7);
        char stem[16];
        std::snprintf(stem, sizeof stem, "P%03d%02d", p, s);
        WriteRecord(std::string(stem) + ".NOT", r);
        std::string journal = "# journal 1\n";
        for (int e = 0; e < 10; ++e)
          journal += "F" + std::to_string(10 + (p + e) % 40) + ".PLV;1;2;3;" +
                     kVerdicts[(p + s + e) % 4] + ";" + std::to_string(60 + e) + ";0\n";
        // The journal takes the stem of its results file, as P00103.JRN beside P00103.NOT.
        Write(std::string(stem) + ".JRN", journal);
      }
    }
  }
};

TEST_F(ClassTiming, SummaryAndHistoryOfAThousandSessionsWithJournals) {
  test::ViewerRun run("", Folder());
  Relevo& r = run.relevo;
  r.ui.g.InitGraph();
  Clock::time_point start = Clock::now();
  const ClassSummary summary = SummariseClass(LoadClassFolder(r.folder));
  DrawSummary(r, summary);
  const double summaryMs = MillisecondsSince(start);
  start = Clock::now();
  // The folder is read again on purpose of the measure: each of the two figures covers loading,
  // computing and drawing one view.
  const std::vector<ClassSession> sessions = LoadClassFolder(r.folder);
  DrawHistory(r, "ELEVEAB", PupilSessions(sessions, "ELEVEAB"));
  const double historyMs = MillisecondsSince(start);
  std::printf("summary of 1000 sessions with journals: %.2f ms; a history: %.2f ms\n", summaryMs,
              historyMs);
  EXPECT_EQ(summary.sessions, 1000);
  EXPECT_EQ(summary.pupils, 100);
  // The exercises run from F10 to F49. p + e goes from 0 to 108 and so meets each remainder of 40,
  // which makes 40 different drawings.
  EXPECT_EQ(summary.drawings.size(), 40u);
  EXPECT_EQ(PupilSessions(sessions, "ELEVEAB").size(), 10u);
  EXPECT_LT(summaryMs, 100.0 * kSlowdown);
  EXPECT_LT(historyMs, 100.0 * kSlowdown);
}

TEST_F(ClassTiming, WorkbookOfAThousandSessionsWithJournals) {
  // The workbook goes into the temporary folder, so TearDown removes it with the rest.
  const std::string path = (dir_ / "classe.xlsx").string();
  const Clock::time_point start = Clock::now();
  const ClassWorkbook book = MakeClassWorkbook(Folder(), path, "classe", "01/02/2026");
  const double ms = MillisecondsSince(start);
  // An error with no rows at all is taken as an export that was not built in; an error after some
  // rows still fails below. This has to come before the printing, where file_size throws if there
  // is no file.
  if (book.error != 0 && book.rows == 0) GTEST_SKIP() << "built without the workbook export";
  std::printf("workbook of 1000 sessions with journals: %.2f ms, %ju bytes\n", ms,
              static_cast<uintmax_t>(fs::file_size(path)));
  EXPECT_EQ(book.error, 0);
  EXPECT_EQ(book.rows, 1000);
  EXPECT_LT(ms, 1000.0 * kSlowdown);
}

}  // namespace
}  // namespace zr
