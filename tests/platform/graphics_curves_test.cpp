// Circles and arcs of the graphics library: the midpoint pixels, angle selection, Xor safety and
// huge radii.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "platform/graphics.h"

namespace zr {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Reads the raw buffer row by row, so the positions are screen coordinates even when a viewport is
// set. A pixel drawn in colour 0 would count as not drawn.
PixelSet SetPixels(const Graphics& g) {
  PixelSet out;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (g.Pixels()[y * kScreenWidth + x] != 0) out.emplace(x, y);
  return out;
}

// The textbook incremental midpoint circle, clipped to the screen.
PixelSet ReferenceCircle(int cx, int cy, int r) {
  // The set absorbs repeated points: at x = 0 and at x = y the eight reflections fall together.
  // Radius 2 plots (0, 2), then (1, 2), which gives 4 + 8 = 12 pixels. A negative radius fails the
  // first loop test and gives an empty set.
  PixelSet out;
  auto add = [&](int x, int y) {
    if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) out.emplace(x, y);
  };
  int x = 0;
  int y = r;
  // d is the circle equation at the midpoint (x + 1, y - 1/2), less the constant 1/4, which keeps
  // it an integer. Below 0 the midpoint lies inside the circle and y stays; otherwise y steps
  // inwards.
  int d = 1 - r;
  while (x <= y) {
    for (auto [px, py] : {std::pair{x, y}, {y, x}}) {
      add(cx + px, cy + py);
      add(cx - px, cy + py);
      add(cx + px, cy - py);
      add(cx - px, cy - py);
    }
    if (d < 0) {
      d += 2 * x + 3;
    } else {
      d += 2 * (x - y) + 5;
      --y;
    }
    ++x;
  }
  return out;
}

// Screen y grows downwards, so cy - y turns the angle counterclockwise with 90 degrees up: (320,
// 210) around (320, 240) gives 90. Negative results are moved up by a full turn.
double AngleOf(int x, int y, int cx, int cy) {
  double a = std::atan2(cy - y, x - cx) * 180.0 / std::numbers::pi;
  return a < 0 ? a + 360 : a;
}

// Starts from a new screen for every call, so arcs never mix, and in Xor mode a pixel drawn twice
// goes back to 0 and drops out of the set.
PixelSet DrawnArc(int start, int end, int r, WriteMode mode = WriteMode::Copy) {
  Graphics g;
  g.InitGraph();
  g.SetWriteMode(mode);
  g.Arc(320, 240, start, end, r);
  return SetPixels(g);
}

PixelSet DrawnCircle(int r, WriteMode mode = WriteMode::Copy) {
  Graphics g;
  g.InitGraph();
  g.SetWriteMode(mode);
  g.Circle(320, 240, r);
  return SetPixels(g);
}

TEST(GraphicsCurves, CircleIsTheMidpointCircle) {
  // Radius 239 just fits, from row 1 to row 479. Of radius 400 a single pixel stays on the screen,
  // the corner (0, 0), since 320² + 240² = 400².
  for (int r : {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 100, 150, 239, 400}) {
    SCOPED_TRACE(testing::Message() << "radius " << r);
    EXPECT_EQ(DrawnCircle(r), ReferenceCircle(320, 240, r));
  }
}

TEST(GraphicsCurves, CircleSetsEachPixelOnceInXor) {
  // The points at risk are those on the axes and diagonals, where mirrored pixels coincide. At
  // radius 0 all eight reflections are the centre, and an even number of Xor writes would leave it
  // blank.
  for (int r : {0, 1, 4, 7, 10, 50, 71, 200}) {
    SCOPED_TRACE(testing::Message() << "radius " << r);
    EXPECT_EQ(DrawnCircle(r, WriteMode::Xor), DrawnCircle(r));
  }
}

TEST(GraphicsCurves, FullArcsEqualTheCircle) {
  for (int r : {1, 6, 37, 120}) {
    SCOPED_TRACE(testing::Message() << "radius " << r);
    PixelSet circle = DrawnCircle(r);
    EXPECT_EQ(DrawnArc(0, 360, r), circle);
    // The same full turn begun at another angle; below, a span of two turns must give no more than
    // one.
    EXPECT_EQ(DrawnArc(90, 450, r), circle);
    EXPECT_EQ(DrawnArc(-360, 0, r), circle);
    EXPECT_EQ(DrawnArc(0, 720, r), circle);
  }
}

// Arcs of 30 degrees share only their end pixels: together they are the circle (no gaps).
TEST(GraphicsCurves, ArcsCoverTheCircleWithoutGaps) {
  for (int r : {3, 17, 64, 181}) {
    SCOPED_TRACE(testing::Message() << "radius " << r);
    PixelSet all;
    for (int a = 0; a < 360; a += 30) {
      PixelSet part = DrawnArc(a, a + 30, r);
      all.insert(part.begin(), part.end());
    }
    EXPECT_EQ(all, DrawnCircle(r));
  }
}

TEST(GraphicsCurves, ArcPixelsAreTheCirclePixelsWithinTheAngles) {
  struct Case {
    int start, end;
    // An end below the start goes on through 0 degrees: 350..10 means 350..370, and 200..100 is
    // the long arc of 260 degrees. Angles outside 0..360 are reduced first, so 370..380 means
    // 10..20.
    double from, to;  // expected directions, degrees, to may pass 360
  };
  const Case cases[] = {
      {0, 90, 0, 90},      {90, 180, 90, 180},  {30, 60, 30, 60},   {45, 46, 45, 46},
      {350, 10, 350, 370}, {-10, 10, 350, 370}, {370, 380, 10, 20}, {200, 100, 200, 460},
  };
  for (int r : {20, 90}) {
    PixelSet circle = DrawnCircle(r);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " radius " << r);
      PixelSet arc = DrawnArc(c.start, c.end, r, WriteMode::Xor);
      EXPECT_EQ(arc, DrawnArc(c.start, c.end, r)) << "a pixel drawn twice";
      for (auto [x, y] : circle) {
        double a = AngleOf(x, y, 320, 240);
        // Moves directions before the start up one turn to compare them with a range that passes
        // 360: for 350..370, a pixel at 5 becomes 365 and is expected, one at 20 becomes 380 and
        // is not. The tolerance keeps pixels exactly on an end angle despite rounding.
        if (a + 1e-9 < c.from) a += 360;
        bool expected = a <= c.to + 1e-9;
        EXPECT_EQ(arc.count({x, y}) == 1, expected) << x << "," << y << " at " << a;
      }
    }
  }
}

TEST(GraphicsCurves, ArcAcrossZeroDegreesIsTheShortArcThroughPlusX) {
  PixelSet arc = DrawnArc(350, 10, 50);
  EXPECT_EQ(arc.count({370, 240}), 1U) << "the pixel at 0 degrees";
  for (auto [x, y] : arc) {
    // An arc taken the long way round would fail here. The height limit comes from 50 · sin 10° =
    // 8.7, rounded to 9.
    EXPECT_GT(x, 365);
    EXPECT_LE(std::abs(y - 240), 9);
  }
  // 20 degrees of a radius-50 circle is about 17 pixels long.
  EXPECT_GE(arc.size(), 15U);
  EXPECT_LE(arc.size(), 19U);
}

TEST(GraphicsCurves, NinetyDegreesIsUp) {
  PixelSet arc = DrawnArc(80, 100, 40);
  EXPECT_EQ(arc.count({320, 200}), 1U);
  for (auto [x, y] : arc) EXPECT_LT(y, 240);
}

TEST(GraphicsCurves, ZeroSpanArcIsOnePixelAndRadiusZeroIsTheCentre) {
  // Equal angles mean a single pixel, not a full turn: 240 - 30 = 210 is straight up.
  EXPECT_EQ(DrawnArc(90, 90, 30), (PixelSet{{320, 210}}));
  EXPECT_EQ(DrawnArc(180, 180, 30), (PixelSet{{290, 240}}));
  EXPECT_EQ(DrawnArc(10, 20, 0), (PixelSet{{320, 240}}));
  EXPECT_EQ(DrawnCircle(0), (PixelSet{{320, 240}}));
  EXPECT_TRUE(DrawnCircle(-5).empty());
  EXPECT_TRUE(DrawnArc(0, 90, -1).empty());
}

TEST(GraphicsCurves, CurvesAreRelativeToTheViewportAndClipped) {
  Graphics g;
  g.InitGraph();
  g.SetViewPort(100, 100, 199, 199, Clip::On);
  // The centre is the viewport's origin, screen (100, 100). The circle reaches 130 at most, so the
  // right and bottom edges at 199 cut nothing and the expected set needs no test for them.
  g.Circle(0, 0, 30);  // only its lower right quarter is inside
  PixelSet drawn = SetPixels(g);
  PixelSet expected;
  for (auto [x, y] : ReferenceCircle(100, 100, 30))
    if (x >= 100 && y >= 100) expected.emplace(x, y);
  EXPECT_EQ(drawn, expected);
}

TEST(GraphicsCurves, CurvesIgnoreTheLinePattern) {
  Graphics g;
  g.InitGraph();
  g.SetLineStyle(LineStyle::User, 0x1F1F);
  g.Circle(320, 240, 40);
  EXPECT_EQ(SetPixels(g), ReferenceCircle(320, 240, 40));
}

// A circle of radius 30000 whose top crosses the screen: one pixel per column, at the right
// height, in little time.
TEST(GraphicsCurves, HugeRadiusIsExactAndFast) {
  Graphics g;
  g.InitGraph();
  auto start = std::chrono::steady_clock::now();
  // The top lies at row 30240 - 30000 = 240. At column 0 the curve has dropped by about 320² /
  // 60000 = 1.7, to row 242.
  g.Circle(320, 30240, 30000);
  g.Arc(320, 30240, 0, 180, 30000);
  // Centre plus radius does not fit an int here. The next circle ends at INT_MIN + INT_MAX = -1,
  // one column left of the screen.
  g.Circle(INT_MAX, INT_MAX, INT_MAX);
  g.Circle(INT_MIN, 240, INT_MAX);
  g.Arc(-5000, -5000, 300, 60, 30000);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::milliseconds(500));
  // A second screen holds the first circle alone, so the other curves cannot affect the count per
  // column.
  Graphics only;
  only.InitGraph();
  only.Circle(320, 30240, 30000);
  for (int x = 0; x < kScreenWidth; ++x) {
    int count = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      if (only.GetPixel(x, y) == 0) continue;
      ++count;
      double distance = std::hypot(x - 320.0, y - 30240.0);
      EXPECT_NEAR(distance, 30000.0, 0.5) << x << "," << y;
    }
    EXPECT_EQ(count, 1) << "column " << x;
  }
}

}  // namespace
}  // namespace zr
