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

// The plain way to draw a line: the incremental Bresenham walk over every pixel from the first
// end, its pattern bit taken at each step, and each pixel tested against the clip rectangle.
struct ReferenceScreen {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kScreenWidth * kScreenHeight, 0);
  int left = 0, top = 0, right = kScreenWidth - 1, bottom = kScreenHeight - 1;  // the clip
  uint16_t pattern = kSolidPattern;
  uint8_t colour = 15;
  bool xorMode = false;

  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t firstK = 0,
            int64_t lastK = std::numeric_limits<int64_t>::max()) {
    const int64_t dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    const int64_t m = std::min(std::llabs(dx), std::llabs(dy));
    const int64_t stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -1 : 1;
    int64_t x = x1, y = y1, error = n;
    for (int64_t k = 0; k <= n; ++k) {
      const bool on = (pattern >> (15 - (k % 16))) & 1;
      if (on && k >= firstK && k <= lastK && x >= left && x <= right && y >= top && y <= bottom) {
        uint8_t& p = pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
        p = xorMode ? static_cast<uint8_t>((p ^ colour) & 0x0F) : colour;
      }
      (xMajor ? x : y) += xMajor ? stepX : stepY;
      error += 2 * m;
      if (error >= 2 * n) {
        error -= 2 * n;
        (xMajor ? y : x) += xMajor ? stepY : stepX;
      }
    }
  }
  void Rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const int64_t l = std::min(x1, x2), r = std::max(x1, x2);
    const int64_t t = std::min(y1, y2), b = std::max(y1, y2);
    Line(l, t, r, t);
    if (b == t) return;
    Line(l, b, r, b);
    Line(l, t, l, b, 1, b - t - 1);
    if (r != l) Line(r, t, r, b, 1, b - t - 1);
  }
};

// Lines clipped once and drawn as spans give the pixels of the per-pixel walk: random lines (rows,
// columns, diagonals, points and steep or shallow ones, far off the screen too) and rectangles in
// random viewports with the clip on or off, in every style, random patterns and both write modes,
// over a screen of random colours so that XOR shows every pixel written.
TEST_F(GraphicsLines, ClippedLinesMatchThePerPixelWalk) {
  uint32_t seed = 2026;
  auto random = [&seed](int low, int high) {
    seed = seed * 1664525U + 1013904223U;
    return low + static_cast<int>((seed >> 8) % static_cast<uint32_t>(high - low + 1));
  };
  for (int trial = 0; trial < 400; ++trial) {
    SCOPED_TRACE(testing::Message() << "trial " << trial);
    ReferenceScreen ref;
    for (std::size_t i = 0; i < ref.pixels.size(); i += 7)
      ref.pixels[i] = static_cast<uint8_t>(i % 16);
    g.InitGraph();
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if ((y * kScreenWidth + x) % 7 == 0) g.PutPixel(x, y, (y * kScreenWidth + x) % 16);
    const bool clipOn = random(0, 3) != 0;
    const int vx1 = random(-30, 660), vy1 = random(-30, 500);
    const int vx2 = vx1 + random(-200, 200), vy2 = vy1 + random(-200, 200);
    g.SetViewPort(vx1, vy1, vx2, vy2, clipOn ? Clip::On : Clip::Off);
    const ViewSettings v = g.GetViewSettings();
    if (clipOn) {
      ref.left = v.x1;
      ref.top = v.y1;
      ref.right = v.x2;
      ref.bottom = v.y2;
    }
    const int style = random(0, 2);
    ref.pattern = style == 0   ? kSolidPattern
                  : style == 1 ? kDottedPattern
                               : static_cast<uint16_t>(random(0, 0xFFFF));
    g.SetLineStyle(static_cast<LineStyle>(style), ref.pattern);
    ref.xorMode = random(0, 1) == 1;
    g.SetWriteMode(ref.xorMode ? WriteMode::Xor : WriteMode::Copy);
    ref.colour = static_cast<uint8_t>(random(1, 15));
    g.SetColor(ref.colour);
    for (int line = 0; line < 12; ++line) {
      const int span = random(0, 3) == 0 ? 3000 : 400;
      int x1 = random(-span, span), y1 = random(-span, span);
      int x2 = random(-span, span), y2 = random(-span, span);
      switch (random(0, 5)) {
        case 0:
          y2 = y1;
          break;
        case 1:
          x2 = x1;
          break;
        case 2:
          y2 = y1 + (x2 - x1) * (random(0, 1) ? 1 : -1);
          break;
        case 3:
          x2 = x1 + random(-2, 2);
          y2 = y1 + random(-2, 2);
          break;
        default:
          break;
      }
      if (random(0, 4) == 0) {
        g.Rectangle(x1, y1, x2, y2);
        ref.Rectangle(v.x1 + int64_t{x1}, v.y1 + int64_t{y1}, v.x1 + int64_t{x2},
                      v.y1 + int64_t{y2});
      } else {
        g.Line(x1, y1, x2, y2);
        ref.Line(v.x1 + int64_t{x1}, v.y1 + int64_t{y1}, v.x1 + int64_t{x2}, v.y1 + int64_t{y2});
      }
    }
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        ASSERT_EQ(At(x, y), ref.pixels[static_cast<std::size_t>(y * kScreenWidth + x)])
            << "at " << x << "," << y;
  }
}

// Every short line from around a small viewport, in every direction: where the clip cuts a line
// in the middle of a step of its minor axis, the first and last pixels kept are exactly those the
// walk keeps, on both axes and at each of the viewport's four sides.
TEST_F(GraphicsLines, EveryShortLineAroundASmallViewportMatchesThePerPixelWalk) {
  constexpr uint16_t kPattern = 0xB3C5;
  constexpr int kLow = 90, kHigh = 116;  // the square compared; the lines stay inside it
  for (int side : {0, 4}) {
    ReferenceScreen ref;
    ref.left = ref.top = 100;
    ref.right = ref.bottom = 100 + side;
    ref.pattern = kPattern;
    ref.colour = 9;
    g.InitGraph();
    g.SetColor(9);
    g.SetLineStyle(LineStyle::User, kPattern);
    for (int y1 = 94; y1 <= 110; ++y1)
      for (int x1 = 94; x1 <= 110; ++x1)
        for (int dy = -6; dy <= 6; ++dy)
          for (int dx = -6; dx <= 6; ++dx) {
            g.SetViewPort(100, 100, 100 + side, 100 + side, Clip::On);
            g.Line(x1 - 100, y1 - 100, x1 + dx - 100, y1 + dy - 100);
            ref.Line(x1, y1, x1 + dx, y1 + dy);
            for (int y = kLow; y <= kHigh; ++y)
              for (int x = kLow; x <= kHigh; ++x) {
                uint8_t& expected = ref.pixels[static_cast<std::size_t>(y * kScreenWidth + x)];
                ASSERT_EQ(At(x, y), expected)
                    << "line " << x1 << "," << y1 << " to " << x1 + dx << "," << y1 + dy
                    << ", side " << side << ", at " << x << "," << y;
                expected = 0;
              }
            g.ClearViewPort();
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
