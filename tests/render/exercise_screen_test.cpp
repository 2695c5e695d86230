// A whole exercise drawn as the set-up of an exercise draws it: the three views of the pupil's
// drawing in each arrangement, the grid's first page and the first card selected; the strokes
// must stay in their places. With ZR_TEST_SHOTS naming a folder the screens are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "exercise/decoy_file.h"
#include "exercise/exercise_loader.h"
#include "exercise/puzzle.h"
#include "render/grid.h"
#include "render/views.h"
#include "render_fixture.h"

namespace zr {
namespace {

using test::RenderScreen;

// A plain stand-in for the working screen's panels: grey body, white drawing area and box.
void Backdrop(RenderScreen& s) {
  Graphics& g = s.ui.g;
  g.SetFillStyle(FillStyle::Solid, 7);
  g.Bar(0, 0, 639, 479);
  ClearDrawingArea(s.ui, 0);
  g.SetFillStyle(FillStyle::Solid, 0);
  g.Bar(432, 51, 634, 253);
  for (int cell = kFirstGridCell; cell <= kSuiteCell; ++cell) {
    const Rect r = GridCellRect(cell);
    g.Bar(r.x1, r.y1, r.x2, r.y2);
  }
}

struct Drawn {
  std::unique_ptr<Exercise> ex = std::make_unique<Exercise>();
  RenderScreen screen;
};

// Loads an exercise in an arrangement, prepares it for a level and draws it.
void DrawExercise(Drawn& d, const std::filesystem::path& file, int arrangement, int level,
                  uint64_t seed) {
  Exercise& ex = *d.ex;
  ASSERT_TRUE(LoadDecoyTable(std::filesystem::path(ZR_FIXTURES) / "exercise" / "planovia.usi",
                             ex.decoyTable)
                  .ok());
  ex.arrangement = static_cast<uint8_t>(arrangement);
  ex.orientationIndex = 0;
  Random rnd(seed);
  ASSERT_TRUE(LoadExercise(ex, file, OrientationChoice::kAsGiven, rnd).ok()) << file;
  PreparePuzzle(ex, level, rnd);
  RenderScreen& s = d.screen;
  Backdrop(s);
  WorkSettings ws;
  ws.currentLevel = level;
  DrawDrawing(s.ui, s.rs, ex.pupilDrawing, ex.proposedEntities, arrangement);
  s.rs.gridPage = 0;
  s.rs.gridCursor = kFirstGridCell;
  DrawGrid(s.ui, s.rs, ex, ws, 0);
  SelectGridCell(s.ui, s.rs, ex, ws, 0, kFirstGridCell);
}

// View positions' areas: ±103 around their origins, within the drawing area.
Rect PositionArea(int p) {
  const int ox = p % 2 == 1 ? 106 : 320, oy = p <= 2 ? 159 : 373;
  return {
      static_cast<int16_t>(std::max(10, ox - 103)), static_cast<int16_t>(std::max(55, oy - 103)),
      static_cast<int16_t>(std::min(421, ox + 103)), static_cast<int16_t>(std::min(474, oy + 103))};
}

int InkIn(const RenderScreen& s, const Rect& r) {
  int n = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) n += s.Pixel(x, y) != 0;
  return n;
}

TEST(ExerciseScreen, FixtureInEachArrangement) {
  const auto file = std::filesystem::path(ZR_FIXTURES) / "exercise" / "FBLOC.PLV";
  for (int a = 1; a <= 4; ++a) {
    Drawn d;
    DrawExercise(d, file, a, 3, 1000 + a);
    const RenderScreen& s = d.screen;
    s.Look("exercise_fbloc_arrangement" + std::to_string(a));
    // Ink in the three positions of the views, none in the empty one, none between the views
    // and the area's edges.
    for (int v = 1; v <= 3; ++v) EXPECT_GT(InkIn(s, PositionArea(ViewPosition(a, v))), 0);
    EXPECT_EQ(InkIn(s, PositionArea(ViewPosition(a, 4))), 0) << "arrangement " << a;
    EXPECT_EQ(InkIn(s, {10, 55, 421, 55}), 0);
    EXPECT_EQ(InkIn(s, {10, 55, 10, 474}), 0);
    // Nothing of the views outside the drawing area: the grey around it is untouched (up to the
    // frame of the selected cell at x 431).
    EXPECT_EQ(s.CountColour(7, 0, 0, 9, 479), 10 * 480);
    EXPECT_EQ(s.CountColour(7, 422, 0, 430, 479), 9 * 480);
    // One card a group on the first page, the first selected with its cross.
    for (int cell = kFirstGridCell; cell < kFirstGridCell + d.ex->groupCount && cell < kSuiteCell;
         ++cell) {
      const Rect r = GridCellRect(cell);
      EXPECT_GT(
          s.CountColour(15, r.x1, r.y1, r.x2, r.y2) + s.CountColour(9, r.x1, r.y1, r.x2, r.y2) +
              s.CountColour(2, r.x1, r.y1, r.x2, r.y2) + s.CountColour(3, r.x1, r.y1, r.x2, r.y2),
          0)
          << "cell " << cell;
    }
    EXPECT_FALSE(s.rs.nothingSelected);
    EXPECT_GT(s.CountColour(12, 432, 64, 634, 253), 0);
    EXPECT_TRUE(s.rs.prepBoxRegion.Contains(s.rs.prepPoint.x, s.rs.prepPoint.y));
  }
}

TEST(ExerciseScreen, ShippedExercisesAtEveryLevelStayInTheirPlaces) {
  const std::filesystem::path data(ZR_DATA);
  int files = 0;
  for (const char* name : {"F01.PLV", "M01.PLV", "D01.PLV", "D13.PLV"}) {
    if (!std::filesystem::exists(data / name)) continue;
    ++files;
    for (int level = 1; level <= 7; ++level) {
      Drawn d;
      const int a = 1 + level % 4;
      DrawExercise(d, data / name, a, level, static_cast<uint64_t>(level));
      const RenderScreen& s = d.screen;
      if (level == 1 || level == 6)
        s.Look(std::string("exercise_") + name + "_level" + std::to_string(level));
      EXPECT_EQ(InkIn(s, PositionArea(ViewPosition(a, 4))), 0) << name << " level " << level;
      EXPECT_EQ(s.CountColour(7, 0, 0, 9, 479), 10 * 480) << name << " level " << level;
      EXPECT_EQ(s.CountColour(7, 422, 0, 430, 479), 9 * 480) << name << " level " << level;
    }
  }
  if (files == 0) GTEST_SKIP() << "no shipped exercises";
}

}  // namespace
}  // namespace zr
