// The draw targets' transforms and the seven primitives: colours, dash patterns and phases,
// the axis clamp, thick contours, and the dash arithmetic of hidden and axis arcs.
#include "render/primitives.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "render_fixture.h"

namespace zr {
namespace {

using test::RenderScreen;

// Target 1 has its origin at (106, 159): model (x, y) is screen (106 + x, 159 - y).
constexpr int kOx = 106, kOy = 159;

TEST(ScreenTransform, EveryTargetHasItsOrigin) {
  struct Case {
    int target, ox, oy;
  };
  const Case cases[] = {{1, 106, 159},  {2, 320, 159},  {3, 106, 373},  {4, 320, 373},
                        {5, 533, 152},  {18, 454, 288}, {19, 507, 288}, {20, 559, 288},
                        {21, 612, 288}, {22, 454, 342}, {27, 507, 397}, {28, 559, 397},
                        {30, 454, 451}, {33, 612, 451}};
  RenderState rs;
  for (const Case& c : cases) {
    rs.drawTarget = static_cast<uint8_t>(c.target);
    EXPECT_EQ(ScreenX(rs, 10), c.ox + 10) << "target " << c.target;
    EXPECT_EQ(ScreenY(rs, 10), c.oy - 10) << "target " << c.target;
  }
  // The view origins are variables that other operations shift for a while.
  rs.originLeftX = 96;
  rs.originBottomY = 314;
  rs.drawTarget = 3;
  EXPECT_EQ(ScreenX(rs, 0), 96);
  EXPECT_EQ(ScreenY(rs, 0), 314);
}

// Hidden lines: end dashes of 3 and 4 pixels, the 1F1F pattern centred between them by the phase.
TEST(HiddenLine, EndDashesAndPhase) {
  struct Case {
    const char* what;
    bool vertical;
    int from, to;  // screen rows (vertical) or columns (horizontal)
    bool highlight, colourByKind;
    int colour;
    const char* expected;  // from `from` - 1 to `to` + 1
  };
  // Length 31: rem 8 = 7, phase 1, the pattern starts at 102. Length 36: phase 0, it starts at 101.
  const char* k31 = ".XXX..XXXXX...XXXXX...XXXXX..XXXX.";
  const char* k36 = ".XXX.XXXXX...XXXXX...XXXXX...XXXXXXXXX.";
  const Case cases[] = {
      {"vertical 31", true, 100, 131, false, true, 2, k31},
      {"vertical 36", true, 100, 136, false, true, 2, k36},
      {"horizontal 31", false, 100, 131, false, true, 2, k31},
      {"horizontal 36", false, 100, 136, false, true, 2, k36},
      {"highlighted", true, 100, 131, true, true, 12, k31},
      {"one colour", true, 100, 131, false, false, 15, k31},
  };
  for (const Case& c : cases) {
    RenderScreen s;
    s.rs.highlight = c.highlight;
    s.rs.colourByKind = c.colourByKind;
    if (c.vertical) {
      DrawHiddenLine(s.ui, s.rs, 0, kOy - c.from, 0, kOy - c.to);
      EXPECT_EQ(s.Column(kOx, c.from - 1, c.to + 1, c.colour), c.expected) << c.what;
    } else {
      DrawHiddenLine(s.ui, s.rs, c.from - kOx, 0, c.to - kOx, 0);
      EXPECT_EQ(s.Row(kOy, c.from - 1, c.to + 1, c.colour), c.expected) << c.what;
    }
    // Nothing is drawn off the line or in another colour.
    const int onLine = c.vertical ? s.CountColour(c.colour, kOx, 0, kOx, 479)
                                  : s.CountColour(c.colour, 0, kOy, 639, kOy);
    EXPECT_EQ(s.Inked().size(), static_cast<size_t>(onLine)) << c.what;
  }
}

TEST(HiddenLine, ObliqueIsOnePatternedLine) {
  RenderScreen s;
  DrawHiddenLine(s.ui, s.rs, 0, 0, 20, -20);
  // Pixels 0..2 of the pattern are off, 3..7 on.
  EXPECT_EQ(s.Pixel(kOx, kOy), 0);
  EXPECT_EQ(s.Pixel(kOx + 2, kOy + 2), 0);
  EXPECT_EQ(s.Pixel(kOx + 3, kOy + 3), 2);
  EXPECT_EQ(s.Pixel(kOx + 7, kOy + 7), 2);
  EXPECT_EQ(s.Pixel(kOx + 8, kOy + 8), 0);
}

TEST(AxisLine, ClampedToTheViewArea) {
  RenderScreen s;
  DrawAxisLine(s.ui, s.rs, -150, 0, 150, 0);
  // From -103 to 103: columns 3..209, pattern F99F from column 3.
  EXPECT_EQ(s.Pixel(2, kOy), 0);
  EXPECT_EQ(s.Pixel(3, kOy), 3);
  EXPECT_EQ(s.Pixel(209, kOy), 3);  // pixel 206 of the pattern: bit 1, on
  EXPECT_EQ(s.Pixel(210, kOy), 0);
  EXPECT_EQ(s.Row(kOy, 3, 18, 3), "XXXXX..XX..XXXXX");
  EXPECT_EQ(s.CountColour(3), s.CountColour(3, 3, kOy, 209, kOy));
  // Each coordinate is clamped on its own, so a steep axis keeps its end inside too.
  RenderScreen t;
  t.rs.colourByKind = false;
  DrawAxisLine(t.ui, t.rs, 0, 200, 0, -200);
  EXPECT_EQ(t.Pixel(kOx, kOy - 103), 15);
  EXPECT_EQ(t.Pixel(kOx, kOy - 104), 0);
  EXPECT_EQ(t.Pixel(kOx, kOy + 103), 15);
  EXPECT_EQ(t.Pixel(kOx, kOy + 104), 0);
}

// A thick contour adds the line one pixel down, one pixel right, or both at slope 1.
TEST(ContourLine, ThickCopiesBySlope) {
  struct Case {
    const char* what;
    int x2, y2;  // second end in model coordinates, first end (0, 0)
    bool down, right;
  };
  const Case cases[] = {
      {"vertical", 0, -30, false, true},   {"horizontal", 30, 0, true, false},
      {"slope 1", 20, -20, true, true},    {"slope 2", 10, -20, false, true},
      {"slope 1/2", 20, -10, true, false}, {"slope -1", 20, 20, true, false},
      {"slope -2", 10, 20, true, false},   {"slope -1/2", 20, 10, true, false},
  };
  for (const Case& c : cases) {
    RenderScreen thin;
    DrawContourLine(thin.ui, thin.rs, 0, 0, c.x2, c.y2);
    const auto line = thin.Inked();
    std::set<std::pair<int, int>> expected = line;
    for (auto [x, y] : line) {
      if (c.down) expected.insert({x, y + 1});
      if (c.right) expected.insert({x + 1, y});
    }
    RenderScreen thick;
    thick.rs.thickContours = true;
    DrawContourLine(thick.ui, thick.rs, 0, 0, c.x2, c.y2);
    EXPECT_EQ(thick.Inked(), expected) << c.what;
    EXPECT_EQ(thick.CountColour(15), static_cast<int>(expected.size())) << c.what;
  }
}

TEST(ContourLine, ThreeStrokesAtSlopeOneCancelInXor) {
  // Drawn twice in exclusive-or, the line and both copies vanish: none of the three overlap.
  RenderScreen s;
  s.rs.thickContours = true;
  DrawContourLine(s.ui, s.rs, 0, 0, 20, -20);
  EXPECT_EQ(s.CountColour(15), 3 * 21);
  s.ui.g.SetWriteMode(WriteMode::Xor);
  DrawContourLine(s.ui, s.rs, 0, 0, 20, -20);
  EXPECT_TRUE(s.Inked().empty());
}

TEST(Primitives, ColoursByClassAndFlags) {
  struct Case {
    const char* what;
    bool colourByKind, highlight;
    int contour, thin, hidden, axis;
  };
  const Case cases[] = {
      {"by kind", true, false, 15, 9, 2, 3},
      {"one colour", false, false, 15, 15, 15, 15},
      {"highlight", true, true, 12, 12, 12, 12},
      {"highlight, one colour", false, true, 12, 12, 12, 12},
  };
  for (const Case& c : cases) {
    RenderScreen s;
    s.rs.colourByKind = c.colourByKind;
    s.rs.highlight = c.highlight;
    DrawContourLine(s.ui, s.rs, 0, 0, 10, 0);
    DrawThinLine(s.ui, s.rs, 0, 10, 10, 10);
    DrawHiddenLine(s.ui, s.rs, 0, 20, 10, 20);
    DrawAxisLine(s.ui, s.rs, 0, 30, 10, 30);
    DrawContourCircle(s.ui, s.rs, 50, 0, 5);
    DrawThinCircle(s.ui, s.rs, 70, 0, 5);
    EXPECT_EQ(s.Pixel(kOx, kOy), c.contour) << c.what;
    EXPECT_EQ(s.Pixel(kOx, kOy - 10), c.thin) << c.what;
    EXPECT_EQ(s.Pixel(kOx, kOy - 20), c.hidden) << c.what;
    EXPECT_EQ(s.Pixel(kOx, kOy - 30), c.axis) << c.what;
    EXPECT_EQ(s.Pixel(kOx + 55, kOy), c.contour) << c.what;
    EXPECT_EQ(s.Pixel(kOx + 75, kOy), c.thin) << c.what;
  }
  // The class colours are variables (the dimmed views set them all to 13).
  RenderScreen s;
  s.rs.contourColour = 13;
  s.rs.axisColour = 5;
  DrawContourLine(s.ui, s.rs, 0, 0, 10, 0);
  DrawAxisLine(s.ui, s.rs, 0, 30, 10, 30);
  EXPECT_EQ(s.Pixel(kOx, kOy), 13);
  EXPECT_EQ(s.Pixel(kOx, kOy - 30), 5);
}

TEST(Primitives, KeepFillLeaveLineStyleHidePointerAndUseTheWriteMode) {
  RenderScreen s;
  MouseShow(s.ui, true);
  s.ui.g.SetFillStyle(FillStyle::Solid, 6);
  DrawHiddenLine(s.ui, s.rs, 0, 0, 30, 0);
  EXPECT_FALSE(s.ui.toolkit.mouse.visible);
  EXPECT_EQ(s.ui.g.GetFillSettings().colour, 6);
  EXPECT_EQ(s.ui.g.GetLineSettings().style, LineStyle::User);
  EXPECT_EQ(s.ui.g.GetLineSettings().pattern, kHiddenPattern);
  DrawAxisLine(s.ui, s.rs, 0, 10, 30, 10);
  EXPECT_EQ(s.ui.g.GetLineSettings().pattern, kAxisPattern);
  DrawArc(s.ui, s.rs, 0, 0, 0, 90, 20, ArcStyle::Hidden);
  EXPECT_EQ(s.ui.g.GetLineSettings().style, LineStyle::Solid);

  RenderScreen x;
  x.ui.g.SetWriteMode(WriteMode::Xor);
  DrawContourCircle(x.ui, x.rs, 0, 0, 30);
  DrawArc(x.ui, x.rs, 0, 0, 0, 90, 40, ArcStyle::Thin);
  DrawContourCircle(x.ui, x.rs, 0, 0, 30);
  DrawArc(x.ui, x.rs, 0, 0, 0, 90, 40, ArcStyle::Thin);
  EXPECT_TRUE(x.Inked().empty());
}

TEST(Circles, ThickContourCircleHasAnInnerCircle) {
  RenderScreen s;
  s.rs.thickContours = true;
  DrawContourCircle(s.ui, s.rs, 0, 0, 20);
  EXPECT_EQ(s.Pixel(kOx + 20, kOy), 15);
  EXPECT_EQ(s.Pixel(kOx + 19, kOy), 15);
  EXPECT_EQ(s.Pixel(kOx + 18, kOy), 0);
  RenderScreen t;
  DrawThinCircle(t.ui, t.rs, 0, 0, 20);
  t.rs.thickContours = true;  // thin circles never thicken
  DrawThinCircle(t.ui, t.rs, 0, 0, 20);
  EXPECT_EQ(t.Pixel(kOx + 20, kOy), 9);
  EXPECT_EQ(t.Pixel(kOx + 19, kOy), 0);
}

TEST(Arcs, ContourArcAcrossZero) {
  RenderScreen s;
  DrawArc(s.ui, s.rs, 0, 0, 350, 10, 40, ArcStyle::Contour);
  EXPECT_EQ(s.Pixel(kOx + 40, kOy), 15);  // 0 degrees
  EXPECT_EQ(s.Pixel(kOx - 40, kOy), 0);   // 180 degrees is not on it
  EXPECT_EQ(s.Pixel(kOx, kOy - 40), 0);   // nor 90
  RenderScreen plain;
  plain.ui.g.SetColor(15);
  plain.ui.g.Arc(kOx, kOy, 350, 370, 40);
  EXPECT_EQ(s.Now(), plain.Now());
  // The other way round it is the long arc.
  RenderScreen t;
  t.rs.thickContours = true;
  DrawArc(t.ui, t.rs, 0, 0, 10, 350, 40, ArcStyle::Contour);
  EXPECT_EQ(t.Pixel(kOx - 40, kOy), 15);
  EXPECT_EQ(t.Pixel(kOx - 39, kOy), 15);  // the thick second arc
  EXPECT_EQ(t.Pixel(kOx + 40, kOy), 0);
}

// Draws the arcs (from, to) of radius r about target 1's origin in a colour, by hand.
std::vector<uint8_t> HandArcs(std::initializer_list<std::pair<int, int>> arcs, int r, int colour) {
  RenderScreen s;
  s.ui.g.SetColor(colour);
  for (auto [from, to] : arcs) s.ui.g.Arc(kOx, kOy, from, to, r);
  return s.Now();
}

TEST(Arcs, DashArithmeticOfHiddenAndAxisArcs) {
  // r 50 over 90 degrees: L = round(78.54) = 79 pixels, d = 90/79 degrees a pixel.
  // Hidden: the end moves back 4 px (5 degrees) to 85; a 2-px dash 0..2; then from 6 a 5-px dash
  // (6 degrees) every 8 px (9 degrees); the last dash 85..90.
  RenderScreen hidden;
  DrawArc(hidden.ui, hidden.rs, 0, 0, 0, 90, 50, ArcStyle::Hidden);
  EXPECT_EQ(hidden.Now(), HandArcs({{0, 2},
                                    {6, 12},
                                    {15, 21},
                                    {24, 30},
                                    {33, 39},
                                    {42, 48},
                                    {51, 57},
                                    {60, 66},
                                    {69, 75},
                                    {78, 84},
                                    {85, 90}},
                                   50, 2));
  // Axis: both ends move back 6 px (7 degrees); 10 on (11), 5 off, 2 on (2), 6 off: 17 + 9.
  RenderScreen axis;
  DrawArc(axis.ui, axis.rs, 0, 0, 0, 90, 50, ArcStyle::Axis);
  EXPECT_EQ(
      axis.Now(),
      HandArcs({{-7, 4}, {10, 12}, {19, 30}, {36, 38}, {45, 56}, {62, 64}, {71, 82}, {88, 90}}, 50,
               3));
}

TEST(Arcs, CirclesOfTheHiddenAndAxisKindsAreDashedArcs) {
  RenderScreen s;
  DrawStroke(s.ui, s.rs, kCircleHidden, 0, 0, 30, 0, 0);
  RenderScreen t;
  DrawArc(t.ui, t.rs, 0, 0, 0, 360, 30, ArcStyle::Hidden);
  EXPECT_EQ(s.Now(), t.Now());
  EXPECT_EQ(s.Pixel(kOx + 30, kOy), 2);  // a dash starts at 0 degrees
  RenderScreen circle;
  circle.ui.g.SetColor(2);
  circle.ui.g.Circle(kOx, kOy, 30);
  EXPECT_LT(s.CountColour(2), circle.CountColour(2));  // gaps
  RenderScreen a;
  DrawStroke(a.ui, a.rs, kCircleAxis, 0, 0, 30, 0, 0);
  RenderScreen b;
  DrawArc(b.ui, b.rs, 0, 0, 0, 360, 30, ArcStyle::Axis);
  EXPECT_EQ(a.Now(), b.Now());
  EXPECT_GT(a.CountColour(3), 0);
}

TEST(Arcs, NoPixelLengthIsAPlainArc) {
  struct Case {
    const char* what;
    int from, to, r;
    ArcStyle style;
    int colour;
  };
  const Case cases[] = {
      {"radius 0 hidden", 0, 90, 0, ArcStyle::Hidden, 2},
      {"radius 0 axis", 0, 360, 0, ArcStyle::Axis, 3},
      {"tiny hidden", 0, 20, 1, ArcStyle::Hidden, 2},
      {"tiny axis across 0", 350, 10, 1, ArcStyle::Axis, 3},
  };
  for (const Case& c : cases) {
    RenderScreen s;
    DrawArc(s.ui, s.rs, 0, 0, c.from, c.to, c.r, c.style);
    EXPECT_EQ(s.Now(), HandArcs({{c.from, c.to}}, c.r, c.colour)) << c.what;
    EXPECT_GT(s.CountColour(c.colour), 0) << c.what;
  }
}

TEST(Arcs, HugeRadiusEndsWithOneDegreeSteps) {
  // r 30000: every few pixels round to 0 degrees; each advance still takes one degree, so the
  // loop ends after 360 single-pixel dashes. The circle's top passes through (106, 159).
  RenderScreen s;
  const auto start = std::chrono::steady_clock::now();
  DrawArc(s.ui, s.rs, 0, -30000, 0, 360, 30000, ArcStyle::Hidden);
  DrawArc(s.ui, s.rs, 0, -30000, 0, 360, 30000, ArcStyle::Axis);
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 20.0);
  EXPECT_NE(s.Pixel(kOx, kOy), 0);
  // Only the one-pixel dashes at whole degrees near the top can be on the screen.
  EXPECT_LE(s.Inked().size(), 6u);
  EXPECT_GE(s.Inked().size(), 1u);
}

TEST(Arcs, NegativeRadiusDrawsNothingWhateverTheStyle) {
  RenderScreen s;
  for (ArcStyle style : {ArcStyle::Contour, ArcStyle::Thin, ArcStyle::Hidden, ArcStyle::Axis}) {
    DrawArc(s.ui, s.rs, 0, 0, 0, 360, -500, style);
    DrawArc(s.ui, s.rs, 0, 0, 10, 350, -32768, style);
  }
  EXPECT_TRUE(s.Inked().empty());
}

TEST(Arcs, UnknownStyleDrawsNothing) {
  RenderScreen s;
  DrawArc(s.ui, s.rs, 0, 0, 0, 90, 30, static_cast<ArcStyle>(5));
  DrawArc(s.ui, s.rs, 0, 0, 0, 90, 30, static_cast<ArcStyle>(0));
  DrawStroke(s.ui, s.rs, 0, 0, 0, 30, 0, 90);    // an empty slot
  DrawStroke(s.ui, s.rs, 253, 0, 0, 30, 0, 90);  // no such kind
  EXPECT_TRUE(s.Inked().empty());
}

TEST(Dispatch, EachKindGoesToItsPrimitiveWithItsWords) {
  struct Case {
    int kind;
    int x, y, w4, w5, w6;
    int px, py, colour;  // a pixel that must be inked
  };
  const Case cases[] = {
      {kLineContour, 0, 0, 30, 0, 0, kOx + 30, kOy, 15},
      {kLineThin, 0, 0, 0, 30, 0, kOx, kOy - 30, 9},
      {kLineHidden, 0, 0, 30, 0, 0, kOx + 30, kOy, 2},
      {kLineAxis, 0, 0, 30, 0, 0, kOx, kOy, 3},
      {kCircleContour, 5, 5, 20, 0, 0, kOx + 25, kOy - 5, 15},
      {kCircleThin, 5, 5, 20, 0, 0, kOx + 5, kOy - 25, 9},
      {kArcContour, 0, 0, 20, 80, 100, kOx, kOy - 20, 15},
      {kArcThin, 0, 0, 20, 170, 190, kOx - 20, kOy, 9},
      {kArcHidden, 0, 0, 40, 0, 90, kOx + 40, kOy, 2},
      {kArcAxis, 0, 0, 40, 90, 180, kOx - 1, kOy - 40, 3},
  };
  for (const Case& c : cases) {
    RenderScreen s;
    DrawStroke(s.ui, s.rs, c.kind, c.x, c.y, c.w4, c.w5, c.w6);
    EXPECT_EQ(s.Pixel(c.px, c.py), c.colour) << "kind " << c.kind;
    const Entity e = test::Stroke({c.kind, c.x, c.y, c.w4, c.w5, c.w6});
    RenderScreen t;
    DrawEntity(t.ui, t.rs, e);
    EXPECT_EQ(s.Now(), t.Now()) << "kind " << c.kind;
  }
}

}  // namespace
}  // namespace zr
