// Taquets and positioning crosses: the correspondence of the crosses, the keyboard taquet mode,
// the taquet drag and the cross grab, run headless on the fixture exercise.
#include "interaction/taquets.h"

#include <gtest/gtest.h>

#include "interaction/display_modes.h"
#include "work_fixture.h"
#include "workscreen/regions.h"

namespace zr {
namespace {

using test::Work;

// Every move keeps the crosses in correspondence and inside the quadrants of their views.
void ExpectCorrespondence(const CrossSet& c, int arrangement) {
  // The front and profile crosses share a row, the front and plan crosses a column. The third
  // link, from the profile's x to the plan's y, depends on the arrangement and goes through
  // PlanYOf.
  EXPECT_EQ(c.profileY, c.frontY);
  EXPECT_EQ(c.planX, c.frontX);
  EXPECT_EQ(c.planY, PlanYOf(c.profileX, arrangement));
  for (int view = 1; view <= 3; ++view) {
    const Rect q = QuadrantRect(QuadrantOfView(arrangement, view));
    // Views are numbered 1 front, 2 profile and 3 plan, and each cross is tested against the
    // quadrant its own view has in this arrangement.
    const int x = view == 1 ? c.frontX : view == 2 ? c.profileX : c.planX;
    const int y = view == 1 ? c.frontY : view == 2 ? c.profileY : c.planY;
    EXPECT_TRUE(q.Contains(x, y)) << "cross " << view << " at " << x << ", " << y;
  }
}

// Taquet 1 sets the front x, 2 the front y, 3 the profile x and 4 the plan y. The profile y and
// plan x are not listed, since ExpectCorrespondence compares them with the front cross.
struct TaquetCase {
  int arrangement;
  int taquet;
  int position;
  int frontX, frontY, profileX, planY;  // afterwards
};

class TaquetMoves : public ::testing::TestWithParam<TaquetCase> {};

TEST_P(TaquetMoves, CarryTheCoupledCoordinateAndStopAtTheQuadrant) {
  const TaquetCase t = GetParam();
  CrossSet c = InitialCrossSet(t.arrangement);
  SetTaquetPosition(c, t.taquet, t.position, t.arrangement);
  EXPECT_EQ(c.frontX, t.frontX);
  EXPECT_EQ(c.frontY, t.frontY);
  EXPECT_EQ(c.profileX, t.profileX);
  EXPECT_EQ(c.planY, t.planY);
  ExpectCorrespondence(c, t.arrangement);
}

// In arrangements 1 and 4 the plan y is the profile x plus 53; in 2 and 3 it is 479 minus the
// profile x. So taquet 4 at 200 in arrangement 4 gives 200 - 53 = 147. A clamp must hold both
// coupled values: 500 stops at 410, whose partner is 463, and 0 in arrangement 2 stops at 16, with
// 479 - 16 = 463.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaquetMoves,
    ::testing::Values(TaquetCase{2, 3, 100, 320, 159, 100, 379},  // 479 - 100
                      TaquetCase{1, 3, 300, 106, 159, 300, 353},  // 300 + 53
                      TaquetCase{3, 4, 100, 106, 373, 379, 100},  // profileX back from planY
                      TaquetCase{4, 4, 200, 320, 373, 147, 200},
                      TaquetCase{1, 3, 500, 106, 159, 410, 463},  // clamped at the right edge
                      TaquetCase{2, 3, 0, 320, 159, 16, 463},     // and at the left one
                      TaquetCase{1, 1, 5, 16, 159, 320, 373},     // front x from 16
                      TaquetCase{3, 2, 600, 106, 463, 320, 159},  // front y of row 2 to 463
                      TaquetCase{4, 1, 219, 220, 373, 106, 159}));

TEST(Crosses, PlacedCrossesDragTheOthersAlongInEveryArrangement) {
  for (int a = 1; a <= 4; ++a)
    for (int view = 1; view <= 3; ++view)
      for (int step = -300; step <= 300; step += 37) {
        // A fresh set for each point, so that one placement cannot hide an error of the one
        // before. The points run from (-100, 550) to (492, -42), so many lie outside the view's
        // quadrant and exercise the clamp.
        CrossSet c = InitialCrossSet(a);
        PlaceCross(c, view, 200 + step, 250 - step, a);
        SCOPED_TRACE("arrangement " + std::to_string(a) + " view " + std::to_string(view));
        ExpectCorrespondence(c, a);
      }
}

TEST(Crosses, ViewCoordinatesOfAPointInEachQuadrant) {
  struct Case {
    int quadrant, x, y, u, v;
  };
  // v is the origin's y minus the point's y, so it is positive upwards. In quadrant 6, with its
  // origin at (320, 159), the point (300, 170) gives u = 300 - 320 = -20 and v = 159 - 170 = -11.
  for (const Case& k : {Case{5, 106, 159, 0, 0}, Case{6, 300, 170, -20, -11},
                        Case{7, 100, 300, -6, 73}, Case{8, 330, 363, 10, 10}}) {
    EXPECT_EQ(ToViewCoordinates(k.quadrant, k.x, k.y), (ViewPoint{k.u, k.v})) << k.quadrant;
  }
  // Each cross starts on the origin of its view; the plan cross keeps its v once moved.
  for (int a = 1; a <= 4; ++a) {
    CrossSet c = InitialCrossSet(a);
    for (int view = 1; view <= 3; ++view) EXPECT_EQ(CrossInView(c, view, a), (ViewPoint{0, 0}));
    // Moving taquet 4 up by 12 pixels gives v 12 in each arrangement, although the profile x goes
    // down with it in arrangement 1 and up in arrangement 2.
    SetTaquetPosition(c, 4, c.planY - 12, a);
    EXPECT_EQ(CrossInView(c, kPlanView, a).v, 12) << a;
  }
}

// The reach is 6 pixels on each axis taken separately. When several crosses are within reach the
// order front, profile, plan decides, not the distance.
TEST(Crosses, APressNearTwoCrossesFindsTheFrontOneThenTheProfileOne) {
  CrossSet c;
  c.frontX = 100, c.frontY = 100;
  c.profileX = 110, c.profileY = 100;
  c.planX = 110, c.planY = 110;
  EXPECT_EQ(CrossNear(c, 105, 100), kFrontView);    // 5 from the front one, 5 from the profile
  EXPECT_EQ(CrossNear(c, 110, 105), kProfileView);  // 10 from the front, 5 from the other two
  EXPECT_EQ(CrossNear(c, 116, 112), kPlanView);
  // Six off on both axes is more than 6 in a straight line, yet it counts, because each axis is
  // compared by itself.
  EXPECT_EQ(CrossNear(c, 94, 106), kFrontView);  // 6 is still within reach
  EXPECT_EQ(CrossNear(c, 93, 100), 0);           // 7 is not
  EXPECT_EQ(CrossNear(c, 117, 117), 0);
}

TEST(TaquetScreen, RedrawingLitAndUnlitTaquetsLeavesNoTrace) {
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const test::Pixels before = w.Now();
  Graphics& g = w.platform.graphics;
  // Unusual drawing settings, chosen so that the checks at the end notice if the redraw leaves its
  // own colour, line style or fill behind.
  g.SetColor(5);
  g.SetLineStyle(LineStyle::Dotted);
  g.SetFillStyle(FillStyle::Solid, 3);
  // taquetLit holds the colour the taquet is drawn in: 1 when lit, 7 when not. It is indexed by
  // the taquet number, from 1.
  w.p->interaction.taquetLit[1] = w.p->interaction.taquetLit[2] = 1;
  RedrawTaquets(*w.p);
  EXPECT_EQ(w.At(106, 48), 1);  // taquet 1 lit
  EXPECT_EQ(w.At(4, 159), 1);   // taquet 2 lit
  EXPECT_EQ(w.At(320, 48), 7);  // taquet 3 not
  w.p->interaction.taquetLit[1] = w.p->interaction.taquetLit[2] = 7;
  RedrawTaquets(*w.p);
  // An empty string means the two screens are equal pixel for pixel, so lighting and unlighting
  // must paint exactly the same area.
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
  EXPECT_EQ(g.GetColor(), 5);
  EXPECT_EQ(g.GetLineSettings().style, LineStyle::Dotted);
  EXPECT_EQ(g.GetFillSettings().colour, 3);
}

// The keyboard mode of a group with the script's keys; the group lit first, as F and A do.
void RunKeyboardMode(Work& w, TaquetGroup group) {
  // The front group owns taquets 1 and 2, the other group 3 and 4, so the first number is enough
  // to find the pair.
  const std::size_t first = group == TaquetGroup::Front ? 1 : 3;
  w.p->interaction.taquetLit[first] = w.p->interaction.taquetLit[first + 1] = 1;
  RedrawTaquets(*w.p);
  KeyboardTaquetMode(*w.p, group);
}

// The coordinates are the final ones, starting from the initial crosses of the arrangement. A key
// that ends the mode shows in them: the moves scripted after it have no effect.
struct KeyCase {
  const char* name;
  const char* script;
  TaquetGroup group;
  int arrangement;
  int frontX, frontY, profileX, planY;  // afterwards
  int rate;                             // accelRate afterwards, from 4
};

class KeyboardMode : public ::testing::TestWithParam<KeyCase> {};

// The script is queued before the set-up and read by the mode as it runs. It has to contain a key
// that ends the mode, such as Esc, Enter, Space or a plain keypad arrow.
TEST_P(KeyboardMode, MovesTheGroupWithTheDedicatedArrowsOnly) {
  const KeyCase k = GetParam();
  Work w(k.script);
  ASSERT_NO_FATAL_FAILURE(w.SetUp(k.arrangement));
  RunKeyboardMode(w, k.group);
  const CrossSet& c = w.Crosses();
  EXPECT_EQ(c.frontX, k.frontX);
  EXPECT_EQ(c.frontY, k.frontY);
  EXPECT_EQ(c.profileX, k.profileX);
  EXPECT_EQ(c.planY, k.planY);
  EXPECT_EQ(w.p->moves.accelRate, k.rate);
  ExpectCorrespondence(c, k.arrangement);
  // Unlit again, and the taquet regions follow the taquets.
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(w.p->interaction.taquetLit[static_cast<std::size_t>(t)], 7);
    // The clickable regions must move with the taquets, or a later press would be tested against
    // the old place.
    EXPECT_EQ(w.p->ui.work.regions[static_cast<std::size_t>(t)],
              TaquetRect(t, TaquetPosition(c, t)));
  }
  EXPECT_EQ(w.At(c.frontX, 48), 7);
  // The arm of the front cross reaches 6 pixels from its centre, so this pixel shows that the
  // cross was redrawn at its new place.
  EXPECT_EQ(w.At(c.frontX + 6, c.frontY), 12);
}

// An arrow moves 1 pixel and Ctrl with an arrow moves accelRate pixels: 106 + 3 + 4 = 113 in the
// first case. A plain plus or minus changes the rate until the first move; after it, plus ends the
// mode, so the last Right is lost and x stays 107. Ctrl with the keypad signs still works then:
// 107 + 5 = 112, then 159 - 3 = 156. At rate 10, ten steps left would reach 6 but stop at 16, and
// ten up would reach 59 but stop at 69.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyboardMode,
    ::testing::Values(
        KeyCase{"ArrowsAndCtrlArrows",
                "key Right\nkey Right\nkey Right\nkey Ctrl+Right\nkey Down\nkey Esc\n",
                TaquetGroup::Front, 1, 113, 160, 320, 373, 4},
        KeyCase{"KeypadArrowEndsAtOnce", "key KP6\nkey Right\n", TaquetGroup::Front, 1, 106, 159,
                320, 373, 4},
        KeyCase{"KeypadArrowEndsWhileMoving", "key Right\nkey KP6\nkey Right\n", TaquetGroup::Front,
                1, 107, 159, 320, 373, 4},
        KeyCase{"PlusAndMinusOnlyFirst",
                "key +\nkey +\nkey -\nkey +\nkey Right\nkey +\nkey Right\n", TaquetGroup::Front, 1,
                107, 159, 320, 373, 6},
        KeyCase{"CtrlKeypadPlusWhileMoving",
                "key Right\nkey Ctrl+KP+\nkey Ctrl+Right\nkey Ctrl+KP-\nkey Ctrl+KP-\nkey "
                "Ctrl+Up\nkey Esc\n",
                TaquetGroup::Front, 1, 112, 156, 320, 373, 3},
        KeyCase{"StopsAtTheQuadrantEdge",
                "key +\nkey +\nkey +\nkey +\nkey +\nkey +\n"
                "key Ctrl+Left\nkey Ctrl+Left\nkey Ctrl+Left\nkey Ctrl+Left\nkey Ctrl+Left\n"
                "key Ctrl+Left\nkey Ctrl+Left\nkey Ctrl+Left\nkey Ctrl+Left\nkey Ctrl+Left\n"
                "key Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\n"
                "key Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey Ctrl+Up\nkey Esc\n",
                TaquetGroup::Front, 1, 16, 69, 320, 373, 10},
        KeyCase{"OtherViewsInArrangement2",
                "key Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Enter\n",
                TaquetGroup::Others, 2, 320, 159, 100, 379, 4},
        KeyCase{"OtherViewsUpMovesThePlanTaquet", "key Up\nkey Ctrl+Up\nkey Space\n",
                TaquetGroup::Others, 1, 106, 159, 315, 368, 4}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return param.param.name; });

// The pitch here follows 400 + 50 times the new rate: 5 gives 650 and 10 gives 900. The rate
// reaches 10 at the sixth press, and the four presses after it still beep, at the same pitch.
TEST(KeyboardMode, TenPlusesFromFourEndAtTenWithTheSamePitchAtTheTop) {
  std::string script;
  for (int i = 0; i < 10; ++i) script += "key +\n";
  script += "key Esc\n";
  Work w(script);
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const std::size_t tonesBefore = w.Pitches().size();
  RunKeyboardMode(w, TaquetGroup::Front);
  EXPECT_EQ(w.p->moves.accelRate, 10);
  const std::vector<int> all = w.Pitches();
  const std::vector<int> pitches(all.begin() + static_cast<std::ptrdiff_t>(tonesBefore), all.end());
  EXPECT_EQ(pitches, (std::vector<int>{650, 700, 750, 800, 850, 900, 900, 900, 900, 900}));
  // Each beep lasts 80 ms.
  const auto& tones = w.backend.Tones();
  ASSERT_GE(tones.size(), 2u);
  // The record is a list of time and pitch, and a pitch of 0 is the sound being switched off. The
  // last two entries are thus the start and end of the final beep, whose length is compared with a
  // margin of 2 ms.
  EXPECT_EQ(tones.back().second, 0);
  EXPECT_NEAR(static_cast<double>(tones.back().first - tones[tones.size() - 2].first), 80, 2);
}

TEST(KeyboardMode, MovingRightAndBackLeavesTheScreenAsItWas) {
  // The moves cancel out: +2, then -4 with Ctrl at the starting rate of 4, then +2, with one down
  // and one up. Any pixel that differs afterwards was left behind by a redraw on the way.
  Work w("key Right\nkey Right\nkey Down\nkey Ctrl+Left\nkey Right\nkey Right\nkey Up\nkey Esc\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(3));
  const test::Pixels before = w.Now();
  RunKeyboardMode(w, TaquetGroup::Front);
  EXPECT_EQ(w.Crosses().frontX, 106);
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
}

TEST(KeyboardMode, RateAndCrossModeLiveAcrossExercises) {
  Work w("key -\nkey -\nkey Esc\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  RunKeyboardMode(w, TaquetGroup::Front);
  // The rate is changed by keys and the cross mode by hand; both live in moves, which must survive
  // NextExercise, while the crosses are set up anew.
  w.p->moves.crossMoveMode = kCrossMoveHorizontal;
  ASSERT_NO_FATAL_FAILURE(w.NextExercise());
  EXPECT_EQ(w.p->moves.accelRate, 2);
  EXPECT_EQ(w.p->moves.crossMoveMode, kCrossMoveHorizontal);
  EXPECT_EQ(w.Crosses().frontX, 106);  // the crosses start again
}

// The key is used up by leaving fair copy: the mode returns without moving, so x is still 106, and
// the taquets lit beforehand must come back unlit.
TEST(KeyboardMode, AMoveKeyInFairCopyOnlyLeavesFairCopy) {
  Work w("key Right\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
  ASSERT_TRUE(w.p->interaction.fairCopyOn);
  RunKeyboardMode(w, TaquetGroup::Front);
  EXPECT_FALSE(w.p->interaction.fairCopyOn);
  EXPECT_EQ(w.Crosses().frontX, 106);
  EXPECT_EQ(w.At(106, 48), 7);  // the taquets back, unlit
}

TEST(DragTaquet, Taquet3CarriesTaquet4AndShowsItsGuideLineMeanwhile) {
  Work w("move 320 50\npress left\nmove 310 50\nmove 300 50\nshot taquet-drag\nrelease left\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  // DragTaquet is entered with the button already down, as after a press on a region, so the test
  // first waits for the scripted press.
  w.WaitLeftDown();
  DragTaquet(*w.p, 3);
  const CrossSet& c = w.Crosses();
  EXPECT_EQ(c.profileX, 300);
  EXPECT_EQ(c.planY, 353);
  // The pointer went from 320 to 300 and the plan y follows as 300 + 53 = 353, which is why taquet
  // 4 moves though it was not touched.
  ExpectCorrespondence(c, 1);
  EXPECT_EQ(w.p->ui.work.regions[3], TaquetRect(3, 300));
  EXPECT_EQ(w.p->ui.work.regions[4], TaquetRect(4, 353));
  // Meanwhile: the taquets at 300 and 353, the guide's vertical branch down to 353 only and its
  // horizontal branch from the left edge, the front lines gone.
  const test::Pixels& mid = w.backend.Snapshot("taquet-drag");
  EXPECT_EQ(test::PixelOf(mid, 296, 47), 0);  // taquet 3's light left edge
  EXPECT_EQ(test::PixelOf(mid, 300, 48), 7);
  EXPECT_EQ(test::PixelOf(mid, 4, 353), 7);  // taquet 4
  // The guide is dotted, so pixels are counted over a stretch instead of probing one that might be
  // a gap. Over 200 rows the test asks for more than 50; below the corner at 353 it asks for none.
  int columnDots = 0, belowDots = 0, frontDots = 0;
  for (int y = 100; y < 300; ++y) columnDots += test::PixelOf(mid, 300, y) == 7;
  for (int y = 360; y < 470; ++y) belowDots += test::PixelOf(mid, 300, y) == 7;
  for (int y = 262; y < 270; ++y) frontDots += test::PixelOf(mid, 106, y) == 7;
  EXPECT_GT(columnDots, 50);
  EXPECT_EQ(belowDots, 0);
  EXPECT_EQ(frontDots, 0);
  EXPECT_EQ(test::PixelOf(mid, 306, 159), 12);  // the profile cross at its new x
  // Afterwards the correspondence lines again, the front column included.
  int after = 0;
  // The same stretch that was empty during the drag must hold dots again after the release.
  for (int y = 262; y < 270; ++y) after += w.At(106, y) == 7;
  EXPECT_GT(after, 0);
}

// The first drag goes far past the corner and returns to its start, so both the position and each
// pixel must be as before. The second ends at y 470 and is held at 259, in the profile view too,
// as they share the row.
TEST(DragTaquet, StopsAtTheQuadrantAndComesBackCleanly) {
  Work w(
      "move 106 158\npress left\nmove 3 5\nmove 106 158\nrelease left\n"
      "move 5 159\npress left\nmove 5 470\nrelease left\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const test::Pixels before = w.Now();
  w.WaitLeftDown();
  DragTaquet(*w.p, 1);
  EXPECT_EQ(w.Crosses().frontX, 106);
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
  w.WaitLeftDown();
  DragTaquet(*w.p, 2);
  EXPECT_EQ(w.Crosses().frontY, 259);  // the front view's row ends there
  EXPECT_EQ(w.Crosses().profileY, 259);
}

// The pointer goes on to x 200 with the button held, but the profile cross keeps its 320: the
// press is spent on leaving fair copy.
TEST(DragTaquet, InFairCopyAPressOnATaquetOnlyLeavesFairCopy) {
  Work w("move 320 50\npress left\nmove 200 50\nrelease left\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
  w.WaitLeftDown();
  DragTaquet(*w.p, 3);
  EXPECT_FALSE(w.p->interaction.fairCopyOn);
  EXPECT_EQ(w.Crosses().profileX, 320);
}

TEST(GrabCross, TheFrontCrossFollowsThePointerAndTheOthersFollowIt) {
  Work w(
      "move 108 161\npress left\nmove 120 150\nmove 130 140\nshot cross-grab\nrelease left\n"
      "move 639 479\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  w.WaitLeftDown();
  GrabCross(*w.p);
  const CrossSet& c = w.Crosses();
  // The press was 2 pixels off the cross on each axis, and that gap is not kept: the cross ends
  // exactly where the pointer was released.
  EXPECT_EQ(c.frontX, 130);
  EXPECT_EQ(c.frontY, 140);
  ExpectCorrespondence(c, 1);
  EXPECT_EQ(w.p->ui.work.regions[1], TaquetRect(1, 130));
  EXPECT_EQ(w.p->ui.work.regions[2], TaquetRect(2, 140));
  const test::Pixels& mid = w.backend.Snapshot("cross-grab");
  EXPECT_EQ(test::PixelOf(mid, 136, 140), 12);  // front cross
  EXPECT_EQ(test::PixelOf(mid, 130, 48), 7);    // taquet 1 moved with it
  EXPECT_EQ(test::PixelOf(mid, 326, 140), 12);  // profile cross on the same row
  // Released: the pointer is confined to the whole screen again.
  while (w.p->ui.platform.mouse.X() < 600) MouseX(w.p->ui);
  // The pointer was sent to (639, 479). Reading (631, 463), far outside the front view, shows that
  // the limits set for the grab are gone.
  EXPECT_EQ(MouseX(w.p->ui), 631);
  EXPECT_EQ(MouseY(w.p->ui), 463);
}

TEST(GrabCross, ModeKeysPinThePointerAndTheModeLasts) {
  // The profile cross: V pins the column, Tab then goes on to horizontal and pins the row.
  Work w(
      "move 321 158\npress left\nkey V\nwait 20\nmove 350 120\nkey Tab\nwait 20\nmove 380 "
      "100\nrelease left\n"
      "move 104 431\npress left\nmove 300 200\nrelease left\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  w.WaitLeftDown();
  GrabCross(*w.p);
  const CrossSet& c = w.Crosses();
  // With V the move to (350, 120) changes the row alone, giving (320, 120). After Tab the move to
  // (380, 100) changes the column alone, giving (380, 120), and the plan y follows as 380 + 53 =
  // 433.
  EXPECT_EQ(c.profileX, 380);
  EXPECT_EQ(c.profileY, 120);
  EXPECT_EQ(c.frontY, 120);
  EXPECT_EQ(c.planY, 433);
  EXPECT_EQ(w.p->moves.crossMoveMode, kCrossMoveHorizontal);
  // The plan cross, still horizontal only, and held inside its quadrant.
  w.WaitLeftDown();
  GrabCross(*w.p);
  // The mode left by the first grab still applies: the pointer's y of 200 is ignored, and its x of
  // 300 is held at 206, the right end of the plan's quadrant in this arrangement.
  EXPECT_EQ(c.planX, 206);
  EXPECT_EQ(c.planY, 433);
  EXPECT_EQ(c.frontX, 206);
  ExpectCorrespondence(c, 1);
}

TEST(GrabCross, LettersAndArrowsChooseTheAxisAnyOtherKeyFreesIt) {
  // Each press lands where the previous grab left the front cross, so the four grabs depend on one
  // another and must stay in order. The short wait lets the key be read before the pointer moves
  // on.
  Work w(
      "move 106 159\npress left\nkey h\nwait 20\nmove 150 100\nrelease left\n"
      "move 150 159\npress left\nkey Up\nwait 20\nmove 170 120\nrelease left\n"
      "move 150 120\npress left\nkey Right\nwait 20\nmove 160 100\nrelease left\n"
      "move 160 120\npress left\nkey x\nwait 20\nmove 140 110\nrelease left\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const CrossSet& c = w.Crosses();
  struct After {
    int x, y, mode;
  };
  // The first grab moves to (150, 100) in horizontal mode and keeps y 159; the second moves to
  // (170, 120) in vertical mode and keeps x 150. The letter x in the last one frees both axes, so
  // the cross takes (140, 110) whole.
  for (const After& a : {After{150, 159, kCrossMoveHorizontal}, After{150, 120, kCrossMoveVertical},
                         After{160, 120, kCrossMoveHorizontal}, After{140, 110, kCrossMoveFree}}) {
    w.WaitLeftDown();
    GrabCross(*w.p);
    EXPECT_EQ(c.frontX, a.x);
    EXPECT_EQ(c.frontY, a.y);
    EXPECT_EQ(w.p->moves.crossMoveMode, a.mode);
  }
}

TEST(GrabCross, APressAwayFromTheCrossesOrInFairCopyGrabsNothing) {
  Work w(
      "move 140 200\npress left\nmove 150 210\nrelease left\n"
      "move 106 159\npress left\nmove 150 210\nrelease left\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const test::Pixels before = w.Now();
  w.WaitLeftDown();
  GrabCross(*w.p);
  EXPECT_EQ(w.Crosses().frontX, 106);
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
  // The first button press is still down in the script when GrabCross returns. Polling until it is
  // released makes the next WaitLeftDown catch the second press and not this one.
  while (MouseLeftDown(w.p->ui)) {
  }
  ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
  w.WaitLeftDown();
  GrabCross(*w.p);
  EXPECT_EQ(w.Crosses().frontX, 106);
  // Unlike a press on a taquet, a press on a cross does not end fair copy, even though the pointer
  // is exactly on the cross's place.
  EXPECT_TRUE(w.p->interaction.fairCopyOn);
}

}  // namespace
}  // namespace zr
