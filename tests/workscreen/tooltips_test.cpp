// The region tracker and the tooltips: regions and pointer shapes, keys and Alt, the texts, the
// label's place, the rest timer and the suspension.
#include "workscreen/tooltips.h"

#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "workscreen/region_tracker.h"
#include "workscreen/regions.h"

namespace zr {
namespace {

using test::FirstDifference;
using test::PixelOf;
using test::Pixels;
using test::Screen;

// A screen with the regions of arrangement 1, driven by `script`.
struct TrackRun {
  // The reference picture is taken only after the screen is drawn and the regions are set, so a
  // later FirstDifference against `before` reports just what the tracker, a label or a menu left
  // behind.
  explicit TrackRun(const std::string& script) : s(script) {
    test::DrawWorkScreenLook(s.ui);
    SetRegions(s.ui, 1);
    before = s.Now();
  }
  // Polls until the pointer is at (x, y), as a waiting loop would.
  void WaitPointer(int x, int y) {
    // Starting from -1, a place no script uses, forces at least one poll even when the target is
    // (0, 0), as in EmptiedRegionsHoldNothing.
    int px = -1, py = -1;
    while (px != x || py != y) MouseGetPos(s.ui, px, py);
  }
  // Calls the tracker over and over, as the exercise loop does, until the script's closing key.
  void TrackUntilKey() {
    // The tracker reports a waiting key without taking it, which is why the key can still be read
    // and checked afterwards. A script driven through here must end with `key q`, since nothing
    // else ends the loop.
    while (TrackRegion(s.ui, context) != kRegionKeyWaiting) {
    }
    EXPECT_EQ(ReadKeyCode(s.ui), 'q');
  }
  const Pixels& Shot(const std::string& name) const { return s.backend.Snapshot(name); }

  // Each TrackRun owns its own screen, so tooltip state, tracked region and pointer shape never
  // carry over from one run to another.
  Screen s;
  TrackerContext context;
  Pixels before;
};

// The hot spot is compared along with both masks, so two shapes with the same picture but a
// different active point count as different.
bool SameMasks(const PointerMasks& a, const PointerMasks& b) {
  return a.screenMask == b.screenMask && a.cursorMask == b.cursorMask && a.hotX == b.hotX &&
         a.hotY == b.hotY;
}

TEST(RegionTracker, RegionsAndPointerShapes) {
  // The enumerators index the `shapes` array further down, so both lists must keep the same order.
  enum Shape { Arrow, TaquetH, TaquetV, Rotate, Pick };
  struct Case {
    int x, y, level, region;
    Shape shape;
    const char* what;
  };
  // The quadrant rows pin the six-pixel widening from both sides. Column 10 is in and 9 is out, so
  // the left edge is 16; 212 is in and 213 out, so the right edge is 206; the next quadrant is
  // entered at 214, so it starts at 220. Of the columns 207 to 219 between the two, only 213
  // belongs to neither.
  const Case cases[] = {
      {106, 50, 1, 1, TaquetH, "taquet 1"},
      {5, 159, 1, 2, TaquetV, "taquet 2"},
      {320, 45, 1, 3, TaquetH, "taquet 3"},
      {9, 377, 1, 4, TaquetV, "taquet 4"},
      {100, 100, 1, 5, Arrow, "top-left quadrant"},
      {10, 100, 1, 5, Arrow, "six pixels left of the top-left quadrant"},
      {9, 100, 1, 40, Arrow, "seven pixels left: nothing"},
      {212, 100, 1, 5, Arrow, "six pixels right of the top-left quadrant"},
      {213, 100, 1, 40, Arrow, "between the quadrants"},
      {214, 100, 1, 6, Arrow, "six pixels left of the top-right quadrant"},
      {416, 300, 1, 8, Arrow, "six pixels right of the bottom-right quadrant"},
      {417, 300, 1, 40, Arrow, "seven pixels right of it"},
      {500, 150, 3, 9, Arrow, "preparation box at level 3"},
      {500, 150, 4, 9, Rotate, "preparation box at level 4"},
      {573, 30, 1, 12, Arrow, "perspective button"},
      {631, 43, 1, 13, Arrow, "check button"},
      {450, 280, 1, 18, Pick, "first grid cell"},
      {600, 440, 1, 33, Pick, "the Suite cell"},
      {10, 10, 1, 34, Arrow, "window box"},
      {65, 37, 1, 35, Arrow, "Info"},
      {65, 38, 1, 40, Arrow, "below Info's region"},
      {200, 30, 1, 37, Arrow, "Guide"},
      {500, 55, 1, 38, Arrow, "form-name label"},
      {300, 5, 1, 40, Arrow, "title band"},
  };
  for (const Case& c : cases) {
    TrackRun run("move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
    run.WaitPointer(c.x, c.y);
    run.context.level = c.level;
    // With tooltips off, the single tracker call tests only the region and the shape, with no rest
    // timer or label involved.
    run.s.ui.work.tooltips.on = false;
    // A shape that no case expects is set first. Without it, a row expecting the arrow could pass
    // although the tracker had set nothing.
    MouseSetShape(run.s.ui, run.s.ui.toolkit.shapes.square, CursorMode::OutlineOnly);
    EXPECT_EQ(TrackRegion(run.s.ui, run.context), c.region) << c.what;
    // Besides returning the region, the tracker records it and the pointer's position in the
    // shared UI state, and all three must agree.
    EXPECT_EQ(run.s.ui.toolkit.trackedRegion, c.region) << c.what;
    EXPECT_EQ(run.s.ui.work.pointerX, c.x) << c.what;
    EXPECT_EQ(run.s.ui.work.pointerY, c.y) << c.what;
    EXPECT_TRUE(run.s.platform.mouse.Visible()) << c.what;
    const CursorShapes& k = run.s.ui.toolkit.shapes;
    const CursorShape* shapes[] = {&k.arrow, &k.taquetH, &k.taquetV, &k.rotate, &k.pick};
    EXPECT_TRUE(
        SameMasks(run.s.platform.mouse.Masks(), MasksOf(*shapes[c.shape], CursorMode::Normal)))
        << c.what;
  }
}

// The hand shape serves as a marker: if it survives a tracker call, the call set no shape; if the
// pick shape is back, it did.
TEST(RegionTracker, TheShapeIsSetOnlyWhenTheRegionChanges) {
  TrackRun run("move 450 280\n");
  run.WaitPointer(450, 280);
  run.s.ui.work.tooltips.on = false;
  const CursorShapes& k = run.s.ui.toolkit.shapes;
  auto shows = [&](const CursorShape& shape) {
    return SameMasks(run.s.platform.mouse.Masks(), MasksOf(shape, CursorMode::Normal));
  };
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), 18);
  EXPECT_TRUE(shows(k.pick));
  MouseSetShape(run.s.ui, k.handUp, CursorMode::Normal);
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), 18);
  EXPECT_TRUE(shows(k.handUp)) << "same region: left alone";
  ForceRegionRefresh(run.s.ui);
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), 18);
  EXPECT_TRUE(shows(k.pick)) << "after a forced refresh";

  // A drag keeps its shape, in a region and outside every region.
  run.context.dragging = true;
  MouseSetShape(run.s.ui, k.handUp, CursorMode::Normal);
  // The forced refresh would bring back the pick shape, as just shown, so only the `dragging` flag
  // can be what keeps the hand here.
  ForceRegionRefresh(run.s.ui);
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), 18);
  EXPECT_TRUE(shows(k.handUp));
  // The pointer moves to the title band, where the region really changes to 40. The drag holds
  // back the shape but not the bookkeeping, so trackedRegion must still follow.
  MouseSetPos(run.s.ui, 300, 5);
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), 40);
  EXPECT_TRUE(shows(k.handUp));
  EXPECT_EQ(run.s.ui.toolkit.trackedRegion, 40);
}

// The pointer sits on (0, 0), the one point that an all-zero rectangle with inclusive edges would
// seem to contain. An emptied entry must be recognised as empty, not just compared corner by
// corner. The two lookups also differ in their answer for no region: TrackRegion gives 40,
// TooltipRegionAt gives 0.
TEST(RegionTracker, EmptiedRegionsHoldNothing) {
  TrackRun run("move 0 0\n");
  run.WaitPointer(0, 0);
  run.s.ui.work.tooltips.on = false;
  RegionTable& t = run.s.ui.work.regions;
  t[kRegionFormName] = Rect{};  // the label collapsed: form names off
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), 40);
  EXPECT_EQ(TooltipRegionAt(t, 0, 0), 0);
  t[21] = Rect{};  // emptied cells hold nothing either
  EXPECT_EQ(TooltipRegionAt(t, 0, 0), 0);
  EXPECT_EQ(TooltipRegionAt(t, 588, 264), 0);
}

TEST(RegionTracker, AKeyIsReportedAndStaysWaiting) {
  TrackRun run("move 573 30\nkey x\n");
  while (!KeyPressed(run.s.ui)) {
  }
  // The pointer rests on region 12, yet the waiting key wins over the region in the return value.
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), kRegionKeyWaiting);
  EXPECT_TRUE(KeyPressed(run.s.ui));
  EXPECT_EQ(ReadKeyCode(run.s.ui), 'x');
}

// With Alt down the tracker runs the menus inside its own call, and they take the keys G and N.
// The caller still gets the region under the pointer, 12, and finds the choice in pendingCommand.
// The screen must be back as it was by then.
TEST(RegionTracker, AltOpensTheMenusUnlessLocked) {
  TrackRun run("move 573 30\ndown Alt\nup Alt\nkey G\nkey N\n");
  while (!AltDown(run.s.ui)) {
  }
  EXPECT_EQ(TrackRegion(run.s.ui, run.context), 12);
  EXPECT_EQ(run.s.ui.work.pendingCommand, Command::LevelsGuide);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");

  // The shot is taken while Alt is held, so it would show any menu that opened in spite of the
  // lock.
  TrackRun locked("move 573 30\ndown Alt\nshot held\nkey x\n");
  locked.context.menusLocked = true;
  while (!AltDown(locked.s.ui)) {
  }
  EXPECT_EQ(TrackRegion(locked.s.ui, locked.context), 12);
  EXPECT_EQ(locked.s.ui.work.pendingCommand, Command::None);
  EXPECT_FALSE(locked.s.ui.work.tooltipsHeld) << "the menu loop did not run";
  while (!KeyPressed(locked.s.ui)) {
  }
  // The locked Alt press must not have swallowed the key that follows it: x is still there to be
  // reported.
  EXPECT_EQ(TrackRegion(locked.s.ui, locked.context), kRegionKeyWaiting);
  EXPECT_EQ(FirstDifference(locked.before, locked.Shot("held")), "");
}

// The accented letters are single bytes of the DOS code page, \x82 for é and \x93 for ô. A hex
// escape in C++ runs on through every following hex digit, so a text with a letter from a to f
// right after such a byte needs its literal split in two.
TEST(Tooltips, Texts) {
  struct Case {
    int region, arrangement, level;
    const char* text;
  };
  // The arrangement matters only for the quadrants, regions 5 to 8. Each of arrangements 1 to 4
  // leaves one of them without a text: 8, 7, 6 and 5 in turn. Arrangements outside 1 to 4 give an
  // empty text, as do regions without a name. The level shows its effect in region 9, between 3
  // and 4.
  const Case cases[] = {
      {1, 1, 1, "taquet vue de face"},
      {2, 1, 1, "taquet vue de face"},
      {3, 1, 1, "taquet autres vues"},
      {4, 1, 1, "taquet autres vues"},
      {5, 1, 1, "vue de Face"},
      {6, 1, 1, "vue de Gauche"},
      {7, 1, 1, "vue de Dessus"},
      {8, 1, 1, ""},
      {5, 2, 1, "vue de Droite"},
      {7, 2, 1, ""},
      {8, 2, 1, "vue de Dessus"},
      {6, 3, 1, ""},
      {7, 3, 1, "vue de Face"},
      {8, 3, 1, "vue de Gauche"},
      {5, 4, 1, ""},
      {6, 4, 1, "vue de Dessous"},
      {7, 4, 1, "vue de Droite"},
      {8, 4, 1, "vue de Face"},
      {5, 0, 1, ""},
      {6, 5, 1, ""},
      {9, 1, 3, " placer "},
      {9, 1, 4, "souris G:placer D:rotation"},
      {10, 1, 1, "annuler dernier"},
      {11, 1, 1, "annuler choix"},
      {12, 1, 1, "perspective"},
      {13, 1, 1, "contr\x93le exactitude"},
      {14, 1, 1, "mise au net / planovia"},
      {15, 1, 1, "lignes de projections"},
      {16, 1, 1, " pause "},
      {17, 1, 1, "annuler tout"},
      {18, 1, 1, "choix d'entit\x82"},
      {32, 1, 1, "choix d'entit\x82"},
      {33, 1, 1, "autres entit\x82s"},
      {34, 1, 1, ""},
      {35, 1, 1, "menu informations"},
      {36, 1, 1, "menu configuration"},
      {37, 1, 1, "menu guide"},
      {38, 1, 1, "nom forme"},
      {0, 1, 1, ""},
      {39, 1, 1, ""},
      {40, 1, 1, ""},
      {255, 1, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TooltipText(c.region, c.arrangement, c.level), c.text)
        << "region " << c.region << ", arrangement " << c.arrangement;
}

// The width is 6.2 pixels a character, rounded to the nearest: 11 characters give 68.2, so 68, and
// 19 give 117.8, so 118. The left edge is x - 20, held between 10 and whatever lets the label end
// at 630: for x = 631 that is 630 - 118 = 512. The top is y + 14 but at most 457, so y = 463 gives
// 457 and not 477.
TEST(Tooltips, LabelPlace) {
  struct Case {
    int x, y;
    const char* text;
    Rect label;
    const char* what;
  };
  const Case cases[] = {
      {573, 30, "perspective", {553, 44, 621, 55}, "20 left, 14 below, 68 wide"},
      {631, 30, "contr\x93le exactitude", {512, 44, 630, 55}, "pushed left to end at 630"},
      {15, 30, "menu informations", {10, 44, 115, 55}, "kept 10 from the left"},
      {300, 443, "nom forme", {280, 457, 336, 468}, "lowest place that fits"},
      {300, 444, "nom forme", {280, 457, 336, 468}, "lifted back"},
      {300, 463, "nom forme", {280, 457, 336, 468}, "lifted from the bottom"},
      {300, 300, " pause ", {280, 314, 323, 325}, "6.2 x 7 = 43.4"},
  };
  for (const Case& c : cases) EXPECT_EQ(TooltipLabel(c.x, c.y, c.text), c.label) << c.what;
}

// The pixels of a shown label: its colour 8 frame, yellow inside, colour 8 text.
void ExpectLabel(const Pixels& p, const Rect& r, const std::string& what) {
  // Both corners of the rectangle belong to the label. An ASSERT leaves only this helper, so a
  // missing label gives one failure instead of one for every pixel, and the calling test goes on.
  for (int x = r.x1; x <= r.x2; ++x) {
    ASSERT_EQ(PixelOf(p, x, r.y1), 8) << what << " top at " << x;
    ASSERT_EQ(PixelOf(p, x, r.y2), 8) << what << " bottom at " << x;
  }
  for (int y = r.y1; y <= r.y2; ++y) {
    ASSERT_EQ(PixelOf(p, r.x1, y), 8) << what << " left at " << y;
    ASSERT_EQ(PixelOf(p, r.x2, y), 8) << what << " right at " << y;
  }
  int text = 0, yellow = 0;
  for (int y = r.y1 + 1; y < r.y2; ++y)
    for (int x = r.x1 + 1; x < r.x2; ++x) {
      const int c = PixelOf(p, x, y);
      ASSERT_TRUE(c == 14 || c == 8) << what << " inside at " << x << ", " << y << ": " << c;
      (c == 8 ? text : yellow) += 1;
    }
  // An empty yellow box fails the first check, and a box filled mostly with colour 8 fails the
  // second.
  EXPECT_GT(text, 30) << what;
  EXPECT_GT(yellow, text) << what;
  // The text is centred: its first and last columns as far from either end, within two.
  int first = r.x2, last = r.x1;
  // `first` and `last` start at the opposite ends and close in on the text. With no text pixel at
  // all they would stay there and the centring check would pass, so the count above is what
  // catches an empty label.
  for (int y = r.y1 + 1; y < r.y2; ++y)
    for (int x = r.x1 + 1; x < r.x2; ++x)
      if (PixelOf(p, x, y) == 8) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  EXPECT_NEAR(first - r.x1, r.x2 - last, 2) << what;
}

// The early shot falls short of the half second of rest; the next wait brings the rest to about
// 0.6 s, when the label is up. A single pixel of movement must then remove it and restore the
// screen beneath.
TEST(Tooltips, ShownAfterHalfASecondOfRestUntilTheMouseMoves) {
  TrackRun run(
      "move 573 30\nwait 450\nshot early\nwait 150\nshot shown\nmove 574 30\nwait 100\n"
      "shot gone\nkey q\n");
  run.TrackUntilKey();
  EXPECT_EQ(FirstDifference(run.before, run.Shot("early")), "") << "not yet after 0.47 s";
  ExpectLabel(run.Shot("shown"), Rect{553, 44, 621, 55}, "perspective");
  EXPECT_EQ(FirstDifference(run.before, run.Shot("gone")), "") << "one mickey took it away";
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
  EXPECT_TRUE(run.s.platform.mouse.Visible());
}

// The second label is due three seconds after the first, at about 3.5 s of rest. The shot at about
// 600 + 1500 = 2100 ms must therefore be blank, and the one at about 3700 ms must show it.
TEST(Tooltips, AStillPointerGetsTheNextOneThreeSecondsLater) {
  // A press ends the first label without motion; the pointer rests on. A move down ends the second.
  TrackRun run(
      "move 573 30\nwait 600\nshot first\npress left\nrelease left\nwait 1500\nshot between\n"
      "wait 1600\nshot second\nmove 573 31\nwait 100\nshot moved\nkey q\n");
  run.TrackUntilKey();
  ExpectLabel(run.Shot("first"), Rect{553, 44, 621, 55}, "first");
  EXPECT_EQ(FirstDifference(run.before, run.Shot("between")), "");
  ExpectLabel(run.Shot("second"), Rect{553, 44, 621, 55}, "second");
  EXPECT_EQ(FirstDifference(run.before, run.Shot("moved")), "") << "a move down took it away";
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

// The stamp here is about 5960 hundredths, so the label would be due at 6010, which a clock
// running from 0 to 5999 never reaches. The move to 574 comes at about 110 in the next minute, so
// the new label is due near 160 and is up when the shot is taken near 170.
TEST(Tooltips, NoneWhileTheRestStampCannotBePassedWithinItsMinute) {
  // Resting from 59.6 s on: stamp + 50 is past 5999, and after the minute wraps the time is
  // below the stamp. Moving starts the timer afresh.
  TrackRun run(
      "clock 2026-01-05 09:00:59\nwait 600\nmove 573 30\nwait 1500\nshot none\nmove 574 30\n"
      "wait 600\nshot tip\nmove 575 30\nkey q\n");
  run.TrackUntilKey();
  EXPECT_EQ(FirstDifference(run.before, run.Shot("none")), "");
  ExpectLabel(run.Shot("tip"), Rect{554, 44, 622, 55}, "after the move");
}

TEST(Tooltips, AQuitRequestEndsTheLabelAndIsLeftForTheCaller) {
  // The close button while the label is up; the pointer moves only later.
  TrackRun run("move 573 30\nwait 100\nshot shown\nclose\nwait 500\nmove 574 30\n");
  // ShowTooltip is called directly, without the rest timer, so the label appears at once and the
  // call returns only when something ends it.
  run.WaitPointer(573, 30);
  ShowTooltip(run.s.ui, run.context);
  ExpectLabel(run.Shot("shown"), Rect{553, 44, 621, 55}, "perspective");
  int x = 0, y = 0;
  MouseGetPos(run.s.ui, x, y);
  EXPECT_EQ(x, 573) << "the label waited for the pointer instead of the quit request";
  // Ending the label must not clear the request, because the caller still has to act on it.
  EXPECT_TRUE(run.s.platform.quitRequested);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
  // With the request still pending, no label comes up at all, and none waits.
  ShowTooltip(run.s.ui, run.context);
  MouseGetPos(run.s.ui, x, y);
  EXPECT_EQ(x, 573);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

// The rest of 800 ms is long enough for a label at this very place when tooltips are on.
TEST(Tooltips, OffTheyNeverShow) {
  TrackRun run("move 573 30\nwait 800\nshot none\nkey q\n");
  run.s.ui.work.tooltips = TooltipState{false, false};
  run.TrackUntilKey();
  EXPECT_EQ(FirstDifference(run.before, run.Shot("none")), "");
}

TEST(Tooltips, AtTheRightEdgeAndOverPlacesWithoutText) {
  TrackRun run("move 631 30\nshot edge\nmove 630 30\nwait 50\nmove 12 100\nmove 10 10\n");
  run.WaitPointer(631, 30);
  // Unusual drawing settings are put in place first, so that a label which changed any of them
  // without restoring it would show in the comparison.
  test::SetOddPainter(run.s.ui.g);
  const std::string painter = test::PainterText(run.s.ui.g);
  ShowTooltip(run.s.ui, run.context);
  EXPECT_EQ(test::PainterText(run.s.ui.g), painter);
  const Pixels& edge = run.Shot("edge");
  ExpectLabel(edge, Rect{512, 44, 630, 55}, "check button");
  // The pointer is at column 631 but the label ends at 630, so the column beside it must keep its
  // old pixel.
  EXPECT_EQ(PixelOf(edge, 631, 44), PixelOf(run.before, 631, 44));
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
  // Within the widening of a quadrant, and on the window box: nothing to name, no wait.
  run.WaitPointer(12, 100);
  // The pointer tracker widens the quadrants by six pixels, so (12, 100) counts as region 5 there.
  // The tooltip lookup does not widen them and finds nothing to name.
  EXPECT_EQ(TooltipRegion(run.s.ui), 0);
  ShowTooltip(run.s.ui, run.context);
  run.WaitPointer(10, 10);
  // The window box is a region, but its text is empty, so ShowTooltip must return without waiting
  // for a movement. The script has none left to give.
  EXPECT_EQ(TooltipRegion(run.s.ui), kRegionWindowBox);
  ShowTooltip(run.s.ui, run.context);
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
}

// Suspending moves the `on` flag into `saved` and clears it; resuming moves it back. Tooltips that
// were off have nothing to save, so two calls leave both flags false and do not switch them on.
TEST(Tooltips, SuspensionAndResumption) {
  // Off: twice nothing, and nothing is shown (no wait either).
  TrackRun off("move 573 30\n");
  off.WaitPointer(573, 30);
  off.s.ui.work.tooltips = TooltipState{false, false};
  ToggleTooltipSuspension(off.s.ui, off.context);
  ToggleTooltipSuspension(off.s.ui, off.context);
  EXPECT_FALSE(off.s.ui.work.tooltips.on);
  EXPECT_FALSE(off.s.ui.work.tooltips.saved);
  EXPECT_EQ(FirstDifference(off.before, off.s.Now()), "");

  // On, with the tooltips held: suspended and resumed without a label.
  TrackRun on("move 573 30\n");
  on.WaitPointer(573, 30);
  // Resuming normally shows the tooltip under the pointer and waits for the mouse. The held flag
  // prevents that, which matters here because the script has no further movement to end a label.
  on.s.ui.work.tooltipsHeld = true;
  ToggleTooltipSuspension(on.s.ui, on.context);
  EXPECT_FALSE(on.s.ui.work.tooltips.on);
  EXPECT_TRUE(on.s.ui.work.tooltips.saved);
  ToggleTooltipSuspension(on.s.ui, on.context);
  EXPECT_TRUE(on.s.ui.work.tooltips.on);
  EXPECT_FALSE(on.s.ui.work.tooltips.saved);
  EXPECT_EQ(FirstDifference(on.before, on.s.Now()), "");
}

TEST(Tooltips, AfterAReleaseOutsideTheConfigMenuTheTooltipWaitsForTheMouse) {
  // The loop ends with 0: resuming the tooltips shows the one under the pointer at once.
  TrackRun run(
      "move 100 30\npress left\nmove 573 30\nrelease left\nwait 100\nshot tip\nmove 574 30\n");
  // The menu bar is entered with the button already down, so the release over the perspective
  // button is seen by the menu loop itself.
  while (!MouseAnyDown(run.s.ui)) {
  }
  RunMenuBar(run.s.ui, run.context);
  EXPECT_EQ(run.s.ui.work.pendingCommand, Command::None);
  EXPECT_FALSE(run.s.ui.work.tooltipsHeld);
  // The shot comes only 100 ms after the release, well short of the half second of rest, so this
  // label comes from the resumption and not from the timer.
  ExpectLabel(run.Shot("tip"), Rect{553, 44, 621, 55}, "perspective");
  EXPECT_EQ(FirstDifference(run.before, run.s.Now()), "");
  run.s.Look("tooltip_perspective_after_menu");
}

TEST(Tooltips, ShotOfALabelOverTheWorkingScreen) {
  TrackRun run(
      "move 200 150\nwait 700\nshot quadrant\nmove 520 30\nwait 700\nshot button\n"
      "move 521 30\nkey q\n");
  run.TrackUntilKey();
  // The places come from TooltipLabel, whose results LabelPlace checks against fixed numbers. The
  // first is {180, 164, 248, 175}. The second has 22 characters, 136 pixels wide, so starting at
  // 500 it would end at 636 and is pushed left to {494, 44, 630, 55}.
  ExpectLabel(run.Shot("quadrant"), TooltipLabel(200, 150, "vue de Face"), "quadrant");
  ExpectLabel(run.Shot("button"), TooltipLabel(520, 30, "mise au net / planovia"), "button");
}

}  // namespace
}  // namespace zr
