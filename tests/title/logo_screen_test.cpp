// The logo screen: its panel and emblem at their places, the stages that a key cuts short, and the
// painter state it gives back.
#include "title/logo_screen.h"

#include <gtest/gtest.h>

#include <tuple>

#include "title_fixture.h"

namespace zr::test {
namespace {

using Pixels = std::vector<uint8_t>;

Pixels ScreenOf(const Graphics& g) {
  return Pixels(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight);
}

TEST(LogoScreen, PanelEmblemAndNames) {
  TitleScreen s;
  s.ui.g.SetFillStyle(FillStyle::Solid, 12);
  s.ui.g.Bar(0, 0, 639, 479);
  DrawLogoScreen(s.ui);
  s.Look("logo_screen");
  const Graphics& g = s.ui.g;
  // Black all round the panel, which spans (170, 90)..(469, 389), lit from the top left.
  for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {169, 240}, {470, 240}, {320, 89}, {320, 390}})
    EXPECT_EQ(g.GetPixel(x, y), 0) << x << " " << y;
  EXPECT_EQ(g.GetPixel(170, 90), 15);
  EXPECT_EQ(g.GetPixel(171, 300), 15);
  EXPECT_EQ(g.GetPixel(469, 389), 8);
  EXPECT_EQ(g.GetPixel(300, 388), 8);
  EXPECT_EQ(g.GetPixel(180, 100), 7);
  // The cream sheet, the front view's corners in black ink, the hidden step of the left view,
  // the red cross on the step.
  EXPECT_EQ(g.GetPixel(200, 285), 10);
  EXPECT_EQ(g.GetPixel(200, 295), 7);
  EXPECT_EQ(g.GetPixel(227, 192), 0);
  EXPECT_EQ(g.GetPixel(311, 164), 0);
  EXPECT_EQ(g.GetPixel(357, 164), 0);
  EXPECT_EQ(g.GetPixel(361, 164), 10);  // a gap of the dashes
  EXPECT_EQ(g.GetPixel(262, 158), 4);
  // The program's name below the sheet, in blue.
  int blue = 0;
  for (int y = 300; y < 332; ++y)
    for (int x = 180; x < 460; ++x) blue += g.GetPixel(x, y) == 1;
  EXPECT_GT(blue, 200);
}

TEST(LogoScreen, KeysAreReadBeforeEachStageAndEscLeavesTheRestOut) {
  Pixels full;
  {
    TitleScreen s;
    DrawLogoScreen(s.ui);
    full = ScreenOf(s.ui.g);
  }
  std::vector<Pixels> drawn;  // after 0, 1, 2, ... dropped keys and then Esc
  for (int dropped = 0; dropped <= 7; ++dropped) {
    TitleScreen s;
    for (int i = 0; i < dropped; ++i) s.platform.keyboard.Push({'a', 0x1E});
    s.platform.keyboard.Push({27, 0x01});
    s.ui.g.SetFillStyle(FillStyle::Solid, 12);
    s.ui.g.Bar(0, 0, 639, 479);
    DrawLogoScreen(s.ui);
    // Seven stages read seven keys: the Esc after them is left waiting.
    EXPECT_EQ(KeyPressed(s.ui), dropped == 7) << dropped;
    // The screen is cleared whatever comes; the panel only once a stage was drawn.
    EXPECT_EQ(s.ui.g.GetPixel(10, 10), 0);
    EXPECT_EQ(s.ui.g.GetPixel(180, 100), dropped == 0 ? 0 : 7) << dropped;
    drawn.push_back(ScreenOf(s.ui.g));
    if (dropped == 3) s.Look("logo_screen_cut_short");
  }
  // Each stage adds to the picture; after seven dropped keys the Esc comes too late.
  for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]) << i;
  EXPECT_EQ(drawn.back(), full);
  EXPECT_NE(drawn[6], full);
}

TEST(LogoScreen, GivesThePainterStateBack) {
  TitleScreen s;
  Graphics& g = s.ui.g;
  g.SetViewPort(30, 40, 200, 220, Clip::Off);
  g.MoveTo(7, 9);
  g.SetColor(3);
  g.SetBkColor(5);
  g.SetFillStyle(FillStyle::Empty, 6);
  g.SetLineStyle(LineStyle::User, 0x1234);
  g.SetWriteMode(WriteMode::Xor);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 7);
  g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  DrawLogoScreen(s.ui);
  const ViewSettings v = g.GetViewSettings();
  EXPECT_EQ(std::make_tuple(v.x1, v.y1, v.x2, v.y2, v.clip),
            std::make_tuple(30, 40, 200, 220, Clip::Off));
  EXPECT_EQ(std::make_pair(g.GetX(), g.GetY()), std::make_pair(7, 9));
  EXPECT_EQ(g.GetColor(), 3);
  EXPECT_EQ(g.GetBkColor(), 5);
  EXPECT_EQ(g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(g.GetFillSettings().colour, 6);
  EXPECT_EQ(g.GetLineSettings().style, LineStyle::User);
  EXPECT_EQ(g.GetLineSettings().pattern, 0x1234);
  EXPECT_EQ(g.GetWriteMode(), WriteMode::Xor);
  const TextSettings t = g.GetTextSettings();
  EXPECT_EQ(std::make_tuple(t.font, t.size, t.horizontal, t.vertical),
            std::make_tuple(Font::Small, 7, HorizontalJustify::Right, VerticalJustify::Bottom));
  // Drawn on the whole screen, in copy mode, whatever the viewport and mode it found.
  EXPECT_EQ(g.GetPixel(-30 + 170, -40 + 90), 15);
}

}  // namespace
}  // namespace zr::test

namespace zr::test {
namespace {

TEST(LogoScreen, ComesUpFromBlackThroughTheFade) {
  TitleScreen s;
  SetAllBlack(s.ui, s.title);
  DrawLogoScreen(s.ui);
  Frame midFade;
  int seen = 0;
  s.backend.onPresent = [&](const Frame& frame, const PresentedFrame&) {
    if (++seen == 21) midFade = frame;  // black, then steps 1..20
  };
  FadeIn(s.ui, s.title);
  ASSERT_FALSE(midFade.pixels.empty());
  TitleScreen::LookAt(midFade, "logo_screen_mid_fade");
  // The panel's grey at step 20 of 63: 46 × √(20/63) = 25.9, shown as 8 bits.
  EXPECT_EQ(s.title.fadeTable[46][20], 26);
  EXPECT_EQ(midFade.colours[7], 0x696969u);
  EXPECT_EQ(midFade.pixels[200 * kScreenWidth + 180], 7);
  TimedWait(s.ui, s.title);
  FadeOut(s.ui, s.title);
  for (uint32_t shown : s.ui.g.ShownColours()) EXPECT_EQ(shown, 0u);
}

}  // namespace
}  // namespace zr::test
