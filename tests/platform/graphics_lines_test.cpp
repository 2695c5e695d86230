// Lines, rectangles, line patterns, viewports and clipping of the graphics library.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "platform/graphics.h"

namespace zr {
namespace {

class GraphicsLines : public ::testing::Test {
 protected:
  void SetUp() override { g.InitGraph(); }

  int At(int x, int y) const { return g.Pixels()[y * kScreenWidth + x]; }

  // Screen positions of every pixel not 0.
  std::vector<std::pair<int, int>> SetPixels() const {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (At(x, y) != 0) out.emplace_back(x, y);
    return out;
  }

  Graphics g;
};

bool PatternBit(uint16_t pattern, int k) {
  return (pattern >> (15 - (k % 16))) & 1;
}

TEST_F(GraphicsLines, RectangleLiesOnTheOuterPixelsOfTheBarWithTheSameCorners) {
  struct Case {
    int x1, y1, x2, y2;
  };
  const Case cases[] = {{10, 20, 30, 25}, {30, 25, 10, 20}, {5, 5, 5, 40},       {5, 5, 60, 5},
                        {7, 7, 7, 7},     {0, 0, 639, 479}, {600, 400, 700, 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
    Graphics bar;
    bar.InitGraph();
    bar.SetFillStyle(FillStyle::Solid, 9);
    bar.Bar(c.x1, c.y1, c.x2, c.y2);
    // Each pixel of the Xor rectangle is set once, so it equals the copied one.
    for (WriteMode mode : {WriteMode::Copy, WriteMode::Xor}) {
      Graphics rect;
      rect.InitGraph();
      rect.SetColor(9);
      rect.SetWriteMode(mode);
      rect.Rectangle(c.x1, c.y1, c.x2, c.y2);
      int left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
      int top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
      for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
          bool inBar = bar.GetPixel(x, y) != 0;
          bool outer = inBar && (x == left || x == right || y == top || y == bottom);
          ASSERT_EQ(rect.GetPixel(x, y), outer ? 9 : 0) << "at " << x << "," << y;
        }
    }
  }
}

TEST_F(GraphicsLines, RectangleInXorTwiceRestores) {
  g.SetFillStyle(FillStyle::Solid, 5);
  g.Bar(0, 0, 100, 100);
  std::vector<uint8_t> before(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight);
  g.SetWriteMode(WriteMode::Xor);
  g.SetColor(12);
  g.SetLineStyle(LineStyle::User, 0xF99F);
  g.Rectangle(50, 50, 150, 120);
  EXPECT_NE(At(50, 50), 5);
  g.Rectangle(50, 50, 150, 120);
  EXPECT_EQ(std::vector<uint8_t>(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight), before);
}

// A solid line is 8-connected, includes both ends, and has one pixel per step of its major axis.
TEST_F(GraphicsLines, SolidLineRunsFromEndToEndOnePixelPerMajorStep) {
  const std::pair<int, int> ends[] = {{300, 200}, {337, 211}, {311, 237}, {289, 237},
                                      {263, 211}, {263, 189}, {289, 163}, {311, 163},
                                      {337, 189}, {300, 250}, {360, 200}, {340, 240}};
  for (auto [x2, y2] : ends) {
    SCOPED_TRACE(testing::Message() << "to " << x2 << "," << y2);
    g.InitGraph();
    g.Line(300, 200, x2, y2);
    auto pixels = SetPixels();
    int n = std::max(std::abs(x2 - 300), std::abs(y2 - 200));
    EXPECT_EQ(static_cast<int>(pixels.size()), n + 1);
    EXPECT_EQ(At(300, 200), 15);
    EXPECT_EQ(At(x2, y2), 15);
  }
}

// The pattern runs pixel by pixel from the first end, in all eight octants: along the major axis,
// step k has its pixel (where the solid line has it) exactly when bit 15 − k mod 16 is set.
TEST_F(GraphicsLines, PatternAdvancesOncePerPixelFromTheFirstEndInAllOctants) {
  constexpr uint16_t kPattern = 0xB3C5;  // irregular, so a reversed or shifted mask shows
  const std::pair<int, int> deltas[] = {{47, 13},   {13, 47},   {-13, 47}, {-47, 13},
                                        {-47, -13}, {-13, -47}, {13, -47}, {47, -13}};
  for (auto [dx, dy] : deltas) {
    SCOPED_TRACE(testing::Message() << "delta " << dx << "," << dy);
    Graphics solid;
    solid.InitGraph();
    solid.Line(300, 240, 300 + dx, 240 + dy);
    g.InitGraph();
    g.SetLineStyle(LineStyle::User, kPattern);
    g.Line(300, 240, 300 + dx, 240 + dy);
    bool xMajor = std::abs(dx) > std::abs(dy);
    int n = std::max(std::abs(dx), std::abs(dy));
    int sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
    for (int k = 0; k <= n; ++k) {
      int a = (xMajor ? 300 : 240) + sa * k;
      int count = 0;
      for (int b = 0; b < (xMajor ? kScreenHeight : kScreenWidth); ++b) {
        int x = xMajor ? a : b;
        int y = xMajor ? b : a;
        if (g.GetPixel(x, y) != 0) {
          ++count;
          EXPECT_EQ(solid.GetPixel(x, y), 15) << "pixel off the line at step " << k;
        }
      }
      EXPECT_EQ(count, PatternBit(kPattern, k) ? 1 : 0) << "step " << k;
    }
  }
}

TEST_F(GraphicsLines, DottedIsTwoOnTwoOff) {
  g.SetLineStyle(LineStyle::Dotted);
  EXPECT_EQ(g.GetLineSettings().pattern, kDottedPattern);
  g.Line(10, 10, 41, 10);
  for (int k = 0; k < 32; ++k) EXPECT_EQ(At(10 + k, 10) != 0, (k % 4) < 2) << k;
}

TEST_F(GraphicsLines, UserPattern1F1FOnAVerticalLine) {
  g.SetLineStyle(LineStyle::User, 0x1F1F);
  g.Line(5, 100, 5, 131);
  // 0001 1111 0001 1111: three off, five on, from the top end.
  for (int k = 0; k < 32; ++k) EXPECT_EQ(At(5, 100 + k) != 0, (k % 8) >= 3) << "y " << 100 + k;
  EXPECT_EQ(At(5, 99), 0);
  EXPECT_EQ(At(5, 132), 0);
}

// The hidden-line recipe of the renderer (ends drawn, pattern started after a phase) relies on the
// mask starting with its high bit: the dashes then sit with equal gaps at both ends.
TEST_F(GraphicsLines, HiddenLineRecipeGivesSymmetricEndDashes) {
  for (int y : {100, 101, 102, 128, 129, 130, 131}) g.PutPixel(5, y, 2);
  g.SetColor(2);
  g.SetLineStyle(LineStyle::User, 0x1F1F);
  g.Line(5, 102, 5, 131);
  std::vector<int> on;
  for (int y = 95; y < 140; ++y)
    if (At(5, y) != 0) on.push_back(y);
  std::vector<int> expected;
  for (auto [from, to] : {std::pair{100, 102}, {105, 109}, {113, 117}, {121, 125}, {128, 131}})
    for (int y = from; y <= to; ++y) expected.push_back(y);
  EXPECT_EQ(on, expected);
}

TEST_F(GraphicsLines, LineSettingsRestore) {
  g.SetLineStyle(LineStyle::User, 0xF99F);
  LineSettings saved = g.GetLineSettings();
  g.SetLineStyle(LineStyle::Solid, 0x1234);
  EXPECT_EQ(g.GetLineSettings().pattern, kSolidPattern);
  g.SetLineStyle(saved);
  EXPECT_EQ(g.GetLineSettings().style, LineStyle::User);
  EXPECT_EQ(g.GetLineSettings().pattern, 0xF99F);
}

TEST_F(GraphicsLines, XorLineTwiceRestores) {
  g.SetFillStyle(FillStyle::Solid, 6);
  g.Bar(100, 100, 200, 200);
  std::vector<uint8_t> before(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight);
  g.SetWriteMode(WriteMode::Xor);
  g.SetColor(15);
  g.Line(50, 150, 250, 170);
  EXPECT_EQ(At(150, 160), 6 ^ 15);
  g.Line(50, 150, 250, 170);
  EXPECT_EQ(std::vector<uint8_t>(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight), before);
}

// A line crossing the viewport's edge touches nothing outside it and keeps its pattern phase
// inside: the first visible pixel has the bit of its distance from the (hidden) first end.
TEST_F(GraphicsLines, ClippingLeavesOutsideUntouchedAndKeepsThePhase) {
  constexpr uint16_t kPattern = 0xF0C3;
  for (int dy : {0, 30}) {
    SCOPED_TRACE(testing::Message() << "dy " << dy);
    g.InitGraph();
    g.SetViewPort(100, 100, 199, 199, Clip::On);
    g.SetLineStyle(LineStyle::User, kPattern);
    g.Line(-50, 20, 150, 20 + dy);
    Graphics unclipped;
    unclipped.InitGraph();
    unclipped.SetLineStyle(LineStyle::User, kPattern);
    unclipped.Line(50, 120, 250, 120 + dy);
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) {
        bool inside = x >= 100 && x <= 199 && y >= 100 && y <= 199;
        ASSERT_EQ(At(x, y), inside ? unclipped.Pixels()[y * kScreenWidth + x] : 0) << x << "," << y;
      }
    if (dy == 0) {
      for (int x = 100; x <= 199; ++x) EXPECT_EQ(At(x, 120) != 0, PatternBit(kPattern, x - 50));
    }
  }
}

TEST_F(GraphicsLines, WithoutClipTheViewportOnlyMovesTheOrigin) {
  g.SetViewPort(100, 100, 199, 199, Clip::Off);
  g.Line(-50, 20, 150, 20);
  EXPECT_EQ(At(50, 120), 15);
  EXPECT_EQ(At(250, 120), 15);
}

TEST_F(GraphicsLines, CoordinatesAreRelativeToTheViewport) {
  g.SetViewPort(50, 60, 300, 200, Clip::On);
  ViewSettings v = g.GetViewSettings();
  EXPECT_EQ(v.x1, 50);
  EXPECT_EQ(v.y1, 60);
  EXPECT_EQ(v.x2, 300);
  EXPECT_EQ(v.y2, 200);
  EXPECT_EQ(v.clip, Clip::On);
  g.PutPixel(0, 0, 4);
  EXPECT_EQ(At(50, 60), 4);
  EXPECT_EQ(g.GetPixel(0, 0), 4);
  g.MoveTo(10, 10);
  g.LineTo(20, 10);
  EXPECT_EQ(g.GetX(), 20);
  EXPECT_EQ(g.GetY(), 10);
  EXPECT_EQ(At(60, 70), 15);
  EXPECT_EQ(At(70, 70), 15);
  g.LineRel(0, 5);
  EXPECT_EQ(At(70, 75), 15);
  g.MoveRel(-20, 0);
  EXPECT_EQ(g.GetX(), 0);
  EXPECT_EQ(g.GetY(), 15);
  g.SetViewPort(10, 10, 20, 20, Clip::On);
  EXPECT_EQ(g.GetX(), 0) << "setting a viewport moves the current position home";
}

TEST_F(GraphicsLines, ViewportCornersAreOrderedAndClampedOntoTheScreen) {
  g.SetViewPort(700, 500, -20, 30, Clip::On);
  ViewSettings v = g.GetViewSettings();
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.y1, 30);
  EXPECT_EQ(v.x2, 639);
  EXPECT_EQ(v.y2, 479);
}

TEST_F(GraphicsLines, ClearViewPortFillsOnlyTheViewportWithZero) {
  g.SetFillStyle(FillStyle::Solid, 7);
  g.Bar(0, 0, 639, 479);
  g.SetViewPort(10, 20, 30, 40, Clip::Off);
  g.MoveTo(5, 5);
  g.ClearViewPort();
  EXPECT_EQ(At(10, 20), 0);
  EXPECT_EQ(At(30, 40), 0);
  EXPECT_EQ(At(9, 20), 7);
  EXPECT_EQ(At(31, 40), 7);
  EXPECT_EQ(At(10, 41), 7);
  EXPECT_EQ(g.GetX(), 0);
}

// y = x / 2 from far off the screen to far off the other side: the walk starts at the screen's
// edge with the exact Bresenham offset.
TEST_F(GraphicsLines, HugeCoordinatesAreExactAndFast) {
  auto start = std::chrono::steady_clock::now();
  g.Line(-2000000000, -1000000000, 2000000000, 1000000000);
  g.SetLineStyle(LineStyle::Dotted);
  g.Line(std::numeric_limits<int>::min(), 5, std::numeric_limits<int>::max(), 5);
  g.Rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
  g.Line(300, -2000000000, 300, 2000000000);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::milliseconds(500));
  for (int x = 0; x < kScreenWidth; ++x) {
    int y = (x + 1) / 2;  // floor(x / 2 + 1/2)
    if (y < kScreenHeight) {
      EXPECT_EQ(At(x, y), 15) << x;
    }
  }
}

TEST_F(GraphicsLines, LinesIgnoreColourBitsAboveFour) {
  g.SetColor(0x1C);
  EXPECT_EQ(g.GetColor(), 12);
  g.Line(0, 0, 3, 0);
  EXPECT_EQ(At(2, 0), 12);
}

}  // namespace
}  // namespace zr
