// "Mise au net", the correspondence lines, the tooltips switch, the redraw of the views, the pause
// and the correction display, run headless on the fixture exercise.
#include "interaction/display_modes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "exercise/pupil_work.h"
#include "interaction/taquets.h"
#include "render/views.h"
#include "work_fixture.h"
#include "workscreen/regions.h"
#include "workscreen/screen_layout.h"
#include "workscreen/tooltips.h"

namespace zr {
namespace {

using test::Work;

// What the drawing area shows of the sprites.
bool CrossesShown(const Work& w) {
  return w.At(106 + 6, 159) == 12;
}
bool TaquetsShown(const Work& w) {
  return w.At(106 - 4, 47) == 0;  // taquet 1's light edge on the grey track
}
bool LinesShown(const Work& w) {
  int dots = 0;
  for (int y = 262; y < 270; ++y) dots += w.At(106, y) == 7;
  return dots > 0;
}

TEST(FairCopy, HidesTheSpritesAndSwitchesTheLinesOffForGoodFromMouseOrKeyboard) {
  for (StartedFrom from : {StartedFrom::Keyboard, StartedFrom::Mouse}) {
    Work w;
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    ASSERT_TRUE(CrossesShown(w) && TaquetsShown(w) && LinesShown(w));
    ToggleFairCopy(*w.p, false, from);
    EXPECT_TRUE(w.p->interaction.fairCopyOn);
    EXPECT_FALSE(w.p->render.colourByKind);
    EXPECT_TRUE(w.p->render.thickContours);
    EXPECT_FALSE(w.p->session.linesOn);
    EXPECT_FALSE(CrossesShown(w));
    EXPECT_FALSE(TaquetsShown(w));
    EXPECT_FALSE(LinesShown(w));
    EXPECT_EQ(w.At(106, 159), 0);  // where the crosses met: paper again
    ToggleFairCopy(*w.p, false, from);
    EXPECT_FALSE(w.p->interaction.fairCopyOn);
    EXPECT_TRUE(w.p->render.colourByKind);
    EXPECT_FALSE(w.p->session.linesOn);  // still off
    EXPECT_TRUE(CrossesShown(w));
    EXPECT_TRUE(TaquetsShown(w));
    EXPECT_FALSE(LinesShown(w));
  }
}

TEST(FairCopy, OnAndOffAgainGivesTheScreenBack) {
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(2));
  ToggleLines(*w.p, StartedFrom::Keyboard);
  const test::Pixels before = w.Now();
  Graphics& g = w.platform.graphics;
  g.SetColor(4);
  g.SetFillStyle(FillStyle::Solid, 9);
  ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
  w.Look("fair-copy");
  ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
  EXPECT_EQ(g.GetColor(), 4);
  EXPECT_EQ(g.GetFillSettings().colour, 9);
}

TEST(Lines, PressingLInFairCopyLeavesItAndShowsTheLines) {
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
  ToggleLines(*w.p, StartedFrom::Keyboard);
  EXPECT_FALSE(w.p->interaction.fairCopyOn);
  EXPECT_TRUE(w.p->session.linesOn);
  EXPECT_TRUE(LinesShown(w));
  EXPECT_TRUE(CrossesShown(w));
  EXPECT_TRUE(TaquetsShown(w));
}

TEST(Lines, OffAndOnAgainGivesTheScreenBack) {
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(3));
  const test::Pixels before = w.Now();
  ToggleLines(*w.p, StartedFrom::Keyboard);
  EXPECT_FALSE(LinesShown(w));
  EXPECT_EQ(w.At(106 + 6, 373), 12);  // the front cross of arrangement 3 stays
  ToggleLines(*w.p, StartedFrom::Keyboard);
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
}

TEST(Tooltips, SwitchedOnTheTooltipUnderThePointerShowsAtOnce) {
  // The pointer rests on the top right quadrant until the shot, then moves.
  Work w("wait 100\nshot tip\nmove 310 210\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  MouseSetPos(w.p->ui, 300, 200);
  w.p->ui.work.tooltips.on = w.p->ui.work.tooltips.saved = false;
  ToggleTooltips(*w.p);
  EXPECT_TRUE(w.p->ui.work.tooltips.on);
  const Rect label = TooltipLabel(300, 200, TooltipText(6, 1, 1));
  EXPECT_EQ(w.backend.Snapshot(
                "tip")[static_cast<std::size_t>((label.y1 + 3) * kScreenWidth + label.x1 + 2)],
            14)
      << "the yellow label of the quadrant";
  ToggleTooltips(*w.p);
  EXPECT_FALSE(w.p->ui.work.tooltips.on);
}

TEST(RedrawViews, ThePupilsStrokesAreClippedToTheAreaTheSolutionsAreNot) {
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  View& pupil = w.p->exercise.pupilDrawing.view(1);
  View& solution = w.p->exercise.solution.view(1);
  Entity e;
  e.kind() = kLineContour;
  e.x() = -80, e.y() = -312, e.x2() = -60, e.y2() = -312;  // screen row 471, below the clip
  pupil.slot(1) = e;
  pupil.slot(2) = Entity{};
  e.y() = e.y2() = -300;  // row 459, inside
  pupil.slot(2) = e;
  e.y() = e.y2() = -312;
  solution = View{};
  solution.slot(1) = e;
  RemoveTaquets(*w.p);
  RedrawViews(*w.p, false, EndOfAction::No, ClearArea::Yes);
  EXPECT_EQ(w.At(36, 471), 0);
  EXPECT_EQ(w.At(36, 459), 15);
  EXPECT_TRUE(CrossesShown(w) && TaquetsShown(w) && LinesShown(w));
  RemoveTaquets(*w.p);
  RedrawViews(*w.p, true, EndOfAction::No, ClearArea::Yes);
  EXPECT_EQ(w.At(36, 471), 15);
  EXPECT_EQ(w.At(36, 459), 0);
}

TEST(Pause, HidesTheDrawingUntilAKeyThenGivesTheScreenBack) {
  Work w("wait 100\nshot pause\nkey Space\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const test::Pixels before = w.Now();
  Pause(*w.p);
  const test::Pixels& shot = w.backend.Snapshot("pause");
  EXPECT_EQ(test::PixelOf(shot, 300, 300), 2);  // green over the whole area
  EXPECT_EQ(test::PixelOf(shot, 6, 52), 2);
  EXPECT_EQ(test::PixelOf(shot, 422, 475), 2);
  EXPECT_EQ(test::PixelOf(shot, 106 + 6, 159), 2);  // no cross
  int textPixels = 0;  // "PAUSE" in colour 0 from (190, 200), 8 pixels a character
  for (int y = 200; y < 208; ++y)
    for (int x = 190; x < 230; ++x) textPixels += test::PixelOf(shot, x, y) == 0;
  EXPECT_GT(textPixels, 20);
  int pressed = 0;  // the pause button looks pressed
  for (int y = 18; y <= 43; ++y)
    for (int x = 586; x <= 610; ++x)
      pressed += test::PixelOf(shot, x, y) != test::PixelOf(before, x, y);
  EXPECT_GT(pressed, 10);
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
  EXPECT_FALSE(KeyPressed(w.p->ui));
}

TEST(Pause, AClickResumesTooAndIsNotLeftForTheExercise) {
  Work w("wait 100\npress left\nrelease left\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(4));
  const test::Pixels before = w.Now();
  Pause(*w.p);
  EXPECT_FALSE(MouseAnyDown(w.p->ui));
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
}

TEST(CorrectionDisplay, SolutionOnCyanOwnDrawingOnWhiteUntilNouvelExercice) {
  Work w(
      "wait 100\nshot correction\nkey s\nshot correction-solution\nkey V\n"
      "shot correction-own\nkey N\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const bool tooltips = w.p->ui.work.tooltips.on;
  // The pupil's drawing differs from the solution: the solution's first stroke is missing.
  View& pupil = w.p->exercise.pupilDrawing.view(1);
  pupil = View{};
  CorrectionDisplay(*w.p);
  const test::Pixels& start = w.backend.Snapshot("correction");
  EXPECT_EQ(test::PixelOf(start, 440, 60), 7);  // the buttons instead of the preparation box
  EXPECT_EQ(test::PixelOf(start, 432, 260), 7);
  const test::Pixels& sol = w.backend.Snapshot("correction-solution");
  EXPECT_EQ(test::PixelOf(sol, 300, 300), 11);
  EXPECT_EQ(test::PixelOf(sol, 106 + 6, 159), 11);  // no cross
  int solutionInk = 0, ownInk = 0;
  const test::Pixels& own = w.backend.Snapshot("correction-own");
  for (int y = 69; y <= 259; ++y)
    for (int x = 16; x <= 206; ++x) {
      solutionInk += test::PixelOf(sol, x, y) == 15;
      ownInk += test::PixelOf(own, x, y) == 15;
    }
  EXPECT_GT(solutionInk, 50);
  EXPECT_EQ(ownInk, 0);  // the pupil left the front view empty
  EXPECT_EQ(test::PixelOf(own, 300, 300), 0);
  // Afterwards: the preparation box again, the flags back.
  EXPECT_EQ(w.At(440, 60), 0);
  EXPECT_FALSE(w.p->interaction.correctionMode);
  EXPECT_FALSE(w.p->interaction.dragging);
  EXPECT_FALSE(w.p->interaction.showingSolution);
  EXPECT_EQ(w.p->ui.work.tooltips.on, tooltips);
  EXPECT_EQ(w.p->ui.work.regions[kRegionPreparation], Rect{});
}

TEST(CorrectionDisplay, TheButtonsAnswerTheMouse) {
  Work w("wait 100\nclick left 530 150\nwait 100\nclick left 530 220\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(2));
  CorrectionDisplay(*w.p);
  EXPECT_TRUE(w.p->interaction.showingSolution);
  EXPECT_EQ(w.p->interaction.viewBackground, 11);
  EXPECT_EQ(w.At(300, 300), 11);
}

// The first contour segment of the view that runs across, at least `length` pixels long.
int AcrossSegment(const View& view, int length) {
  for (int j = 1; j <= kViewSlots; ++j) {
    const Entity& e = view.slot(j);
    if (e.kind() == kLineContour && e.y() == e.y2() && std::abs(e.x2() - e.x()) >= length) return j;
  }
  return 0;
}

// Where a point of view v shows on the screen in an arrangement.
std::pair<int, int> ScreenPoint(int arrangement, int v, int x, int y) {
  const int position = ViewPosition(arrangement, v);
  const int ox = position == 1 || position == 3 ? kOriginLeftX : kOriginRightX;
  const int oy = position <= 2 ? kOriginTopY : kOriginBottomY;
  return {ox + x, oy - y};
}

int CountColour(const test::Pixels& px, int x1, int y1, int x2, int y2, int colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += test::PixelOf(px, x, y) == colour;
  return n;
}

// Three shipped exercises, each with one stroke of the front view left out and one stroke of the
// second view pasted 6 pixels too high: D (or the button) shows the first in red, the second in
// blue, the rest in grey, the names of the two wrong views and the legend; V gives the pupil's
// own drawing back.
TEST(CorrectionDisplay, DifferencesShowMissingInRedExtraInBlueAndNameTheWrongViews) {
  struct Case {
    const char* file;
    int orientation, arrangement;
    const char* choose;  // the script line that asks for the differences
  } cases[] = {
      {"F03.PLV", 2, 1, "key d"},
      {"M07.PLV", 5, 4, "key D"},
      {"D12.PLV", 17, 2, "click left 530 175"},
  };
  for (const Case& c : cases) {
    const std::string name = std::string("differences-") + std::string(c.file).substr(0, 3);
    Work w("wait 100\n" + std::string(c.choose) + "\nwait 100\nshot " + name +
           "\nkey v\nshot own\nkey n\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUpShipped(c.file, c.orientation, c.arrangement));
    Exercise& ex = w.p->exercise;
    ex.pupilDrawing = ex.solution;
    const int gone = AcrossSegment(ex.solution.view(1), 10);
    const int copied = AcrossSegment(ex.solution.view(2), 10);
    const int kept = AcrossSegment(ex.solution.view(3), 10);
    ASSERT_TRUE(gone && copied && kept) << c.file;
    const Entity missing = ex.solution.view(1).slot(gone);
    Entity extra = ex.solution.view(2).slot(copied);
    extra.y() = static_cast<int16_t>(extra.y() + 6);
    extra.y2() = extra.y();
    ex.pupilDrawing.view(1).slot(gone) = Entity{};
    ex.pupilDrawing.view(2).slot(kViewSlots) = extra;
    ASSERT_FALSE(DrawingIsExact(ex));  // as the check leaves the drawings: in canonical order
    CorrectionDisplay(*w.p);

    const test::Pixels& diff = w.backend.Snapshot(name);
    auto at = [&](int v, const Entity& e) {
      auto [x, y] = ScreenPoint(c.arrangement, v, (e.x() + e.x2()) / 2, e.y());
      return test::PixelOf(diff, x, y);
    };
    EXPECT_EQ(at(1, missing), 4) << c.file << ": the missing stroke in red";
    EXPECT_EQ(at(2, extra), 1) << c.file << ": the extra stroke in blue";
    EXPECT_EQ(at(3, ex.solution.view(3).slot(kept)), 8) << c.file << ": a right stroke in grey";
    EXPECT_EQ(test::PixelOf(diff, 300, 300), 0) << "on white";
    // The names above the quadrants of the two wrong views, none above the right one.
    for (int v = 1; v <= 3; ++v) {
      const Rect& q = QuadrantRect(kRegionQuadrant1 + ViewPosition(c.arrangement, v) - 1);
      const int red = CountColour(diff, q.x1, q.y1 - 10, q.x1 + 120, q.y1 - 3, 4);
      if (v < 3)
        EXPECT_GT(red, 20) << c.file << ": name of view " << v;
      else
        EXPECT_EQ(red, 0) << c.file << ": no name over the right view";
    }
    // The legend at the foot of the area, its first half in red, its second in blue.
    EXPECT_GT(CountColour(diff, 20, 466, 210, 473, 4), 100);
    EXPECT_GT(CountColour(diff, 236, 466, 410, 473, 1), 100);
    EXPECT_EQ(CountColour(diff, 236, 466, 410, 473, 4), 0);
    // The four buttons: the third between the second and "Nouvel exercice".
    EXPECT_EQ(test::PixelOf(diff, 440, 175), 7);

    const test::Pixels& own = w.backend.Snapshot("own");
    auto ownAt = [&](int v, const Entity& e) {
      auto [x, y] = ScreenPoint(c.arrangement, v, (e.x() + e.x2()) / 2, e.y());
      return test::PixelOf(own, x, y);
    };
    EXPECT_EQ(ownAt(1, missing), 0) << c.file << ": the pupil's own drawing has no red";
    EXPECT_EQ(CountColour(own, 10, 464, 421, 474, 4), 0) << "nor a legend";
    EXPECT_FALSE(w.p->interaction.showingDifferences);
  }
}

}  // namespace
}  // namespace zr
