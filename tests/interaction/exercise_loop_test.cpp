// The exercise loop's grid cursor and pages, and the pupil's placing and undo operations run
// headless on the fixture block.
#include <gtest/gtest.h>

#include <cmath>

#include "exercise/canonical_order.h"
#include "exercise/pupil_work.h"
#include "interaction/grid_cursor.h"
#include "interaction/placing.h"
#include "interaction/taquets.h"
#include "interaction/undo.h"
#include "toolkit/key_codes.h"
#include "work_fixture.h"

namespace zr {
namespace {

struct CursorCase {
  const char* what;
  int cursor, key, groupCount;
  std::vector<int> empty;  // cells of the page without an available card
  int target;              // 0: the cursor stays
};

TEST(GridCursor, ArrowKeysFollowTheRowsAndColumns) {
  const CursorCase cases[] = {
      {"Up from the top row goes to the bottom row of the previous column", 19, kKeyUp, 15, {}, 30},
      {"Down from the bottom row goes to the top row of the next column", 31, kKeyDown, 15, {}, 20},
      {"Up one row", 26, kKeyUp, 15, {}, 22},
      {"Up over an empty cell to the top row", 26, kKeyUp, 15, {22}, 18},
      {"Up from the top row over an empty cell", 19, kKeyUp, 15, {30}, 26},
      {"Up from the first cell stays", 18, kKeyUp, 15, {}, 0},
      {"Right over empty cells", 20, kKeyRight, 15, {21, 22, 23}, 24},
      {"Right past the last card reaches Suite beyond 15 cards", 32, kKeyRight, 16, {}, 33},
      {"Right past the last card stays with 15 cards", 32, kKeyRight, 15, {}, 0},
      {"Right over the empty end of a page to Suite",
       20,
       kKeyRight,
       21,
       {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
       33},
      {"Left over empty cells", 22, kKeyLeft, 15, {19, 20, 21}, 18},
      {"Left from the first cell stays", 18, kKeyLeft, 15, {}, 0},
      {"Left onto an empty first cell stays", 19, kKeyLeft, 15, {18}, 0},
      {"Down from the bottom of the last column to Suite", 29, kKeyDown, 16, {}, 33},
      {"Down from Suite stays", 33, kKeyDown, 31, {}, 0},
  };
  for (const CursorCase& c : cases) {
    auto qualifies = [&c](int cell) {
      return std::find(c.empty.begin(), c.empty.end(), cell) == c.empty.end();
    };
    EXPECT_EQ(GridCursorTarget(c.cursor, c.key, c.groupCount, qualifies), c.target) << c.what;
  }
}

TEST(GridPages, ThirtyOneCardsMakeThreePagesThatWrap) {
  EXPECT_EQ(LastGridPage(31), 2);
  EXPECT_EQ(LastGridPage(30), 1);
  EXPECT_EQ(LastGridPage(0), 0);
  EXPECT_EQ(NextGridPage(0, 31), 1);
  EXPECT_EQ(NextGridPage(2, 31), 0);
  EXPECT_EQ(PreviousGridPage(0, 31), 2);
  EXPECT_EQ(PreviousGridPage(1, 31), 0);
  EXPECT_EQ(NextGridPage(0, 10), 0) << "one page";
}

// The first card of the grid, selected.
int FirstCard(const Planovia& p) {
  EXPECT_NE(p.exercise.groupCount, 0);
  return p.exercise.proposedEntities.row(1).group();
}

bool AnyRowPasted(const Planovia& p, int group) {
  for (const ProposedEntity& r : p.exercise.proposedEntities.rows)
    if (!r.empty() && (r.group() == group || r.group() == group + 100) && r.pastedInView() != 0)
      return true;
  return false;
}

// The group the strokes of paste k carry in the drawing: the card's, or the card's + 100 when the
// view already held that group.
int StoredGroupOfPaste(const Planovia& p, int k) {
  const int row = FirstRowOfPaste(p.exercise.proposedEntities, k);
  EXPECT_NE(row, 0);
  return row == 0 ? -1 : p.exercise.proposedEntities.row(row).group();
}

bool Beeped(const test::Work& w) {
  for (int hz : w.Pitches())
    if (hz == 600) return true;
  return false;
}

struct DigitCase {
  char digit;
  bool accepted;
  int view;
};

TEST(PasteByViewNumber, ArrangementTwoAcceptsFourFiveAndTwoOnly) {
  const DigitCase cases[] = {
      {'4', true, 2}, {'5', true, 1}, {'2', true, 3}, {'6', false, 0}, {'8', false, 0}};
  for (const DigitCase& c : cases) {
    test::Work w(std::string("wait 50\nkey ") + c.digit + "\nwait 50\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(2));
    const int group = FirstCard(*w.p);
    w.p->render.selectedGroup = static_cast<int16_t>(group);
    PasteByViewNumber(*w.p);
    const bool pasted = w.p->interaction.pasteCount == 1;
    EXPECT_EQ(pasted || Beeped(w), c.accepted) << c.digit;
    if (pasted) {
      const int row = FirstRowOfPaste(w.p->exercise.proposedEntities, 1);
      EXPECT_EQ(w.p->exercise.proposedEntities.row(row).pastedInView(), c.view) << c.digit;
    }
    // The digits are gone: the drawing area's paper where "4" and "5" stood.
    EXPECT_EQ(w.At(200, 248), 0) << c.digit;
    EXPECT_EQ(w.At(226, 248), 0) << c.digit;
  }
}

TEST(DragToView, TheEmptyQuadrantCancelsAViewPastesAtItsCross) {
  // Arrangement 1: the bottom right quadrant is empty. The second drag ends far from the front
  // view's cross, which stays at the view's origin.
  test::Work w(
      "press left\nwait 20\nmove 330 380\nwait 20\nrelease left\nwait 50\n"
      "press left\nwait 20\nmove 60 100\nwait 20\nrelease left\nwait 50\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const int group = FirstCard(*w.p);
  const Rect home = w.p->render.prepRectHome;
  w.WaitLeftDown();
  PickUpAndDrag(*w.p, false);
  EXPECT_EQ(w.p->interaction.pasteCount, 0);
  EXPECT_FALSE(AnyRowPasted(*w.p, group));
  EXPECT_EQ(w.p->render.prepRect, home) << "the card is back in the preparation box";
  w.WaitLeftDown();
  PickUpAndDrag(*w.p, false);
  ASSERT_EQ(w.p->interaction.pasteCount, 1);
  const ViewPoint cross = CrossInView(w.Crosses(), 1, 1);
  const int stored = StoredGroupOfPaste(*w.p, 1);
  bool found = false;
  for (const Entity& e : w.p->exercise.pupilDrawing.view(1).slots)
    if (!e.empty() && e.group() == stored) {
      found = true;
      EXPECT_EQ(e.refX(), cross.u);
      EXPECT_EQ(e.refY(), cross.v);
    }
  EXPECT_TRUE(found);
}

TEST(SpecialPlacement, ReleasedWithCtrlHeldItGoesOnTheLeftButtonAloneValidates) {
  // Carried with CTRL to (120, 170), released with CTRL still held, carried on to (124, 175),
  // then CTRL let go and the left button pressed alone.
  test::Work w(
      "down Ctrl\npress left\nwait 20\nmove 120 170\nwait 20\nrelease left\nwait 100\n"
      "press left\nwait 20\nmove 124 175\nwait 20\nrelease left\nwait 50\nup Ctrl\nwait 50\n"
      "click left\nwait 100\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1, 7));
  const int group = FirstCard(*w.p);
  w.WaitLeftDown();
  PickUpAndDrag(*w.p, true);
  ASSERT_EQ(w.p->interaction.pasteCount, 1);
  const ViewPoint at = ToViewCoordinates(5, 124, 175);
  const int stored = StoredGroupOfPaste(*w.p, 1);
  EXPECT_TRUE(stored == group || stored == group + 100);
  int pasted = 0;
  for (const Entity& e : w.p->exercise.pupilDrawing.view(1).slots)
    if (!e.empty() && e.group() == stored) {
      ++pasted;
      EXPECT_EQ(e.refX(), at.u);
      EXPECT_EQ(e.refY(), at.v);
    }
  EXPECT_GT(pasted, 0);
}

// A view in canonical form and order, to compare drawings whatever order their slots are in.
View Canonical(View v) {
  NormaliseLineEnds(v);
  SortView(v);
  return v;
}

// Pastes the first card at the front view's cross, the way the C key does.
int PasteFirstCard(Planovia& p) {
  const int group = FirstCard(p);
  const ViewPoint cross = CrossInView(p.ui.work.sprites.crosses, 1, p.exercise.arrangement);
  EXPECT_TRUE(PasteGroup(p, group, 1, cross.u, cross.v));
  return group;
}

TEST(Undo, BackspaceTakesTheLastPasteBackAndSelectsItsCard) {
  test::Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const Drawing before = w.p->exercise.pupilDrawing;
  const int group = PasteFirstCard(*w.p);
  UndoLast(*w.p, StartedFrom::Keyboard);
  EXPECT_EQ(w.p->interaction.pasteCount, 0);
  EXPECT_FALSE(AnyRowPasted(*w.p, group));
  EXPECT_EQ(w.p->render.selectedGroup, group);
  for (int v = 1; v <= 3; ++v)
    EXPECT_EQ(Canonical(w.p->exercise.pupilDrawing.view(v)), Canonical(before.view(v))) << v;
}

TEST(Undo, EffacerTakesEveryPasteBack) {
  test::Work w("wait 100\nkey E\nwait 50\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const Drawing before = w.p->exercise.pupilDrawing;
  PasteFirstCard(*w.p);
  // A second card, at the same cross.
  const ProposedList& list = w.p->exercise.proposedEntities;
  int second = 0;
  for (int r = 1; r <= kProposedRows && second == 0; ++r)
    if (!list.row(r).empty() && list.row(r).pastedInView() == 0) second = list.row(r).group();
  ASSERT_NE(second, 0) << "the fixture offers two cards at level 1";
  const ViewPoint cross = CrossInView(w.Crosses(), 1, 1);
  ASSERT_TRUE(PasteGroup(*w.p, second, 1, cross.u, cross.v));
  ASSERT_EQ(w.p->interaction.pasteCount, 2);
  EraseAll(*w.p, StartedFrom::Keyboard);
  EXPECT_EQ(w.p->interaction.pasteCount, 0);
  EXPECT_EQ(w.p->render.gridCursor, kFirstCell);
  for (const ProposedEntity& r : w.p->exercise.proposedEntities.rows) {
    EXPECT_EQ(r.pastedInView(), 0);
    EXPECT_FALSE(r.duplicatePaste);
  }
  for (int v = 1; v <= 3; ++v)
    EXPECT_EQ(Canonical(w.p->exercise.pupilDrawing.view(v)), Canonical(before.view(v))) << v;
}

TEST(Undo, TheSecondClickOnALitPasteTakesItBack) {
  test::Work probe;
  ASSERT_NO_FATAL_FAILURE(probe.SetUp(1));
  const int group = PasteFirstCard(*probe.p);
  // A screen point on a pasted stroke: the first end of a segment, or the right of a circle.
  int x = 0, y = 0;
  for (const Entity& e : probe.p->exercise.pupilDrawing.view(1).slots) {
    if (e.empty() || e.group() != StoredGroupOfPaste(*probe.p, 1)) continue;
    if (IsSegmentKind(e.kind())) {
      x = 106 + e.x();
      y = 159 - e.y();
      break;
    }
    // A round stroke: the point of its rim halfway along it (a circle's from 0 to 360 degrees).
    const bool arc = IsArcKind(e.kind());
    const int end = arc ? (e.endAngle() < e.startAngle() ? e.endAngle() + 360 : e.endAngle()) : 360;
    const double mid = (arc ? (e.startAngle() + end) / 2.0 : 180.0) * 3.14159265358979 / 180.0;
    x = 106 + e.x() + static_cast<int>(std::lround(e.radius() * std::cos(mid)));
    y = 159 - e.y() - static_cast<int>(std::lround(e.radius() * std::sin(mid)));
  }
  ASSERT_NE(x, 0);
  const std::string click = "click left " + std::to_string(x) + " " + std::to_string(y) + "\n";
  test::Work w("wait 50\n" + click + "wait 50\n" + click + "wait 100\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  ASSERT_EQ(PasteFirstCard(*w.p), group);
  UndoEarlier(*w.p, StartedFrom::Keyboard);
  EXPECT_EQ(w.p->interaction.pasteCount, 0);
  EXPECT_FALSE(AnyRowPasted(*w.p, group));
}

// Esc or the right button leaves the picker with every paste in place, whatever was lit.
TEST(Undo, ThePickerLeftWithEscOrTheRightButtonTakesNothingBack) {
  for (const char* leave : {"key Esc\n", "click right\n"}) {
    test::Work w(std::string("wait 50\n") + leave + "wait 100\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    const int group = PasteFirstCard(*w.p);
    const Drawing pasted = w.p->exercise.pupilDrawing;
    UndoEarlier(*w.p, StartedFrom::Keyboard);
    EXPECT_EQ(w.p->interaction.pasteCount, 1) << leave;
    EXPECT_TRUE(AnyRowPasted(*w.p, group)) << leave;
    EXPECT_TRUE(w.p->exercise.pupilDrawing == pasted) << leave;
    EXPECT_FALSE(w.p->render.dimmed) << leave;
  }
}

}  // namespace
}  // namespace zr
