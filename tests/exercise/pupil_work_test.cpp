// Pasting, taking back, turning, hit testing and judging on the model, without a screen.
#include "exercise/pupil_work.h"

#include <gtest/gtest.h>

#include "exercise/canonical_order.h"
#include "exercise/proposed_list.h"
#include "test_support.h"

namespace zr {
namespace {

using test::NewExercise;
using test::Row;
using test::Stroke;

// A list of three cards: group 1 two segments, group 2 a circle, group 3 an arc; reference
// points at the first point of each card.
void ThreeCards(Exercise& ex) {
  // The words are kind, two points, one further word, the reference point, group and form. A
  // circle or arc has its radius in place of the second x, and an arc has its start and end angles
  // after that.
  ex.proposedEntities.row(1) = Row({252, 10, 20, 30, 20, 0, 10, 20, 1, 5});
  ex.proposedEntities.row(2) = Row({252, 10, 20, 10, 0, 0, 10, 20, 1, 5});
  ex.proposedEntities.row(3) = Row({248, 0, 0, 8, 0, 0, 0, 0, 2, 7});
  ex.proposedEntities.row(4) = Row({244, 5, 5, 10, 0, 90, 5, 5, 3, 9});
}

TEST(PasteIntoDrawing, TranslatesTheCardOntoThePointAndMarksItsRows) {
  auto ex = NewExercise();
  ThreeCards(*ex);
  // With slot 1 taken, the card has to land in the next free slots, 2 and 3.
  ex->pupilDrawing.view(1).slot(1) = Stroke({250, -50, 0, 50, 0, 0, 0, 0, 0, 0});
  // The reference point (10, 20) moves to (40, -7), a shift of (30, -27) for the whole card: the
  // end (30, 20) becomes (60, -7) and (10, 0) becomes (40, -27).
  ASSERT_TRUE(PasteIntoDrawing(*ex, 1, 1, 40, -7, 1));
  const View& v = ex->pupilDrawing.view(1);
  EXPECT_EQ(v.slot(2), Stroke({252, 40, -7, 60, -7, 0, 40, -7, 1, 5}));
  EXPECT_EQ(v.slot(3), Stroke({252, 40, -7, 40, -27, 0, 40, -7, 1, 5}));
  EXPECT_TRUE(v.slot(4).empty());
  // Both rows of the card carry the view and the paste number, since taking a paste back has to
  // find the whole card by them.
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(ex->proposedEntities.row(r).pastedInView(), 1);
    EXPECT_EQ(ex->proposedEntities.row(r).pasteOrder(), 1);
  }
  EXPECT_EQ(ex->proposedEntities.row(3).pastedInView(), 0);
  // A circle keeps its radius; only its centre moves.
  ASSERT_TRUE(PasteIntoDrawing(*ex, 2, 3, 1, 2, 2));
  EXPECT_EQ(ex->pupilDrawing.view(3).slot(1), Stroke({248, 1, 2, 8, 0, 0, 1, 2, 2, 7}));
}

TEST(PasteIntoDrawing, SecondCopyInOneViewIsStoredUnderGroupPlus100AndTakenBackToItsNumber) {
  auto ex = NewExercise();
  ThreeCards(*ex);
  ex->pupilDrawing.view(2).slot(1) =
      Stroke({248, 0, 0, 8, 0, 0, 0, 0, 2, 7});  // kept by the puzzle
  ASSERT_TRUE(PasteIntoDrawing(*ex, 2, 2, 30, 30, 1));
  // Drawing and list both get 102, which keeps the pasted circle apart from the puzzle's own group
  // 2 in the same view. Without the shift, removing the pasted group would remove both circles.
  EXPECT_EQ(ex->pupilDrawing.view(2).slot(2).group(), 102);
  EXPECT_EQ(ex->proposedEntities.row(3).group(), 102);
  const TakenBack back = TakeBackPaste(*ex, 1, FirstRowOfPaste(ex->proposedEntities, 1));
  EXPECT_EQ(back.view, 2);
  EXPECT_EQ(back.group, 2);
  EXPECT_EQ(back.gridPosition, 2);
  EXPECT_EQ(ex->proposedEntities.row(3).group(), 2);
  EXPECT_EQ(ex->proposedEntities.row(3).pastedInView(), 0);
  // The flag goes together with the shifted number; left set, it would mark the card as a
  // duplicate although it is no longer pasted.
  EXPECT_FALSE(ex->proposedEntities.row(3).duplicatePaste);
  EXPECT_EQ(test::StrokeCount(ex->pupilDrawing.view(2)), 1) << "the puzzle's circle stays";
}

TEST(PasteIntoDrawing, RealGroupAbove100IsNotShiftedWhenTakenBack) {
  auto ex = NewExercise();
  // A group number above 100 does not by itself mean a second copy. Subtracting 100 on the number
  // alone would turn this group into 20.
  ex->proposedEntities.row(1) = Row({250, 0, 0, 10, 0, 0, 0, 0, 120, 52});
  ASSERT_TRUE(PasteIntoDrawing(*ex, 120, 1, 0, 0, 1));
  TakeBackPaste(*ex, 1, 1);
  EXPECT_EQ(ex->proposedEntities.row(1).group(), 120);
}

TEST(PasteIntoDrawing, CardThatWouldPassTheLastSlotIsRefused) {
  auto ex = NewExercise();
  ThreeCards(*ex);
  View& view = ex->pupilDrawing.view(1);
  // Fills 149 of the 150 slots, so a card of two rows is one slot short.
  for (int j = 1; j <= kViewSlots - 1; ++j) view.slot(j) = Stroke({250, j, 0, j, 5, 0, 0, 0, 0, 0});
  // A refusal has to leave both drawing and list as they were, so the room for the whole card must
  // be known before the first row is written.
  const Exercise before = *ex;
  EXPECT_FALSE(PasteIntoDrawing(*ex, 1, 1, 0, 0, 1)) << "two rows, one free slot";
  EXPECT_EQ(ex->pupilDrawing, before.pupilDrawing);
  EXPECT_EQ(ex->proposedEntities, before.proposedEntities);
  EXPECT_TRUE(PasteIntoDrawing(*ex, 2, 1, 0, 0, 1)) << "one row fits the 150th slot";
  EXPECT_FALSE(PasteIntoDrawing(*ex, 3, 1, 0, 0, 2)) << "the view is full";
  // View 2 is still empty, so the refusal can only come from group 9 having no rows.
  EXPECT_FALSE(PasteIntoDrawing(*ex, 9, 2, 0, 0, 2)) << "no such card";
}

TEST(TakeBackPaste, SecondOfThreePastesRenumbersTheThird) {
  auto ex = NewExercise();
  ThreeCards(*ex);
  ASSERT_TRUE(PasteIntoDrawing(*ex, 1, 1, 0, 0, 1));
  ASSERT_TRUE(PasteIntoDrawing(*ex, 2, 2, 0, 0, 2));
  ASSERT_TRUE(PasteIntoDrawing(*ex, 3, 3, 0, 0, 3));
  const int first = FirstRowOfGroup(ex->proposedEntities, 2);
  // The paste number is read from the card's row first, because both the take-back and the
  // renumbering need it.
  const int k = ex->proposedEntities.row(first).pasteOrder();
  ASSERT_EQ(k, 2);
  const TakenBack back = TakeBackPaste(*ex, k, first);
  // Pastes later than k move down by one, closing the gap: paste 3 becomes 2 while paste 1 keeps
  // its number.
  RenumberPastesAfter(ex->proposedEntities, k);
  EXPECT_EQ(back.view, 2);
  EXPECT_EQ(test::StrokeCount(ex->pupilDrawing.view(2)), 0);
  EXPECT_EQ(ex->proposedEntities.row(4).pasteOrder(), 2) << "the third paste is now number 2";
  EXPECT_EQ(ex->proposedEntities.row(1).pasteOrder(), 1);
  // The last paste (number 2 now) is the third card.
  EXPECT_EQ(FirstRowOfPaste(ex->proposedEntities, 2), 4);
}

TEST(RotateGroupRows, FourQuarterTurnsGiveTheCardBack) {
  auto ex = NewExercise();
  ThreeCards(*ex);
  NormaliseProposedEntities(ex->proposedEntities);
  // The copy is made after normalising, so the comparisons below refer to the canonical list and
  // not to the rows as ThreeCards wrote them.
  const ProposedList before = ex->proposedEntities;
  RotateGroupRows(ex->proposedEntities, 3);
  // One quarter turn takes the centre and reference point (5, 5) to (-5, 5) and adds 90 to both
  // angles; the radius stays.
  EXPECT_EQ(ex->proposedEntities.row(4), Row({244, -5, 5, 10, 90, 180, -5, 5, 3, 9}));
  // Together with the turn above these three make the full circle.
  for (int i = 0; i < 3; ++i) RotateGroupRows(ex->proposedEntities, 3);
  EXPECT_EQ(ex->proposedEntities, before);
  RotateGroupRows(ex->proposedEntities, 1);
  // Shows that the turn does change card 1, so that getting the list back after three more turns
  // means something.
  EXPECT_NE(ex->proposedEntities, before);
  for (int i = 0; i < 3; ++i) RotateGroupRows(ex->proposedEntities, 1);
  EXPECT_EQ(ex->proposedEntities, before);
}

// (u, v) is the upper left corner of the pointer square, which covers columns u to u + 5 and
// reaches downward from row v.
struct HitCase {
  const char* what;
  Entity e;
  int u, v;
  bool hit;
};

TEST(HitTest, PointerSquareAgainstEachKindOfStroke) {
  // A vertical stroke at x = 10 is hit from u = 5 to 10. For it the row v itself must lie between
  // the two ends: v = 21 misses a stroke ending at 20, although the square reaches down over it.
  // On a horizontal stroke the depth does count: v = 12 hits y = 10. An arc is hit where its rim
  // crosses the square within its angles, and 270..90 runs through 0.
  const HitCase cases[] = {
      {"vertical, column inside the square", Stroke({250, 10, 20, 10, 0}), 7, 12, true},
      {"vertical, square just to the right", Stroke({250, 10, 20, 10, 0}), 11, 12, false},
      {"vertical, pointer row above it", Stroke({250, 10, 20, 10, 0}), 7, 21, false},
      {"vertical, pointer row on its upper end", Stroke({250, 10, 20, 10, 0}), 7, 20, true},
      {"vertical, pointer row on its lower end", Stroke({250, 10, 20, 10, 0}), 7, 0, true},
      {"vertical, pointer row below it", Stroke({250, 10, 20, 10, 0}), 7, -1, false},
      {"vertical, in the square's last column", Stroke({250, 10, 20, 10, 0}), 5, 12, true},
      {"vertical, just past the square's last column", Stroke({250, 10, 20, 10, 0}), 4, 12, false},
      {"horizontal, square across it", Stroke({252, 0, 10, 40, 10}), 20, 12, true},
      {"horizontal, square below it", Stroke({252, 0, 10, 40, 10}), 20, 9, false},
      {"horizontal, square past its end", Stroke({252, 0, 10, 40, 10}), 41, 12, false},
      {"oblique, square on it", Stroke({251, 0, 0, 30, 30}), 13, 17, true},
      {"oblique, square beside it", Stroke({251, 0, 0, 30, 30}), 20, 10, false},
      {"circle, square across the rim", Stroke({248, 0, 0, 10}), 8, 3, true},
      {"circle, square inside", Stroke({248, 0, 0, 20}), 0, 0, false},
      {"circle, square outside", Stroke({248, 0, 0, 5}), 20, 20, false},
      {"arc 0..90, rim in its quarter", Stroke({244, 0, 0, 10, 0, 90}), 5, 10, true},
      {"arc 0..90, rim in the opposite quarter", Stroke({244, 0, 0, 10, 0, 90}), -10, -5, false},
      {"arc 270..90 across 0", Stroke({244, 0, 0, 10, 270, 90}), 8, 2, true},
  };
  for (const HitCase& c : cases) EXPECT_EQ(HitTest(c.e, c.u, c.v), c.hit) << c.what;
}

TEST(DrawingIsExact, NoToleranceButCanonicalForm) {
  auto ex = NewExercise();
  // Both ends have y = 10, so exchanging the two x values later on reverses the segment without
  // moving it.
  ex->solution.view(1).slot(1) = Stroke({252, 0, 10, 40, 10, 0, 0, 0, 1, 5});
  ex->solution.view(1).slot(2) = Stroke({248, 5, 5, 3, 0, 0, 0, 0, 2, 7});
  ex->pupilDrawing = ex->solution;
  EXPECT_TRUE(DrawingIsExact(*ex));
  // Given the other way round, the segment is still the same stroke.
  std::swap(ex->pupilDrawing.view(1).slot(1).x(), ex->pupilDrawing.view(1).slot(1).x2());
  ex->pupilDrawing.view(1).slot(1).group() = 101;  // groups and references are never compared
  EXPECT_TRUE(DrawingIsExact(*ex));
  ex->pupilDrawing.view(1).slot(2).x() += 1;
  EXPECT_FALSE(DrawingIsExact(*ex)) << "one pixel off";
  ex->pupilDrawing = ex->solution;
  // The solution has nothing in view 2, so a stroke there fails even though view 1 matches
  // completely.
  ex->pupilDrawing.view(2).slot(1) = Stroke({250, 0, 0, 0, 9});
  EXPECT_FALSE(DrawingIsExact(*ex)) << "an extra stroke";
}

TEST(DrawingIsExact, ArcsJudgedByCentreOnlyForForms9And10) {
  auto ex = NewExercise();
  ex->solution.view(1).slot(1) = Stroke({250, 0, 0, 0, 9});
  ex->solution.view(1).slot(2) = Stroke({244, 50, 50, 10, 0, 90, 0, 0, 3, 20});
  ex->pupilDrawing = ex->solution;
  // The arc is the last stroke of the view, after the segment; its form 20 is not one of those
  // judged by centre.
  ex->pupilDrawing.view(1).slot(2) = Entity{};
  EXPECT_TRUE(DrawingIsExact(*ex)) << "a missing last arc of another form goes unnoticed";
  // Only the solution changes here. The pupil's slot is still empty, and for form 9 the missing
  // arc now counts.
  ex->solution.view(1).slot(2).form() = 9;
  EXPECT_FALSE(DrawingIsExact(*ex));
  ex->pupilDrawing = ex->solution;
  // The centre stays at (50, 50) while the radius goes from 10 to 12 and the end angle from 90 to
  // 180.
  ex->pupilDrawing.view(1).slot(2).radius() = 12;
  ex->pupilDrawing.view(1).slot(2).endAngle() = 180;
  EXPECT_TRUE(DrawingIsExact(*ex)) << "radius and angles of such arcs are not judged";
}

}  // namespace
}  // namespace zr
