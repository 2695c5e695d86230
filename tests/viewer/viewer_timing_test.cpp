// How long a thousand results files take: listed, sorted and drawn, and exported. The figures are
// printed; the bounds only catch a gross slowdown (sanitizer builds are several times slower).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "viewer/class_export.h"
#include "viewer/list_screen.h"
#include "viewer_fixture.h"

namespace zr {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Timing : public test::ResultsFolder {};

TEST_F(Timing, AThousandFilesListedSortedAndDrawn) {
  WriteNumbered(1000);
  test::ViewerRun run("", Folder());
  Relevo& r = run.relevo;
  r.ui.g.InitGraph();
  const Clock::time_point start = Clock::now();
  LoadResultsList(r.list, r.folder);
  r.list.selected = 1;
  ClearList(r);
  DrawPageOf(r, 1);
  SetHighlight(r, 1, Highlight::On);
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
  EXPECT_EQ(table.rows, 1000);
  EXPECT_EQ(table.unreadable, 0);
  EXPECT_LT(ms, 5000.0);
}

}  // namespace
}  // namespace zr
