// Buttons, panels, strips and wells at the pixels that tell their bevels and colours apart.
#include "toolkit/widgets.h"

#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace zr {
namespace {

using test::Screen;

// Widgets are drawn into a test Screen and single pixels are read back, so a bevel that moves by
// one pixel fails. ExpectPixels checks a list of points on edges and corners, while PixelsOf gives
// the extent of a colour, which suits captions, whose place matters more than their glyphs. Where
// a test fills the screen first, the fill colour shows which pixels a widget leaves alone. The
// press test is driven by an input script.
struct Probe {
  int x, y, colour;
};

void ExpectPixels(const Screen& s, std::initializer_list<Probe> probes, const std::string& what) {
  for (const Probe& p : probes)
    EXPECT_EQ(s.Pixel(p.x, p.y), p.colour) << what << " at (" << p.x << ", " << p.y << ")";
}

// The box around the pixels of colour c inside a rectangle.
struct Box {
  // These starting values lie outside the 640 by 480 screen, so the first match replaces all four.
  // With no match right stays -1, which the text strip test reads as colour absent.
  int left = 9999, top = 9999, right = -1, bottom = -1;
};
Box PixelsOf(const Screen& s, int colour, int x1, int y1, int x2, int y2) {
  Box b;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (s.Pixel(x, y) == colour) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

// Polls until the script's press came in.
bool WaitUntilButtonDown(Screen& s) {
  for (int i = 0; i < 1000; ++i)
    if (MouseAnyDown(s.ui)) return true;
  return false;
}

TEST(Widgets, ButtonBevelsAndCaptionShift) {
  Screen s;
  Graphics& g = s.ui.g;
  g.SetFillStyle(FillStyle::Solid, 5);
  g.Bar(0, 0, 639, 479);  // a background that no widget colour matches
  DrawButton(s.ui, 100, 100, 60, 18, "OK", ButtonState::Raised);
  ExpectPixels(s,
               {{100, 100, 5},
                {101, 100, 15},
                {100, 101, 15},
                {160, 117, 15},
                {160, 118, 5},
                {101, 101, 0},
                {101, 116, 0},
                {101, 117, 8},
                {159, 101, 8},
                {158, 116, 8},
                {102, 102, 0},
                {103, 103, 7}},
               "large raised");
  // The button's outline has the caption's colour 15, for example at (100, 101) and (160, 117).
  // The rectangle stays inside it, so only the caption is measured.
  const Box raised = PixelsOf(s, 15, 102, 102, 158, 116);
  DrawButton(s.ui, 100, 100, 60, 18, "OK", ButtonState::Pressed);
  ExpectPixels(s, {{101, 101, 8}, {101, 117, 8}, {159, 117, 7}, {102, 102, 7}}, "pressed");
  const Box pressed = PixelsOf(s, 15, 102, 102, 159, 117);
  // The caption sits centred on (130, 110) (one lower: the button is large), pressed one further.
  EXPECT_EQ(raised.left, 130 - 8);
  // Equal widths show that the caption moved as a whole and was not cut at an edge.
  EXPECT_EQ(raised.right - raised.left, pressed.right - pressed.left);
  EXPECT_EQ(pressed.left, raised.left + 1);
  EXPECT_EQ(pressed.top, raised.top + 1);

  // At 40 by 20 this one is taller than the 60 by 18 button yet counts as small, so height alone
  // does not make a button large.
  DrawButton(s.ui, 300, 100, 40, 20, "", ButtonState::Raised);  // small: no inner highlight
  ExpectPixels(s, {{301, 101, 0}, {302, 102, 7}, {339, 101, 8}}, "small raised");
}

TEST(Widgets, IconButtonPutsItsPictureByState) {
  Screen s;
  IconButton b;
  b.x = 200;
  b.y = 200;
  b.w = b.h = 25;
  b.dx = b.dy = 2;
  // The picture comes from the screen itself: a block at the origin, well away from the button, is
  // filled and then copied. Both corners count, so 0 to 1 is two pixels each way.
  s.ui.g.SetFillStyle(FillStyle::Solid, 4);
  s.ui.g.Bar(0, 0, 1, 1);
  b.image = s.ui.g.GetImage(0, 0, 1, 1);  // a 2×2 red picture
  DrawIconButton(s.ui, b, ButtonState::Raised);
  ExpectPixels(s, {{202, 202, 4}, {203, 203, 4}, {204, 204, 7}, {201, 201, 0}}, "raised");
  // Drawn over the raised button: the picture now covers 203 to 204, and 7 at (202, 202) shows
  // that its old corner was painted over.
  DrawIconButton(s.ui, b, ButtonState::Pressed);
  ExpectPixels(s, {{202, 202, 7}, {203, 203, 4}, {204, 204, 4}, {201, 201, 8}}, "pressed");
  b.w = 60;  // large: one to the right when raised, not lower
  DrawIconButton(s.ui, b, ButtonState::Raised);
  ExpectPixels(s, {{202, 202, 0}, {203, 202, 4}, {204, 203, 4}, {205, 204, 7}}, "large raised");
}

TEST(Widgets, WellColourFollowsWidthAndFrameIsSunken) {
  struct Case {
    int w, inside;
  };
  // The widths sit on both sides of two limits: 201 gives 0 and 200 gives 5, 101 gives 5 and 100
  // gives 10.
  for (const Case c :
       {Case{416, 0}, Case{201, 0}, Case{200, 5}, Case{101, 5}, Case{100, 10}, Case{46, 10}}) {
    Screen s;
    s.ui.g.SetFillStyle(FillStyle::Solid, 3);
    s.ui.g.Bar(0, 0, 639, 479);
    const int x = 20, y = 30, h = 48;
    DrawWell(s.ui, x, y, c.w, h);
    EXPECT_EQ(WellColour(c.w), c.inside);
    // The inside includes x + w and y + h, and the frame lies around it. For width 46 the inside
    // ends at x 66, the right-hand frame lines are at 67 and 68, and in the top row 69 is
    // background again.
    ExpectPixels(s,
                 {{x, y, c.inside},
                  {x + c.w, y + h, c.inside},
                  {x - 1, y - 1, 15},
                  {x - 1, y + h, 15},
                  {x - 1, y + h + 1, 7},
                  {x + c.w + 1, y + h + 1, 7},
                  {x - 2, y - 2, 8},
                  {x - 2, y + h + 1, 8},
                  {x - 2, y + h + 2, 0},
                  {x + c.w + 2, y + h + 2, 0},
                  {x - 3, y - 3, 7},
                  {x + c.w + 2, y - 3, 7},
                  {x + c.w + 3, y - 3, 3},
                  {x - 4, y, 3}},
                 "well " + std::to_string(c.w));
  }
}

TEST(Widgets, PanelsLabelsInsetBoxesAndGrooves) {
  Screen s;
  s.ui.g.SetFillStyle(FillStyle::Solid, 3);
  s.ui.g.Bar(0, 0, 639, 479);
  DrawPlate(s.ui, 10, 10, 25, 17, " ");
  ExpectPixels(s, {{10, 10, 3}, {11, 10, 15}, {11, 11, 7}, {34, 26, 7}, {35, 27, 3}}, "plate");
  DrawStrip(s.ui, 50, 10, 40, 10);
  ExpectPixels(s, {{50, 10, 15}, {90, 10, 15}, {50, 11, 7}, {90, 20, 7}}, "strip");
  DrawRaisedPanel(s.ui, 100, 10, 40, 10);
  ExpectPixels(s, {{100, 20, 15}, {140, 10, 15}, {101, 20, 0}, {140, 11, 0}, {120, 15, 7}},
               "raised panel");
  DrawLabel(s.ui, 150, 10, 86, 17, "", 15, false);
  ExpectPixels(s, {{150, 27, 8}, {236, 10, 8}, {151, 27, 0}, {236, 11, 0}}, "label");
  // The last argument swaps 8 and 0 between the two edges; both labels are probed at the same
  // offsets.
  DrawLabel(s.ui, 250, 10, 86, 17, "", 15, true);
  ExpectPixels(s, {{250, 27, 0}, {336, 10, 0}, {251, 27, 8}, {336, 11, 8}}, "dark label");
  DrawInsetBox(s.ui, 20, 60, 6, 6, true);
  ExpectPixels(s,
               {{20, 60, 0},
                {21, 61, 2},
                {25, 65, 2},
                {26, 66, 0},
                {19, 59, 15},
                {18, 58, 8},
                {28, 68, 0},
                {19, 68, 0},
                {27, 67, 7},
                {27, 60, 7},
                {27, 59, 15}},
               "marked inset box");
  SetInsetMark(s.ui, 20, 60, 6, 6, false);
  ExpectPixels(s, {{21, 61, 0}, {25, 65, 0}, {26, 66, 0}, {19, 59, 15}}, "cleared mark");
  EXPECT_TRUE(s.ui.toolkit.mouse.visible) << "SetInsetMark shows the pointer again";
  DrawHGroove(s.ui, 40, 80, 10);
  DrawVGroove(s.ui, 60, 80, 10);
  ExpectPixels(s, {{40, 80, 8}, {50, 80, 8}, {40, 81, 0}, {60, 90, 8}, {61, 90, 0}}, "grooves");
}

TEST(Widgets, TextStripRewritesTheShortcutLetterInItsColour) {
  Screen s;
  DrawTextStrip(s.ui, 5, 24, 80, 13, "Info", 1, 14, 4, 1);
  const Box hot = PixelsOf(s, 4, 5, 24, 85, 37);
  const Box text = PixelsOf(s, 14, 5, 24, 85, 37);
  // The first letter's cell is 11 to 18: the text starts 6 pixels into the strip and a character
  // is 8 wide.
  EXPECT_GE(hot.left, 5 + 6);
  EXPECT_LE(hot.right, 5 + 13) << "only the first letter is in the shortcut colour";
  EXPECT_GT(text.right, 5 + 14);
  EXPECT_EQ(s.Pixel(5, 24), 1);
  EXPECT_EQ(s.Pixel(85, 37), 1);
  // Drawn over the first strip, so finding no pixel of colour 4 also proves that the earlier
  // letter was covered.
  DrawTextStrip(s.ui, 5, 24, 80, 13, "Info", 1, 14, 4, 0);  // no shortcut letter
  EXPECT_EQ(PixelsOf(s, 4, 5, 24, 85, 37).right, -1);
}

// A press of a button: drawn pressed for as long as a mouse button is held, raised once it is up,
// with the pointer shown meanwhile or not as asked, and hidden on return.
TEST(Widgets, HeldButtonShowsPressedUntilTheRelease) {
  for (PointerWhileHeld pointer : {PointerWhileHeld::Shown, PointerWhileHeld::Hidden}) {
    const bool shown = pointer == PointerWhileHeld::Shown;
    SCOPED_TRACE(shown ? "shown" : "hidden");
    Screen s("press left\nwait 40\nshot held\nwait 40\nrelease left\n");
    Graphics& g = s.ui.g;
    g.SetFillStyle(FillStyle::Solid, 5);
    g.Bar(0, 0, 639, 479);
    MouseShow(s.ui, true);
    ASSERT_TRUE(WaitUntilButtonDown(s));
    // Starts as the opposite of what is expected, so the test fails if the shot never happens.
    bool visibleWhileHeld = !shown;
    // Registered before the hold, because the script reaches its shot while HoldButtonPressed is
    // still waiting.
    s.backend.OnShot("held", [&] { visibleWhileHeld = s.ui.toolkit.mouse.visible; });
    const uint64_t start = s.backend.TicksMs();
    HoldButtonPressed(s.ui, 100, 100, 60, 18, "OK", pointer);
    EXPECT_GE(s.backend.TicksMs() - start, 80u) << "it waited for the release";
    EXPECT_EQ(visibleWhileHeld, shown);
    EXPECT_FALSE(s.ui.toolkit.mouse.visible);
    const test::Pixels& held = s.backend.Snapshot("held");
    EXPECT_EQ(test::PixelOf(held, 101, 101), 8) << "pressed: dark top edge";
    EXPECT_EQ(test::PixelOf(held, 102, 102), 7) << "pressed: no inner shade";
    ExpectPixels(s, {{101, 101, 0}, {102, 102, 0}, {159, 101, 8}}, "raised after the release");
  }
}

TEST(Widgets, SettingsThatWidgetsGiveBack) {
  Screen s;
  Graphics& g = s.ui.g;
  // These settings are made before the widgets fill and write in their own styles; equal values
  // afterwards mean they were put back.
  g.SetFillStyle(FillStyle::Empty, 3);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  DrawButton(s.ui, 10, 10, 60, 18, "OK", ButtonState::Raised);
  DrawWell(s.ui, 100, 100, 50, 50);
  DrawTextStrip(s.ui, 5, 24, 80, 13, "Info", 7, 8, 8, 1);
  EXPECT_EQ(g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(g.GetFillSettings().colour, 3);
  EXPECT_EQ(g.GetTextSettings().font, Font::Small);
  EXPECT_EQ(g.GetTextSettings().size, 4);
  EXPECT_EQ(g.GetTextSettings().horizontal, HorizontalJustify::Right);

  // The frame is the exception: it leaves the view port on the whole screen instead of giving back
  // 100 to 200. Under the old clipping (0, 0) could not have been painted.
  g.SetViewPort(100, 100, 200, 200, Clip::On);
  DrawScreenFrame(s.ui, "ZERUROZOD", 1);
  EXPECT_EQ(g.GetViewSettings().x1, 0);
  EXPECT_EQ(g.GetViewSettings().x2, 639);
  EXPECT_EQ(s.Pixel(0, 0), 1);
  EXPECT_EQ(s.Pixel(639, 15), 1);
  EXPECT_EQ(s.Pixel(0, 16), 15);
  EXPECT_EQ(s.Pixel(639, 479), 7);
  // Nine letters of 8 pixels are 72 wide, so the title starts 36 left of the centre, at 283.
  EXPECT_EQ(PixelsOf(s, 0, 0, 0, 639, 15).left, 319 - 36) << "the title is centred on 319";
}

}  // namespace
}  // namespace zr
