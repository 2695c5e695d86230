// Pointer shapes and their display modes, the show/hide discipline, and the small utilities.
#include "toolkit/input.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cp850.h"
#include "platform/headless/headless_backend.h"
#include "toolkit/pointer_hidden.h"

namespace zr {
namespace {

struct Screen {
  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  Ui ui{platform};
  Screen() {
    ui.g.InitGraph();
    StartMouse(ui);
  }
};

TEST(Pointer, StartsHiddenInsideItsLimitsAtTheCentre) {
  Screen s;
  EXPECT_FALSE(s.platform.mouse.Visible());
  EXPECT_EQ(s.platform.mouse.X(), 319);
  EXPECT_EQ(s.platform.mouse.Y(), 239);
  MouseSetPos(s.ui, 639, 479);
  EXPECT_EQ(s.platform.mouse.X(), 631);  // limits 0..631 × 0..463
  EXPECT_EQ(s.platform.mouse.Y(), 463);
}

TEST(Pointer, ShowAndHideNeverNest) {
  Screen s;
  MouseShow(s.ui, false);
  MouseShow(s.ui, false);
  MouseShow(s.ui, true);
  EXPECT_TRUE(s.platform.mouse.Visible());
  MouseShow(s.ui, true);
  MouseShow(s.ui, false);
  EXPECT_FALSE(s.platform.mouse.Visible());
}

// The guard of a drawing hides the pointer and gives back what it found, nested or not: a pointer
// that was hidden stays hidden.
TEST(Pointer, HiddenGuardGivesBackTheVisibilityItFound) {
  Screen s;
  MouseShow(s.ui, true);
  {
    PointerHidden outer(s.ui);
    EXPECT_FALSE(s.platform.mouse.Visible());
    {
      PointerHidden inner(s.ui);
      EXPECT_FALSE(s.platform.mouse.Visible());
    }
    EXPECT_FALSE(s.platform.mouse.Visible()) << "the inner guard found it hidden";
  }
  EXPECT_TRUE(s.platform.mouse.Visible());
  EXPECT_TRUE(s.ui.toolkit.mouse.visible);
}

// The screen shows the pointer over the picture; the framebuffer itself never holds it.
TEST(Pointer, ModesDrawPictureAndSilhouetteOverTheScreen) {
  Screen s;
  s.ui.g.SetFillStyle(FillStyle::Solid, 7);
  s.ui.g.Bar(0, 0, 639, 479);
  MouseSetPos(s.ui, 100, 100);
  MouseShow(s.ui, true);
  const CursorShapes& shapes = s.ui.toolkit.shapes;

  MouseSetShape(s.ui, shapes.arrow, CursorMode::Normal);
  Frame f = s.platform.ComposeFrame();
  auto at = [&](int x, int y) { return f.pixels[static_cast<std::size_t>(y) * 640 + x]; };
  EXPECT_EQ(at(100, 100), 15);  // row 0, column 0: picture
  EXPECT_EQ(at(101, 102), 0);   // row 2, column 1: silhouette only, the arrow's white body
  EXPECT_EQ(at(110, 100), 7);   // outside the shape: the screen
  EXPECT_EQ(s.ui.g.GetPixel(100, 100), 7) << "the pointer is not drawn into the framebuffer";

  // Outline mode shows only the picture: the inside of the square keeps the screen.
  MouseSetShape(s.ui, shapes.square, CursorMode::OutlineOnly);
  f = s.platform.ComposeFrame();
  EXPECT_EQ(at(100, 100), 15);
  EXPECT_EQ(at(102, 102), 7);
  EXPECT_EQ(at(104, 104), 15);

  // The hot spot: the move pointer is centred on the position.
  MouseSetShape(s.ui, shapes.moveVertical, CursorMode::Normal);
  f = s.platform.ComposeFrame();
  EXPECT_EQ(at(100, 93), 15);  // row 0, column 7 of the cell
  EXPECT_EQ(at(100, 105), 15);

  MouseShow(s.ui, false);
  f = s.platform.ComposeFrame();
  EXPECT_EQ(at(100, 100), 7);
}

TEST(Utilities, UpperCaseLeavesAccentedLettersAlone) {
  std::string s = Cp("élève Zoé àb");
  UpperCase(s);
  EXPECT_EQ(s, std::string(Cp("éLèVE ZOé àB")));
}

TEST(Utilities, FileExistsNeedsANameAndAReadableFile) {
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("no-such-file.plv"));
  EXPECT_TRUE(FileExists(ZR_FIXTURES "/exercise/FBLOC.PLV"));
}

TEST(Utilities, BeepIsSixHundredHertzForATenthOfASecond) {
  Screen s;
  Beep(s.ui);
  ASSERT_EQ(s.backend.Tones().size(), 2u);
  EXPECT_EQ(s.backend.Tones()[0].second, 600);
  EXPECT_EQ(s.backend.Tones()[1].second, 0);
  EXPECT_NEAR(static_cast<double>(s.backend.Tones()[1].first - s.backend.Tones()[0].first), 100, 1);
}

TEST(Utilities, OutCharAtWritesInTheCellOfAnEightyBySixtyGrid) {
  Screen s;
  s.ui.g.SetColor(4);
  OutCharAt(s.ui, 3, 10, static_cast<char>(219));  // the full block fills its cell
  EXPECT_EQ(s.ui.g.GetPixel(16, 80), 4);           // left column, bottom row of cell (3, 10)
  EXPECT_EQ(s.ui.g.GetPixel(23, 73), 4);
  EXPECT_EQ(s.ui.g.GetPixel(24, 80), 0);
  EXPECT_EQ(s.ui.g.GetPixel(16, 72), 0);
}

}  // namespace
}  // namespace zr
