// The rules of placing a card that the pupil runs into at the edges: how far past its quadrant a
// card may land by each way of pasting, what picking a card up takes from the preparation box,
// when the special placement validates, the full view, and undo of an earlier paste then of the
// last one; run headless on the fixture block.
#include <gtest/gtest.h>

#include "exercise/pupil_work.h"
#include "interaction/placing.h"
#include "interaction/taquets.h"
#include "interaction/undo.h"
#include "work_fixture.h"

namespace zr {
namespace {

using test::Work;

// At level 2 the first card of the fixture is group 1, an 80 × 50 outline whose reference point
// is its lower left corner: drawn in the box, its cross stands at (493, 181).
constexpr int kLevel = 2;
constexpr int kCardRight = 80;    // the card's extent right of its reference point
constexpr int kFrontRight = 206;  // the right edge of quadrant 5, where arrangement 1 shows view 1

bool Beeped(const Work& w) {
  for (int hz : w.Pitches())
    if (hz == 600) return true;
  return false;
}

// Moves the front view's cross the way a taquet does, the screen kept in step.
void MoveFrontCross(Work& w, int x, int y) {
  EraseCrosses(w.p->ui, w.Crosses());
  PlaceCross(w.Crosses(), 1, x, y, 1);
  DrawCrosses(w.p->ui, w.Crosses());
  ASSERT_EQ(CrossOnScreen(w.Crosses(), 1), (ScreenPoint{static_cast<int16_t>(x), 159}));
}

struct MarginCase {
  const char* what;
  int past;  // pixels of the card beyond the quadrant's right edge
  bool pasted;
};

// The C key: the card on the cross may pass its quadrant by 4 pixels, not 5.
TEST(FitMargins, TheCKeyAllowsFourPixels) {
  const MarginCase cases[] = {{"4 past", 4, true}, {"5 past", 5, false}};
  for (const MarginCase& c : cases) {
    Work w("wait 50\nkey 5\nwait 50\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, kLevel));
    ASSERT_EQ(w.p->render.selectedGroup, 1);
    ASSERT_NO_FATAL_FAILURE(MoveFrontCross(w, kFrontRight + c.past - kCardRight, 159));
    PasteByViewNumber(*w.p);
    EXPECT_EQ(w.p->interaction.pasteCount == 1, c.pasted) << c.what;
    EXPECT_EQ(Beeped(w), !c.pasted) << c.what;
  }
}

// A drag: the card lands on the cross of the view it is dropped in, and may pass that quadrant
// by 8 pixels, not 9.
TEST(FitMargins, ADragAllowsEightPixels) {
  const MarginCase cases[] = {{"8 past", 8, true}, {"9 past", 9, false}};
  for (const MarginCase& c : cases) {
    Work w("press left\nwait 20\nmove 60 100\nwait 20\nrelease left\nwait 50\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, kLevel));
    ASSERT_NO_FATAL_FAILURE(MoveFrontCross(w, kFrontRight + c.past - kCardRight, 159));
    w.WaitLeftDown();
    PickUpAndDrag(*w.p, false);
    EXPECT_EQ(w.p->interaction.pasteCount == 1, c.pasted) << c.what;
  }
}

// The special placement: the card dropped where the pointer is may pass the quadrant by 4
// pixels, not 5; beyond, no region holds it and it goes back to the box.
TEST(FitMargins, TheSpecialPlacementAllowsFourPixels) {
  const MarginCase cases[] = {{"4 past", 4, true}, {"5 past", 5, false}};
  for (const MarginCase& c : cases) {
    const int x = kFrontRight + c.past - kCardRight;
    Work w("down Ctrl\npress left\nwait 20\nmove " + std::to_string(x) +
           " 150\nwait 20\nrelease left\nwait 50\nup Ctrl\nwait 50\nclick left\nwait 100\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, kLevel));
    w.WaitLeftDown();
    PickUpAndDrag(*w.p, true);
    EXPECT_EQ(w.p->interaction.pasteCount == 1, c.pasted) << c.what;
  }
}

// Picking the card up takes its whole red cross with it (the arms reach 8 pixels from the
// point): after a drag-paste no pixel of the cross stays in the preparation box.
TEST(PickUp, ADragPasteLeavesNoPixelOfTheCrossBehind) {
  Work w("press left\nwait 20\nmove 60 100\nwait 20\nrelease left\nwait 50\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1, kLevel));
  const ScreenPoint home = w.p->render.prepPoint;
  ASSERT_EQ(home, (ScreenPoint{493, 181}));
  int crossPixels = 0;
  for (int d = -8; d <= 8; ++d)
    crossPixels += (w.At(home.x + d, home.y) == 12) + (w.At(home.x, home.y + d) == 12);
  ASSERT_GT(crossPixels, 0) << "the cross is drawn";
  w.WaitLeftDown();
  PickUpAndDrag(*w.p, false);
  ASSERT_EQ(w.p->interaction.pasteCount, 1);
  w.Look("drag_paste_box_after");
  for (int y = 64; y <= 253; ++y)
    for (int x = 432; x <= 634; ++x) EXPECT_NE(w.At(x, y), 12) << "(" << x << ", " << y << ")";
}

// CTRL let go does not validate the special placement: the card is still carried, Escape can
// cancel it, CTRL again carries it on; only the left button alone (or Enter) validates.
TEST(SpecialPlacement, LettingCtrlGoDoesNotValidate) {
  const std::string carried =
      "down Ctrl\npress left\nwait 20\nmove 120 170\nwait 20\nrelease left\nwait 50\n"
      "up Ctrl\nwait 100\n";
  struct Case {
    const char* what;
    std::string then;
    bool pasted;
    int x, y;  // where the card's reference point lands
  };
  const Case cases[] = {
      {"Escape after CTRL is let go cancels", "key Esc\nwait 50\n", false, 0, 0},
      {"the right button after CTRL is let go cancels", "click right\nwait 50\n", false, 0, 0},
      {"CTRL again carries the card on",
       "down Ctrl\npress left\nwait 20\nmove 100 200\nwait 20\nrelease left\nwait 50\nup Ctrl\n"
       "wait 100\nclick left\nwait 100\n",
       true, 100, 200},
      {"the left button alone validates where the card is", "click left\nwait 100\n", true, 120,
       170},
  };
  for (const Case& c : cases) {
    Work w(carried + c.then);
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, kLevel));
    const int group = w.p->render.selectedGroup;
    w.WaitLeftDown();
    PickUpAndDrag(*w.p, true);
    ASSERT_EQ(w.p->interaction.pasteCount == 1, c.pasted) << c.what;
    if (!c.pasted) {
      EXPECT_EQ(w.p->render.prepRect, w.p->render.prepRectHome) << c.what;
      continue;
    }
    const ViewPoint at = ToViewCoordinates(5, c.x, c.y);
    // The strokes carry the card's group, + 100 when the view held it already.
    const ProposedList& list = w.p->exercise.proposedEntities;
    const int stored = list.row(FirstRowOfPaste(list, 1)).group();
    ASSERT_TRUE(stored == group || stored == group + 100) << c.what;
    int strokes = 0;
    for (const Entity& e : w.p->exercise.pupilDrawing.view(1).slots)
      if (!e.empty() && e.group() == stored) {
        ++strokes;
        EXPECT_EQ(e.refX(), at.u) << c.what;
        EXPECT_EQ(e.refY(), at.v) << c.what;
      }
    EXPECT_GT(strokes, 0) << c.what;
  }
}

// A view holds 150 strokes: the card that would need a 151st slot is refused with a beep and
// nothing changes; the card that fills the view exactly goes in.
TEST(PasteByViewNumber, TheCardThatWouldNeedThe151stSlotIsRefusedWithABeep) {
  struct Case {
    int spare;  // free slots left beyond the card's strokes
    bool pasted;
  };
  for (const Case& c : {Case{-1, false}, Case{0, true}}) {
    Work w("wait 50\nkey 5\nwait 50\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, kLevel));
    const int rows = RowsOfGroup(w.p->exercise.proposedEntities, w.p->render.selectedGroup);
    View& front = w.p->exercise.pupilDrawing.view(1);
    // The puzzle's strokes again, up to the slots wanted.
    const Entity filler = front.slot(1);
    ASSERT_FALSE(filler.empty());
    while (FreeSlots(front) > rows + c.spare)
      front.slot(kViewSlots - FreeSlots(front) + 1) = filler;
    const View before = front;
    PasteByViewNumber(*w.p);
    EXPECT_EQ(w.p->interaction.pasteCount == 1, c.pasted) << c.spare;
    EXPECT_EQ(Beeped(w), !c.pasted) << c.spare;
    if (!c.pasted) {
      EXPECT_EQ(front, before);
      for (const ProposedEntity& r : w.p->exercise.proposedEntities.rows)
        EXPECT_EQ(r.pastedInView(), 0);
    }
  }
}

// A screen point on a stroke of the paste that put `group` into `view` (arrangement 1).
ScreenPoint PointOnPaste(const Planovia& p, int view, int group) {
  const int q = QuadrantOfView(1, view);
  const int ox = q == 5 || q == 7 ? 106 : 320, oy = q <= 6 ? 159 : 373;
  for (const Entity& e : p.exercise.pupilDrawing.view(view).slots)
    if (!e.empty() && e.group() == group && IsSegmentKind(e.kind()))
      return {static_cast<int16_t>(ox + (e.x() + e.x2()) / 2),
              static_cast<int16_t>(oy - (e.y() + e.y2()) / 2)};
  ADD_FAILURE() << "no segment of group " << group << " in view " << view;
  return {0, 0};
}

// The first row of the card, under its group or, pasted where the view held it, the group + 100.
const ProposedEntity& RowOfCard(const ProposedList& list, int group) {
  const int row = FirstRowOfGroup(list, group);
  return list.row(row != 0 ? row : FirstRowOfGroup(list, group + 100));
}

// Three pastes; the picker takes the second back, and the third is then paste number 2, so that
// Backspace takes the third card back and leaves the first.
TEST(Undo, ThePickerRenumbersSoThatBackspaceTakesTheThirdCard) {
  Work probe;
  ASSERT_NO_FATAL_FAILURE(probe.SetUp(1, kLevel));
  const int groups[3] = {1, 2, 3};
  auto pasteThree = [&groups](Work& w) {
    for (int k = 0; k < 3; ++k) {
      const int view = k + 1;
      const ViewPoint cross = CrossInView(w.Crosses(), view, 1);
      ASSERT_TRUE(PasteGroup(*w.p, groups[k], view, cross.u, cross.v)) << groups[k];
    }
  };
  ASSERT_NO_FATAL_FAILURE(pasteThree(probe));
  const ScreenPoint at = PointOnPaste(*probe.p, 2, groups[1]);
  const std::string click =
      "click left " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nwait 50\n";
  Work w("wait 50\n" + click + click + "wait 100\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1, kLevel));
  ASSERT_NO_FATAL_FAILURE(pasteThree(w));
  UndoEarlier(*w.p, StartedFrom::Mouse);
  ASSERT_EQ(w.p->interaction.pasteCount, 2);
  const ProposedList& list = w.p->exercise.proposedEntities;
  const ProposedEntity& third = RowOfCard(list, groups[2]);
  EXPECT_EQ(third.pasteOrder(), 2) << "the third paste is number 2 now";
  UndoLast(*w.p, StartedFrom::Keyboard);
  EXPECT_EQ(w.p->interaction.pasteCount, 1);
  EXPECT_EQ(RowOfCard(list, groups[0]).pastedInView(), 1) << "the first stays";
  EXPECT_EQ(RowOfCard(list, groups[1]).pastedInView(), 0);
  EXPECT_EQ(RowOfCard(list, groups[2]).pastedInView(), 0) << "the third is back";
  EXPECT_EQ(w.p->render.selectedGroup, groups[2]);
  for (const Entity& e : w.p->exercise.pupilDrawing.view(3).slots)
    EXPECT_TRUE(e.empty() || e.group() != groups[2]);
}

}  // namespace
}  // namespace zr
