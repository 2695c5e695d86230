// One aspect of the perspective drawn on a headless screen: pixels of segments and arcs at their
// screen places, the area cleared, the clip, and the painter state given back.
#include "render/isometric_drawing.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace zr {
namespace {

using test::RenderScreen;

PerspectiveSet SetOf(std::initializer_list<PerspectiveItem> items) {
  PerspectiveSet set;
  int k = 1;
  for (const PerspectiveItem& it : items) set.item(k++) = it;
  return set;
}

// The drawing area of the 300 × 300 window.
constexpr int kX0 = 189, kY0 = 129, kW = 260, kH = 240;

TEST(DrawPerspective, ASegmentOnePixelApartInXIsDrawnVertical) {
  RenderScreen s;
  PerspectiveSets sets = {SetOf({{{10, 0, 11, 40}}}), PerspectiveSet{}};
  uint8_t view = 2;  // set 1, colour 2
  DrawPerspective(s.ui, sets, view, kX0, kY0, kW, kH);
  s.Look("perspective_segment");
  EXPECT_EQ(s.Column(330, 239, 281, 2), "." + std::string(41, 'X') + ".");
  EXPECT_EQ(s.CountColour(2), 41);
  EXPECT_EQ(view, 3);
  EXPECT_EQ(sets[0].item(1), (PerspectiveItem{{-5, 9, -40, -10}}));  // turned for its next display
}

TEST(DrawPerspective, AnArcOfRadius40InChordsOf10Degrees) {
  RenderScreen s;
  // Centre (0, 0), a quarter of the ellipse in plane 1, drawn by set 2 in colour 1.
  PerspectiveSets sets = {PerspectiveSet{}, SetOf({{{0, 40, 0, 0}}, {{99, 0, 90, 1}}})};
  uint8_t view = 1;
  DrawPerspective(s.ui, sets, view, kX0, kY0, kW, kH);
  s.Look("perspective_arc");
  // The chord ends at 0, 10, 20, ... 90 degrees: (40 cos a, 0.58 · 40 sin a) rounded.
  const std::pair<int, int> ends[] = {{360, 240}, {359, 244}, {358, 248}, {355, 252}, {351, 255},
                                      {346, 258}, {340, 260}, {334, 262}, {327, 263}, {320, 263}};
  for (auto [x, y] : ends) EXPECT_EQ(s.Pixel(x, y), 1) << x << ", " << y;
  // Nothing beyond the flattened quarter: not down to the radius, nothing above the centre.
  EXPECT_EQ(s.CountColour(1, 300, 264, 400, 300), 0);
  EXPECT_EQ(s.CountColour(1, 300, 200, 400, 239), 0);
  EXPECT_EQ(s.CountColour(1, 300, 240, 319, 300), 0);
}

TEST(DrawPerspective, ClearsTheAreaAndDrawsNothingOutsideIt) {
  RenderScreen s;
  Graphics& g = s.ui.g;
  g.SetFillStyle(FillStyle::Solid, 9);
  g.Bar(0, 0, 639, 479);
  // A segment running far out of the area on both sides, and an arc item without centre.
  PerspectiveSets sets = {SetOf({{{-300, 0, 300, 0}}}), SetOf({{{99, 0, 360, 1}}})};
  uint8_t view = 2;
  DrawPerspective(s.ui, sets, view, kX0, kY0, kW, kH);
  EXPECT_EQ(s.Row(240, kX0, kX0 + kW, 2), std::string(kW + 1, 'X'));
  EXPECT_EQ(s.CountColour(0, kX0, kY0, kX0 + kW, kY0 + kH), (kW + 1) * (kH + 1) - (kW + 1));
  EXPECT_EQ(s.CountColour(9), 640 * 480 - (kW + 1) * (kH + 1));
  view = 1;  // the arc item alone draws nothing
  DrawPerspective(s.ui, sets, view, kX0, kY0, kW, kH);
  EXPECT_EQ(s.CountColour(0, kX0, kY0, kX0 + kW, kY0 + kH), (kW + 1) * (kH + 1));
}

TEST(DrawPerspectiveArc, EveryRadiusDrawsAndEnds) {
  struct Case {
    int radius;
    bool inks;
  };
  const Case cases[] = {{-5, false}, {0, false}, {2, true}, {6, true}, {60, true}, {200, true}};
  for (const Case& c : cases) {
    RenderScreen s;
    const PerspectiveSet set =
        SetOf({{{0, static_cast<int16_t>(c.radius), 0, 0}}, {{99, 0, 360, 1}}});
    s.ui.g.SetColor(4);
    DrawPerspectiveArc(s.ui, set, 2);
    EXPECT_EQ(s.CountColour(4) > 0, c.inks) << "radius " << c.radius;
    if (c.inks) {
      EXPECT_EQ(s.Pixel(320 + c.radius, 240), 4) << "radius " << c.radius;
    }
  }
  RenderScreen s;
  s.ui.g.SetColor(4);
  DrawPerspectiveArc(s.ui, SetOf({{{99, 0, 360, 1}}, {{0, 40, 0, 0}}}), 1);
  EXPECT_EQ(s.CountColour(4), 0) << "an arc item without centre item";
}

struct Painter {
  int colour, background;
  LineSettings line;
  FillSettings fill;
  TextSettings text;
  WriteMode mode;
  ViewSettings view;
  int x, y;
};
Painter PainterOf(const Graphics& g) {
  return {g.GetColor(),
          g.GetBkColor(),
          g.GetLineSettings(),
          g.GetFillSettings(),
          g.GetTextSettings(),
          g.GetWriteMode(),
          g.GetViewSettings(),
          g.GetX(),
          g.GetY()};
}
void ExpectSamePainter(const Painter& a, const Painter& b) {
  EXPECT_EQ(a.colour, b.colour);
  EXPECT_EQ(a.background, b.background);
  EXPECT_EQ(a.line.style, b.line.style);
  EXPECT_EQ(a.line.pattern, b.line.pattern);
  EXPECT_EQ(a.fill.style, b.fill.style);
  EXPECT_EQ(a.fill.colour, b.fill.colour);
  EXPECT_EQ(a.text.font, b.text.font);
  EXPECT_EQ(a.text.size, b.text.size);
  EXPECT_EQ(a.text.horizontal, b.text.horizontal);
  EXPECT_EQ(a.text.vertical, b.text.vertical);
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(a.view.x1, b.view.x1);
  EXPECT_EQ(a.view.y1, b.view.y1);
  EXPECT_EQ(a.view.x2, b.view.x2);
  EXPECT_EQ(a.view.y2, b.view.y2);
  EXPECT_EQ(a.view.clip, b.view.clip);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
}

// Sets every part of the painter state to something no drawing here uses.
void OddPainter(Graphics& g) {
  g.SetViewPort(10, 20, 600, 400, Clip::Off);
  g.MoveTo(33, 44);
  g.SetColor(11);
  g.SetBkColor(5);
  g.SetLineStyle(LineStyle::User, 0x1234);
  g.SetFillStyle(FillStyle::Solid, 13);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  g.SetWriteMode(WriteMode::Xor);
}

TEST(DrawPerspective, LeavesThePainterStateAsItFoundIt) {
  RenderScreen s;
  Graphics& g = s.ui.g;
  OddPainter(g);
  const Painter before = PainterOf(g);
  PerspectiveSets sets = {SetOf({{{10, 0, 11, 40}}}), SetOf({{{0, 40, 0, 0}}, {{99, 0, 90, 1}}})};
  uint8_t view = 1;
  DrawPerspective(s.ui, sets, view, kX0, kY0, kW, kH);
  ExpectSamePainter(PainterOf(g), before);
  // Drawn in copy mode, in screen coordinates, whatever the viewport and mode were.
  EXPECT_EQ(g.Pixels()[240 * kScreenWidth + 360], 1);  // GetPixel would read in the viewport
  DrawPerspectiveArc(s.ui, sets[1], 2);
  ExpectSamePainter(PainterOf(g), before);
}

}  // namespace
}  // namespace zr
