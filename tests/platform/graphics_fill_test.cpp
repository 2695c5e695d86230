// Bars, fill settings and the flood fill of the graphics library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/graphics.h"

namespace zr {
namespace {

// GoogleTest builds a new fixture for each test, so no pixels or settings carry over. The tests
// pass 15 as the border because that is the drawing colour after InitGraph.
class GraphicsFill : public ::testing::Test {
 protected:
  void SetUp() override { g.InitGraph(); }
  // Takes screen coordinates whatever the viewport, and checks no bounds: x must be 0..639 and y
  // 0..479.
  int At(int x, int y) const { return g.Pixels()[y * kScreenWidth + x]; }
  int Count(int colour) const {
    int n = 0;
    // Counts over the whole screen, so a stray pixel far from the shape also breaks an expected
    // total.
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) n += g.Pixels()[i] == colour;
    return n;
  }
  Graphics g;
};

TEST_F(GraphicsFill, BarFillsBothEndsWithTheFillColourOrZero) {
  g.SetFillStyle(FillStyle::Solid, 11);
  g.Bar(30, 20, 10, 5);  // corners in any order
  EXPECT_EQ(At(10, 5), 11);
  EXPECT_EQ(At(30, 20), 11);
  EXPECT_EQ(At(9, 5), 0);
  EXPECT_EQ(At(31, 20), 0);
  EXPECT_EQ(At(10, 21), 0);
  // Both ends count: columns 10..30 are 21 and rows 5..20 are 16, 336 pixels. The empty bar below
  // then clears 6 × 3 = 18 of them.
  EXPECT_EQ(Count(11), 21 * 16);
  g.SetFillStyle(FillStyle::Empty, 11);
  g.SetBkColor(4);  // the background pixel value stays 0
  g.Bar(15, 10, 20, 12);
  EXPECT_EQ(At(15, 10), 0);
  EXPECT_EQ(Count(11), 21 * 16 - 18);
}

TEST_F(GraphicsFill, BarDoesNotOutlineAndIsClippedToTheViewport) {
  // Colour 14 and the dotted style belong to lines; if Bar drew an outline, the count of 14 at the
  // end would not be 0.
  g.SetColor(14);
  g.SetLineStyle(LineStyle::Dotted);
  g.SetViewPort(100, 100, 150, 150, Clip::On);
  g.SetFillStyle(FillStyle::Solid, 3);
  g.Bar(-1000000, 20, 1000000, 30);
  EXPECT_EQ(At(100, 120), 3);
  EXPECT_EQ(At(150, 130), 3);
  EXPECT_EQ(At(99, 120), 0);
  EXPECT_EQ(At(151, 120), 0);
  EXPECT_EQ(Count(3), 51 * 11);
  EXPECT_EQ(Count(14), 0);
}

TEST_F(GraphicsFill, FillSettingsRestore) {
  g.SetFillStyle(FillStyle::Empty, 9);
  FillSettings saved = g.GetFillSettings();
  // Changes both the style and the colour, so each must come back from the saved settings.
  g.SetFillStyle(FillStyle::Solid, 0);
  g.SetFillStyle(saved);
  EXPECT_EQ(g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(g.GetFillSettings().colour, 9);
}

// The circle outline is 8-connected: a 4-connected fill from inside stops at it, and one from
// outside does not leak in.
TEST_F(GraphicsFill, FloodFillStaysInsideAClosedCircle) {
  g.Circle(200, 200, 50);
  g.SetFillStyle(FillStyle::Solid, 4);
  g.FloodFill(200, 200, 15);
  for (int y = 140; y <= 260; ++y)
    for (int x = 140; x <= 260; ++x) {
      double d = std::hypot(x - 200, y - 200);
      // Distances from 49 to 51 are left unchecked, as the outline's own pixels lie there.
      if (d < 49) {
        ASSERT_EQ(At(x, y), 4) << x << "," << y;
      }
      if (d > 51) {
        ASSERT_EQ(At(x, y), 0) << x << "," << y;
      }
    }
  int inside = Count(4);
  g.SetFillStyle(FillStyle::Solid, 2);
  g.FloodFill(0, 0, 15);
  EXPECT_EQ(Count(4), inside) << "the outside fill leaked in";
  EXPECT_EQ(At(200, 200), 4);
  EXPECT_EQ(At(639, 479), 2);
}

TEST_F(GraphicsFill, FloodFillStopsAtDiagonalBorders) {
  // A diamond of diagonal lines: only corner-touching pixels.
  g.Line(300, 100, 350, 150);
  g.Line(350, 150, 300, 200);
  g.Line(300, 200, 250, 150);
  g.Line(250, 150, 300, 100);
  g.SetFillStyle(FillStyle::Solid, 6);
  g.FloodFill(300, 150, 15);
  for (int y = 90; y <= 210; ++y)
    for (int x = 240; x <= 360; ++x) {
      int d = std::abs(x - 300) + std::abs(y - 150);
      ASSERT_EQ(At(x, y), d < 50 ? 6 : d == 50 ? 15 : 0) << x << "," << y;
    }
  // The points with |dx| + |dy| up to n number 2n(n + 1) + 1; n = 49 gives 4901.
  EXPECT_EQ(Count(6), 2 * 49 * 50 + 1);
}

TEST_F(GraphicsFill, FloodFillCrossesOtherColoursAndEndsWhenTheFillColourIsInside) {
  g.SetColor(15);
  g.Rectangle(10, 10, 60, 60);
  g.SetFillStyle(FillStyle::Solid, 5);
  g.Bar(20, 20, 30, 30);  // an island of the fill colour itself
  g.PutPixel(40, 40, 9);
  g.SetFillStyle(FillStyle::Solid, 5);
  // Only 15 stops the fill, so it must pass over the 9 and the island of 5. The inside is 11..59
  // both ways, 49 × 49 pixels.
  g.FloodFill(50, 50, 15);
  EXPECT_EQ(At(40, 40), 5);
  EXPECT_EQ(At(11, 11), 5);
  EXPECT_EQ(At(10, 10), 15);
  EXPECT_EQ(At(61, 61), 0);
  EXPECT_EQ(Count(5), 49 * 49);
}

TEST_F(GraphicsFill, FloodFillIsClippedToTheViewport) {
  g.SetViewPort(100, 100, 199, 149, Clip::On);
  g.SetFillStyle(FillStyle::Solid, 3);
  // No border is drawn, so the viewport alone stops the fill, at 100 columns by 50 rows.
  g.FloodFill(10, 10, 15);
  EXPECT_EQ(Count(3), 100 * 50);
  EXPECT_EQ(At(100, 100), 3);
  EXPECT_EQ(At(99, 100), 0);
  g.FloodFill(-5, 10, 15);  // seed outside the viewport: nothing
  // Inside the viewport a wrong fill with 3 would not show, as those pixels are 3 already. Colour
  // 8 is new to the screen and reveals any write.
  g.SetFillStyle(FillStyle::Solid, 8);
  g.FloodFill(-5, 10, 15);
  EXPECT_EQ(Count(8), 0);
}

TEST_F(GraphicsFill, FloodFillFromTheBorderColourDoesNothing) {
  g.Circle(100, 100, 20);
  g.SetFillStyle(FillStyle::Solid, 7);
  // The seed lies on the outline: 100 + 20 = 120.
  g.FloodFill(120, 100, 15);
  EXPECT_EQ(Count(7), 0);
}

TEST_F(GraphicsFill, EmptyFloodFillWritesZero) {
  g.SetFillStyle(FillStyle::Solid, 7);
  g.Bar(0, 0, 639, 479);
  g.SetColor(15);
  g.Rectangle(10, 10, 20, 20);
  g.SetFillStyle(FillStyle::Empty, 7);
  // The seed's pixel is 7, the same as the set fill colour, yet the Empty style writes 0. The
  // screen was covered with 7 first, so the zeros counted are the 9 × 9 pixels inside the
  // rectangle.
  g.FloodFill(15, 15, 15);
  EXPECT_EQ(At(15, 15), 0);
  EXPECT_EQ(Count(0), 9 * 9);
}

}  // namespace
}  // namespace zr
