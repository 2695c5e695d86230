// The title sequence: the picture under its grey ramps, the credits on its right half, the
// tones, the timed wait, and what it leaves behind.
#include "title/title_picture.h"

#include <gtest/gtest.h>

#include <tuple>

#include "title/pcx.h"
#include "title_fixture.h"

namespace zr::test {
namespace {

using Pixels = std::vector<uint8_t>;

Pixels ScreenOf(const Graphics& g) {
  return Pixels(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight);
}

uint8_t LevelOf(const Registers& r, int index) {
  return r[kColourTable[static_cast<std::size_t>(index)].colourRegister].r;
}

// The screen as the session leaves it before the sequence: every colour faded in.
void FadedIn(TitleScreen& s) {
  s.title.escapeFade = true;
  FadeIn(s.ui, s.title);
  s.title.escapeFade = false;
}

TEST(TitlePicture, GreyRampsCreditsTonesAndWait) {
  TitleScreen s;
  FadedIn(s);
  Frame credits, midRamp;
  uint64_t creditsMs = 0;
  s.backend.onPresent = [&](const Frame& frame, const PresentedFrame& f) {
    // Fully up: index 0 at its darkest, 14 and 15 still at theirs (the ramp down has not begun).
    if (LevelOf(f.registers, 0) == 4 && LevelOf(f.registers, 14) == 60 &&
        LevelOf(f.registers, 15) == 63)
      credits = frame, creditsMs = f.ms;
    if (LevelOf(f.registers, 0) == 32 && LevelOf(f.registers, 14) == 60) midRamp = frame;
  };
  const std::size_t first = s.backend.frames.size();
  const uint64_t start = s.Now();
  ShowTitlePicture(s.ui, s.title, ZR_DATA);
  TitleScreen::LookAt(credits, "title_picture");
  TitleScreen::LookAt(midRamp, "title_picture_mid_ramp");

  // The picture is on the screen as the decoder gives it, with the credits on its right half.
  Graphics reference;
  reference.InitGraph();
  ASSERT_EQ(LoadPcx(reference, ZR_DATA, kTitlePictureName), 0);
  const Pixels picture = ScreenOf(reference), shown = ScreenOf(s.ui.g);
  int typed = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
      const bool inCredits = x >= 344 && x < 620 && y >= 60 && y < 420;
      if (!inCredits) {
        ASSERT_EQ(shown[i], picture[i]) << x << " " << y;
      }
      typed += shown[i] != picture[i];
    }
  EXPECT_GT(typed, 800);
  int headingPixels = 0;  // the first line in white
  for (int y = 96; y < 104; ++y)
    for (int x = 360; x < 424; ++x) headingPixels += s.ui.g.GetPixel(x, y) == 15;
  EXPECT_GT(headingPixels, 60);

  // The first frame shows the light grey of the first ramp step, with white at 15; the ramp up
  // ends with index k at 4 + 4k; the ramp down leaves every colour at 4.
  ASSERT_GT(s.backend.frames.size(), first);
  for (int j = 0; j < 16; ++j)
    EXPECT_EQ(LevelOf(s.backend.frames[first].registers, j), j < 15 ? 60 : 63) << j;
  ASSERT_FALSE(credits.pixels.empty());
  ASSERT_FALSE(midRamp.pixels.empty());
  for (int k = 0; k < 15; ++k)
    EXPECT_EQ(credits.colours[static_cast<std::size_t>(k)] >> 16,
              ((4u + 4 * k) << 2) | ((4u + 4 * k) >> 4))
        << k;
  EXPECT_EQ(credits.colours[15], 0xFFFFFFu);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(LevelOf(s.RegistersNow(), j), 4) << j;
  for (int j = 0; j < 16; ++j) {
    const Rgb6& c = s.title.colourBuffer[kColourTable[static_cast<std::size_t>(j)].colourRegister];
    EXPECT_EQ(c, (Rgb6{4, 4, 4})) << j;
  }

  // The signal, after the credits, then a second, then the timed wait of two seconds and the
  // ramp down of 15 steps of 30 ms.
  const auto& tones = s.backend.Tones();
  ASSERT_EQ(tones.size(), 6u);
  const std::vector<int> hertz = {500, 0, 600, 0, 800, 0};
  const std::vector<uint64_t> after = {0, 40, 55, 95, 110, 210};
  for (std::size_t i = 0; i < tones.size(); ++i) {
    EXPECT_EQ(tones[i].second, hertz[i]) << i;
    EXPECT_NEAR(double(tones[i].first - tones[0].first), double(after[i]), 2) << i;
  }
  EXPECT_GT(tones[0].first, creditsMs);
  EXPECT_NEAR(double(s.Now() - tones[5].first), 1000 + 2000 + 15 * 30, 40);
  // Up: 15 steps of 30 ms, 100 ms, the typing, 700 ms.
  EXPECT_GT(double(tones[0].first - start), 15 * 30 + 100 + 700 + 1000);
  EXPECT_LT(double(tones[0].first - start), 15 * 30 + 100 + 700 + 5000);
}

TEST(TitlePicture, EscapeFadeHalvesItsWait) {
  TitleScreen s;
  FadedIn(s);
  s.title.escapeFade = true;
  ShowTitlePicture(s.ui, s.title, ZR_DATA);
  const auto& tones = s.backend.Tones();
  ASSERT_FALSE(tones.empty());
  EXPECT_NEAR(double(s.Now() - tones.back().first), 1000 + 1000 + 15 * 30, 40);
}

TEST(TitlePicture, WithoutThePictureTheScreenIsFilledFromTheBottomLeft) {
  TitleScreen s;
  FadedIn(s);
  Graphics& g = s.ui.g;
  // A white frame round a box: the fill from (1, 479) stops at it.
  g.SetColor(15);
  g.Rectangle(20, 20, 300, 200);
  g.SetColor(3);
  g.SetFillStyle(FillStyle::Empty, 9);
  g.SetViewPort(40, 50, 100, 120, Clip::On);
  g.MoveTo(2, 3);
  ShowTitlePicture(s.ui, s.title, std::string(ZR_FIXTURES) + "/no-such-folder");
  EXPECT_EQ(g.GetPixel(-40 + 5, -50 + 5), 15);
  EXPECT_EQ(g.GetPixel(-40 + 639, -50 + 479), 15);
  EXPECT_EQ(g.GetPixel(-40 + 100, -50 + 100), 0);  // inside the white frame
  // The painter state as it was.
  const ViewSettings v = g.GetViewSettings();
  EXPECT_EQ(std::make_tuple(v.x1, v.y1, v.x2, v.y2), std::make_tuple(40, 50, 100, 120));
  EXPECT_EQ(std::make_pair(g.GetX(), g.GetY()), std::make_pair(2, 3));
  EXPECT_EQ(g.GetColor(), 3);
  EXPECT_EQ(g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(g.GetFillSettings().colour, 9);
  EXPECT_EQ(g.GetTextSettings().font, Font::Default8x8);
}

TEST(TitlePicture, ThePointerIsHiddenMeanwhileAndShownAgain) {
  TitleScreen s;
  FadedIn(s);
  MouseShow(s.ui, true);
  bool shownDuring = false;
  s.backend.onPresent = [&](const Frame&, const PresentedFrame&) {
    shownDuring = shownDuring || s.platform.mouse.Visible();
  };
  ShowTitlePicture(s.ui, s.title, ZR_DATA);
  EXPECT_FALSE(shownDuring);
  EXPECT_TRUE(s.ui.toolkit.mouse.visible);
}

}  // namespace
}  // namespace zr::test
