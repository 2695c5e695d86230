// RELEVO's class views run headless over the scripted class: the status line follows the
// highlight, the essai file stands out, the history's chart and the summary's histogram stand
// where their figures put them, nothing is drawn outside the well, and a key gives the list back.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/files.h"
#include "toolkit/paint.h"
#include "viewer/class_texts.h"
#include "viewer/list_screen.h"
#include "viewer/relevo_loop.h"
#include "viewer/viewer_boxes.h"
#include "viewer/viewer_layout.h"
#include "viewer_fixture.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using test::CountColour;
using test::PixelOf;
using test::ViewerRun;

class ClassViews : public test::ResultsFolder {
 protected:
  void SetUp() override {
    test::ResultsFolder::SetUp();
    for (const auto& f : fs::directory_iterator(fs::path(ZR_FIXTURES) / "relevo_class"))
      fs::copy_file(f.path(), dir_ / f.path().filename());
  }
};

// The status band as `text` paints it, in a screen of its own.
Graphics StatusBand(std::string_view text) {
  Graphics g;
  g.InitGraph();
  const Rect& s = kViewer.statusLine;
  ColourBar(g, kViewer.statusBack, s.x1, s.y1, s.x2, s.y2);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  g.SetColor(kViewer.statusColour);
  g.OutTextXY(s.x1, s.y1, text);
  return g;
}

void ExpectStatus(const test::Pixels& shot, std::string_view text) {
  const Graphics want = StatusBand(text);
  const Rect& s = kViewer.statusLine;
  int wrong = 0;
  for (int y = s.y1; y <= s.y2; ++y)
    for (int x = s.x1; x <= s.x2; ++x) wrong += PixelOf(shot, x, y) != want.GetPixel(x, y);
  EXPECT_EQ(wrong, 0) << "status line is not \"" << text << "\"";
}

ResultsRead Read(const std::string& folder, const char* name) {
  return ReadResultsFile(folder, name);
}

// The list: BERNAR00..03, CASSE00, DUPONT00..02, LEROY00, MARTIN00..01, essai00..01.
constexpr char kStart[] = "wait 50\nkey Enter\nwait 100\n";

TEST_F(ClassViews, TheStatusLineFollowsTheHighlight) {
  ViewerRun run(std::string(kStart) +
                    "shot first\nkey Down\nkey Down\nkey Down\nkey Down\nshot broken\n"
                    "key Ctrl+End\nkey Up\nshot essai\nkey Esc\n",
                Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  ExpectStatus(run.backend.Snapshot("first"),
               StatusText("BERNAR00.NOT", false, Read(Folder(), "BERNAR00.NOT")));
  ExpectStatus(run.backend.Snapshot("broken"),
               StatusText("CASSE00.NOT", false, Read(Folder(), "CASSE00.NOT")));
  const test::Pixels& essai = run.backend.Snapshot("essai");
  ExpectStatus(essai, StatusText("essai00.NOT", true, Read(Folder(), "essai00.NOT")));
  // In the list the essai file is written in its own colour, the others in the list's.
  const test::Pixels& first = run.backend.Snapshot("first");
  const auto cell = [](int e) {
    const EntryCell c = CellOfEntry(e);
    return std::pair(10 + 8 * c.col, 33 + 8 * c.row);
  };
  const auto [ex, ey] = cell(12);
  EXPECT_GT(CountColour(first, kViewer.essaiColour, ex, ey - 8, ex + 63, ey), 0);
  EXPECT_EQ(CountColour(first, kViewer.listColour, ex, ey - 8, ex + 63, ey), 0);
  const auto [dx, dy] = cell(6);
  EXPECT_EQ(CountColour(first, kViewer.essaiColour, dx, dy - 8, dx + 63, dy), 0);
  EXPECT_GT(CountColour(first, kViewer.listColour, dx, dy - 8, dx + 63, dy), 0);
}

// Pixels that differ between two shots.
int Differences(const test::Pixels& a, const test::Pixels& b) {
  int n = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) n += PixelOf(a, x, y) != PixelOf(b, x, y);
  return n;
}

// Outside the well (frame, title band) a view leaves the screen as the list had it.
void ExpectSameOutsideTheWell(const test::Pixels& view, const test::Pixels& list) {
  const PlacedBox& w = kViewer.well;
  int changed = 0;
  for (int y = 0; y < kViewer.statusLine.y1; ++y)
    for (int x = 0; x < 640; ++x) {
      const bool inside = x >= w.x && x < w.x + w.width && y >= w.y && y < w.y + w.height;
      if (!inside) changed += PixelOf(view, x, y) != PixelOf(list, x, y);
    }
  EXPECT_EQ(changed, 0);
}

TEST_F(ClassViews, TheHistoryChartsNotesAndLevelsInDateOrder) {
  // BERNARD's four sessions: notes 8 10 12 12, arrival levels 2 3 4 4.
  ViewerRun run(std::string(kStart) +
                    "shot list\nkey h\nwait 50\nshot history\nkey Esc\nwait 50\n"
                    "shot back\nkey Esc\n",
                Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  const test::Pixels& shot = run.backend.Snapshot("history");
  const ClassViewsLayout& L = kClassViews;
  const Rect& c = L.chart;
  const int notes[] = {8, 10, 12, 12}, levels[] = {2, 3, 4, 4};
  const double slot = (c.x2 - c.x1) / 4.0;
  for (int i = 0; i < 4; ++i) {
    const int x = c.x1 + static_cast<int>((i + 0.5) * slot);
    const int noteY = c.y2 - static_cast<int>(std::lround(notes[i] * (c.y2 - c.y1) / 20.0));
    const int levelY = c.y2 - static_cast<int>(std::lround(levels[i] * (c.y2 - c.y1) / 7.0));
    EXPECT_EQ(PixelOf(shot, x, noteY), L.noteColour) << "note mark " << i;
    // The bar's top edge at its level, its inside under it, nothing above it.
    EXPECT_EQ(PixelOf(shot, x + 5, levelY), L.levelEdge) << "bar " << i;
    EXPECT_EQ(PixelOf(shot, x + 5, levelY + 3), L.levelColour) << "bar " << i;
    EXPECT_EQ(PixelOf(shot, x + 5, levelY - 3), 0) << "above bar " << i;
  }
  // The line between two notes passes half-way between their marks.
  const int x0 = c.x1 + static_cast<int>(0.5 * slot), x1 = c.x1 + static_cast<int>(1.5 * slot);
  const int y0 = c.y2 - static_cast<int>(std::lround(8 * (c.y2 - c.y1) / 20.0));
  const int y1 = c.y2 - static_cast<int>(std::lround(10 * (c.y2 - c.y1) / 20.0));
  EXPECT_GT(CountColour(shot, L.noteColour, (x0 + x1) / 2 - 1, (y0 + y1) / 2 - 2, (x0 + x1) / 2 + 1,
                        (y0 + y1) / 2 + 2),
            0);
  ExpectStatus(shot, ViewStatusText());
  // The highlight of the first entry, whose bar reaches above the list's viewport, is gone.
  const EntryCell first = CellOfEntry(1);
  const int barTop = kViewer.listViewport.y1 + 8 * first.row + kViewer.highlightTop;
  EXPECT_EQ(CountColour(shot, kViewer.listColour, 10 + 8 * first.col, barTop,
                        10 + 8 * first.col + 60, kViewer.listViewport.y1 - 1),
            0);
  ExpectSameOutsideTheWell(shot, run.backend.Snapshot("list"));
  EXPECT_EQ(Differences(run.backend.Snapshot("back"), run.backend.Snapshot("list")), 0);
}

TEST_F(ClassViews, TheSummaryHistogramCountsTheLastArrivalLevels) {
  ViewerRun run(std::string(kStart) +
                    "shot list\nkey S\nwait 50\nshot summary\nkey Space\n"
                    "wait 50\nshot back\nkey Esc\n",
                Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  const test::Pixels& shot = run.backend.Snapshot("summary");
  const ClassViewsLayout& L = kClassViews;
  const Rect& h = L.histogram;
  // Levels 2 to 5 hold a pupil each: every bar reaches the top less a line.
  const int counts[] = {0, 0, 1, 1, 1, 1, 0, 0};
  const double slot = (h.x2 - h.x1) / 7.0;
  for (int level = 1; level <= 7; ++level) {
    const int x = h.x1 + static_cast<int>((level - 0.5) * slot);
    const int top = h.y2 - static_cast<int>(std::lround(counts[level] * (h.y2 - h.y1 - 12) / 1.0));
    if (counts[level] == 0) {
      EXPECT_NE(PixelOf(shot, x, h.y2 - 2), L.histogramColour) << "level " << level;
      continue;
    }
    EXPECT_EQ(PixelOf(shot, x, top), L.histogramColour) << "level " << level;
    EXPECT_NE(PixelOf(shot, x, top - 2), L.histogramColour) << "level " << level;
  }
  ExpectSameOutsideTheWell(shot, run.backend.Snapshot("list"));
  EXPECT_EQ(Differences(run.backend.Snapshot("back"), run.backend.Snapshot("list")), 0);
}

TEST_F(ClassViews, AnUnreadableEntryHasNoHistory) {
  ViewerRun run(std::string(kStart) +
                    "key Down\nkey Down\nkey Down\nkey Down\nkey H\nshot box\n"
                    "key Enter\nwait 50\nkey Esc\n",
                Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  const MessageLines lines = UnreadableLines("CASSE00.NOT", kDosInvalidData);
  EXPECT_EQ(test::BandColour(run.backend.Snapshot("box"), lines, BoxKind::Message),
            kViewer.boxColour);
}

TEST_F(ClassViews, TheCloseButtonEndsTheProgramFromAView) {
  for (const char* view : {"key S\n", "key H\n"}) {
    ViewerRun run(std::string(kStart) + view + "wait 50\nclose\n", Folder());
    EXPECT_EQ(RunRelevo(run.relevo), 0);
    EXPECT_FALSE(run.platform.graphics.InGraphicsMode());
  }
}

}  // namespace
}  // namespace zr
