// Canonical form and order of views, tidying of the proposed list, quarter turns.
#include "exercise/canonical_order.h"

#include <gtest/gtest.h>

#include <functional>

#include "exercise/proposed_list.h"
#include "platform/random.h"
#include "test_support.h"

namespace zr {
namespace {

using test::Row;
using test::Stroke;

// Checks the canonical form of drawings: the direction of segments, the order of strokes in a
// view, the packing of the proposed list and its quarter turns. Strokes and rows are written as
// lists of words: kind, x, y, then the second end or the radius and angles, the reference point
// and the group. Whole entities are mostly compared, so words that only travel with a stroke are
// checked too. On random views SortView must agree with ReferenceSortView, a plain version of the
// same order, down to the arrangement of tied strokes.
TEST(NormaliseLineEnds, PutsEachClassOfSegmentInItsForm) {
  struct Case {
    Entity in, out;
  } cases[] = {
      // horizontal: left to right
      {Stroke({252, 20, 5, -10, 5, 7, 1, 2, 3, 4}), Stroke({252, -10, 5, 20, 5, 7, 1, 2, 3, 4})},
      {Stroke({249, -10, 5, 20, 5}), Stroke({249, -10, 5, 20, 5})},
      // vertical: from the upper end down
      {Stroke({250, 3, -10, 3, 30}), Stroke({250, 3, 30, 3, -10})},
      {Stroke({251, 3, 30, 3, -10}), Stroke({251, 3, 30, 3, -10})},
      // oblique: left to right, both ends exchanged
      {Stroke({252, 20, 30, -10, 5}), Stroke({252, -10, 5, 20, 30})},
      {Stroke({252, -10, 30, 20, 5}), Stroke({252, -10, 30, 20, 5})},
      // a point stays; arcs and circles are not segments
      {Stroke({252, 4, 4, 4, 4}), Stroke({252, 4, 4, 4, 4})},
      {Stroke({244, 20, 5, 3, 5, 90}), Stroke({244, 20, 5, 3, 5, 90})},
      {Stroke({248, 20, 30, 3, 40}), Stroke({248, 20, 30, 3, 40})},
  };
  Drawing drawing;
  int j = 1;
  // The cases are spread over the three views, case 1 in view 2, case 2 in view 3, case 3 in view
  // 1, each in the slot of its own number, so handling a single view would not pass.
  for (const Case& c : cases) drawing.view(1 + j % 3).slot(j) = c.in, ++j;
  NormaliseLineEnds(drawing);
  j = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(drawing.view(1 + j % 3).slot(j), c.out) << "case " << j;
    ++j;
  }
}

// The canonical order written out pass by pass, exactly as the order is defined; the code under
// test may reach the same order in other ways.
void ReferenceSortView(View& v) {
  // n becomes the last filled slot. Empty slots before it still take part, and their kind 0 sends
  // them behind the strokes.
  int n = kViewSlots;
  while (n >= 1 && v.slot(n).kind() == 0) --n;
  if (n == 0) return;
  auto swap = [&](int i, int j) { std::swap(v.slot(i), v.slot(j)); };
  // Sorts by descending key with exchanges of neighbours until a pass changes nothing. The strict
  // comparison leaves equal keys in place, so a later call decides first and the earlier ones only
  // settle its ties.
  auto passSort = [&](int first, int last, const std::function<int(const Entity&)>& key) {
    bool exchanged = true;
    while (exchanged) {
      exchanged = false;
      for (int i = first; i <= last - 1; ++i)
        if (key(v.slot(i)) < key(v.slot(i + 1))) swap(i, i + 1), exchanged = true;
    }
  };
  // Sorts by descending kind at gaps n/2, n/4 and so on down to 1, sweeping up and down at each
  // gap. Exchanges over a distance can reorder strokes of equal kind, so this step affects how
  // full ties end up.
  for (int g = n / 2; g >= 1; g /= 2) {
    for (;;) {
      bool exchanged = false;
      for (int i = 1; i <= n - g; ++i)
        if (v.slot(i).kind() < v.slot(i + g).kind()) swap(i, i + g), exchanged = true;
      if (!exchanged) break;
      exchanged = false;
      for (int i = n - g; i >= 1; --i)
        if (v.slot(i).kind() < v.slot(i + g).kind()) swap(i, i + g), exchanged = true;
      if (!exchanged) break;
    }
  }
  // The kinds are now in descending order, so the segments, 249 and above, are the first m slots.
  int m = 0;
  while (m < n && v.slot(m + 1).kind() >= 249) ++m;
  if (m >= 2) {
    // The height is sorted after the width, so it decides first: the larger y2 - y leads, and x2 -
    // x only separates equal heights.
    passSort(1, m, [](const Entity& e) { return e.x2() - e.x(); });
    passSort(1, m, [](const Entity& e) { return e.y2() - e.y(); });
  }
  int f = m + 1;
  if (f < n) {
    // Sorted from the least important key to the most important: end angle, start angle, then
    // radius, each descending.
    passSort(f, n, [](const Entity& e) { return e.word(6); });
    passSort(f, n, [](const Entity& e) { return e.word(5); });
    passSort(f, n, [](const Entity& e) { return e.word(4); });
  }
  // The final order is kind descending, then x ascending, then y descending. x is negated because
  // passSort puts the largest key first.
  passSort(1, n, [](const Entity& e) { return e.y(); });
  passSort(1, n, [](const Entity& e) { return -e.x(); });
  passSort(1, n, [](const Entity& e) { return e.kind(); });
  // Reached only when the view holds a stroke; a wholly empty view has returned above with its
  // stale words untouched.
  for (Entity& e : v.slots)
    if (e.kind() == 0)
      for (int w = 1; w <= 6; ++w) e.word(w) = 0;
}

TEST(SortView, MatchesTheOrderDefinedPassByPassOnRandomViews) {
  // Few distinct values make many ties; words 7 to 10 tell the tied strokes apart.
  static constexpr int kKinds[] = {0, 241, 244, 245, 248, 249, 252};
  // The fixed seed gives the same views on each run, so a failing round can be repeated.
  Random rnd(7);
  for (int round = 0; round < 120; ++round) {
    View v;
    int filled = 1 + rnd.Next(kViewSlots);
    for (int j = 1; j <= filled; ++j) {
      Entity& e = v.slot(j);
      // Kind 0 is among the draws, so empty slots with leftover words turn up between strokes.
      e.kind() = static_cast<int16_t>(kKinds[rnd.Next(7)]);
      for (int w = 2; w <= 6; ++w) e.word(w) = static_cast<int16_t>(rnd.Next(3) - 1);
      for (int w = 7; w <= 10; ++w) e.word(w) = static_cast<int16_t>(rnd.Next(100));
    }
    View expected = v;
    ReferenceSortView(expected);
    SortView(v);
    ASSERT_EQ(v, expected) << "round " << round << " with " << filled << " slots";
  }
}

TEST(SortView, OrdersByKindThenXThenY) {
  View v;
  v.slot(1) = Stroke({248, 5, 0, 3});
  v.slot(2) = Stroke({252, 10, 0, 20, 0});
  v.slot(3) = Stroke({252, -10, 0, 20, 0});
  v.slot(4) = Stroke({252, -10, 30, 20, 30});
  v.slot(5) = Stroke({244, -50, 0, 3, 0, 90});
  SortView(v);
  // Of the two segments at x = -10, the one at y = 30 comes first. The arc goes last although its
  // x of -50 is the smallest, since kind decides before position.
  EXPECT_EQ(v.slot(1), Stroke({252, -10, 30, 20, 30}));
  EXPECT_EQ(v.slot(2), Stroke({252, -10, 0, 20, 0}));
  EXPECT_EQ(v.slot(3), Stroke({252, 10, 0, 20, 0}));
  EXPECT_EQ(v.slot(4), Stroke({248, 5, 0, 3}));
  EXPECT_EQ(v.slot(5), Stroke({244, -50, 0, 3, 0, 90}));
}

TEST(SortView, SegmentsWithTheSameFirstEndGoByExtent) {
  View v;
  v.slot(1) = Stroke({252, 0, 0, 10, 5, 0, 0, 0, 1});  // dy 5, dx 10
  v.slot(2) = Stroke({252, 0, 0, 5, 5, 0, 0, 0, 2});   // dy 5, dx 5
  v.slot(3) = Stroke({252, 0, 0, 3, 9, 0, 0, 0, 3});   // dy 9
  v.slot(4) = Stroke({252, 0, 0, 20, 5, 0, 0, 0, 4});  // dy 5, dx 20
  SortView(v);
  // Group 3 leads with height 9; the others share height 5 and follow by width 20, 10, 5, which is
  // groups 4, 1, 2.
  int groups[] = {3, 4, 1, 2};
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(v.slot(j).group(), groups[j - 1]) << "slot " << j;
}

TEST(SortView, ArcsAndCirclesWithTheSameCentreGoByRadiusThenAngles) {
  View v;
  v.slot(1) = Stroke({244, 0, 0, 5, 90, 180, 0, 0, 1});
  v.slot(2) = Stroke({244, 0, 0, 8, 0, 90, 0, 0, 2});
  v.slot(3) = Stroke({244, 0, 0, 5, 180, 270, 0, 0, 3});
  v.slot(4) = Stroke({244, 0, 0, 5, 180, 360, 0, 0, 4});
  SortView(v);
  // Radius 8 leads. Among radius 5, start angle 180 goes before 90, and end angle 360 before 270
  // puts group 4 ahead of group 3.
  int groups[] = {2, 4, 3, 1};
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(v.slot(j).group(), groups[j - 1]) << "slot " << j;
}

TEST(SortView, FullTiesKeepTheirOrderWhenSortedAgain) {
  View v;
  v.slot(1) = Stroke({252, 0, 0, 10, 0, 0, 0, 0, 1});
  v.slot(2) = Stroke({252, 0, 0, 10, 0, 0, 0, 0, 2});
  v.slot(3) = Stroke({252, 0, 0, 10, 0, 0, 0, 0, 3});
  SortView(v);
  View once = v;
  SortView(v);
  // The order the ties take at first is not checked here, only that a second sort does not disturb
  // it.
  EXPECT_EQ(v, once);
}

TEST(SortView, OnlyStrokeInTheLastSlotMovesToSlotOne) {
  View v;
  v.slot(150) = Stroke({250, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  SortView(v);
  EXPECT_EQ(v.slot(1), Stroke({250, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(test::StrokeCount(v), 1);
}

TEST(SortView, EmptyViewIsLeftAlone) {
  View v;
  v.slot(7).refX() = 12;  // stale reference point of an empty slot
  v.slot(7).startAngle() = 360;
  View before = v;
  SortView(v);
  // The start angle is word 5, which is cleared in the empty slots of a view that holds a stroke;
  // here it must survive.
  EXPECT_EQ(v, before);
}

TEST(SortView, EmptySlotsGoLastWithWordsOneToSixCleared) {
  View v;
  v.slot(1) = Stroke({0, 9, 9, 9, 360, 360, 11, 12, 13, 14});
  v.slot(2) = Stroke({252, 0, 0, 10, 0, 0, 1, 2, 3, 4});
  SortView(v);
  EXPECT_EQ(v.slot(1), Stroke({252, 0, 0, 10, 0, 0, 1, 2, 3, 4}));
  // Words 7 to 10 travel with the empty slot and keep 11 to 14.
  EXPECT_EQ(v.slot(2), Stroke({0, 0, 0, 0, 0, 0, 11, 12, 13, 14}));
}

TEST(NormaliseProposedEntities, StraightSegmentsInFormEmptyRowsLast) {
  ProposedList list;
  list.row(1) = Row({252, 20, 5, -10, 5, 0, 0, 0, 1});
  list.row(3) = Row({250, 3, -10, 3, 30, 0, 0, 0, 2});
  list.row(4) = Row({252, 20, 30, -10, 5, 0, 0, 0, 3});  // oblique: left as it is
  list.row(149) = Row({248, 0, 0, 5, 0, 0, 0, 0, 4, 0, 2, 7});
  // The gaps at row 2 and between rows 4 and 149 close up, and the rows keep their order. Unlike
  // NormaliseLineEnds, this call does not exchange the ends of an oblique segment.
  NormaliseProposedEntities(list);
  EXPECT_EQ(list.row(1), Row({252, -10, 5, 20, 5, 0, 0, 0, 1}));
  EXPECT_EQ(list.row(2), Row({250, 3, 30, 3, -10, 0, 0, 0, 2}));
  EXPECT_EQ(list.row(3), Row({252, 20, 30, -10, 5, 0, 0, 0, 3}));
  EXPECT_EQ(list.row(4), Row({248, 0, 0, 5, 0, 0, 0, 0, 4, 0, 2, 7}));
  for (int r = 5; r <= kProposedRows; ++r) EXPECT_EQ(list.row(r), ProposedEntity{}) << r;
}

TEST(RotateProposedEntity, QuarterTurnsOfEachClass) {
  struct Case {
    ProposedEntity in;
    int q;
    ProposedEntity out;
  } cases[] = {
      // segment: both ends and the reference point turn
      {Row({252, 10, 0, 20, 5, 0, 3, 4, 1, 1}), 1, Row({252, 0, 10, -5, 20, 0, -4, 3, 1, 1})},
      {Row({252, 10, 0, 20, 5, 0, 3, 4, 1, 1}), 2, Row({252, -10, 0, -20, -5, 0, -3, -4, 1, 1})},
      {Row({252, 10, 0, 20, 5, 0, 3, 4, 1, 1}), 3, Row({252, 0, -10, 5, -20, 0, 4, -3, 1, 1})},
      // arc: the angles take 90 each turn, 360 or more loses 360
      {Row({244, 10, 0, 7, 270, 0, 0, 0, 2, 9}), 1, Row({244, 0, 10, 7, 0, 90, 0, 0, 2, 9})},
      {Row({243, 10, 0, 7, 90, 359, 0, 0, 2, 9}), 2, Row({243, -10, 0, 7, 270, 179, 0, 0, 2, 9})},
      {Row({244, 10, 0, 7, 360, 90, 0, 0, 2, 9}), 1, Row({244, 0, 10, 7, 90, 180, 0, 0, 2, 9})},
      // circle: the centre turns, the radius and words 5, 6 stay
      {Row({248, 10, 5, 7, 11, 12, 10, 5, 3, 4, 1, 2}), 1,
       Row({248, -5, 10, 7, 11, 12, -5, 10, 3, 4, 1, 2})},
  };
  // One turn takes (x, y) to (-y, x): the end (20, 5) becomes (-5, 20). An angle of 270 gives 360
  // and so 0, while 360 gives 450 and so 90.
  for (const Case& c : cases) {
    ProposedList list;
    list.row(17) = c.in;
    RotateProposedEntity(list, 17, c.q);
    EXPECT_EQ(list.row(17), c.out) << test::WordsText(c.in) << " q=" << c.q;
  }
}

TEST(RotateProposedEntity, FourTurnsGiveBackEveryStrokeWithAnglesBelow360) {
  Random rnd(3);
  for (int k = 0; k < 2000; ++k) {
    static constexpr int kKinds[] = {241, 244, 245, 248, 249, 252};
    ProposedEntity row;
    row.kind() = static_cast<int16_t>(kKinds[rnd.Next(6)]);
    for (int w = 2; w <= 8; ++w) row.word(w) = static_cast<int16_t>(rnd.Next(207) - 103);
    // For arcs, words 5 and 6 are angles and are drawn again from 0 to 359. An angle of 360 would
    // not come back: four turns take it through 90, 180 and 270 to 0.
    if (row.kind() <= 244) {
      row.startAngle() = static_cast<int16_t>(rnd.Next(360));
      row.endAngle() = static_cast<int16_t>(rnd.Next(360));
    }
    ProposedEntity turned = row;
    RotateQuarterTurns(turned, 4);
    ASSERT_EQ(turned, row);
  }
}

}  // namespace
}  // namespace zr
