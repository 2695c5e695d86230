// Item count and the 120-degree turn of the perspective sets.
#include "exercise/isometric_sets.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "exercise/exercise_file.h"
#include "test_support.h"

namespace zr {
namespace {

// Fills from item 1 upward; the items after the last one given keep their default value, which
// ends the count, since a default set counts 0.
PerspectiveSet SetOf(std::initializer_list<PerspectiveItem> items) {
  PerspectiveSet set;
  int k = 1;
  for (const PerspectiveItem& it : items) set.item(k++) = it;
  return set;
}

TEST(PerspectiveItemCount, StopsAtThePointLikeItemHoldingAZero) {
  EXPECT_EQ(PerspectiveItemCount(PerspectiveSet{}), 0);
  // The zero in (10, 0)-(11, 40) is harmless because its two points differ.
  EXPECT_EQ(PerspectiveItemCount(SetOf({{{10, 0, 11, 40}}, {{-3, 4, 5, 6}}})), 2);
  // Coinciding points without a zero are no end; with a zero they are.
  EXPECT_EQ(PerspectiveItemCount(SetOf({{{10, 0, 11, 40}}, {{5, 5, 5, 5}}, {{1, 2, 3, 4}}})), 3);
  EXPECT_EQ(PerspectiveItemCount(SetOf({{{10, 0, 11, 40}}, {{0, 7, 0, 7}}, {{1, 2, 3, 4}}})), 1);
  PerspectiveSet full;
  for (int k = 1; k <= kPerspectiveItems; ++k) full.item(k) = {{1, 2, 3, static_cast<int16_t>(k)}};
  EXPECT_EQ(PerspectiveItemCount(full), 100);
  // At the last place coinciding points alone are enough: item 100 holds no zero, yet the count
  // drops to 99.
  full.item(100) = {{5, 5, 5, 5}};
  EXPECT_EQ(PerspectiveItemCount(full), 99);
}

TEST(TurnPerspectiveSet, SegmentsTurnAndArcsChangePlane) {
  PerspectiveSet set = SetOf({
      {{10, 0, 11, 40}},   // segment
      {{7, 40, 20, -10}},  // centre item: radius 40, centre (20, -10)
      {{99, 30, 120, 3}},  // arc item, plane 3
      {{7, 40, 0, 30}},    // centre item
      {{99, 30, 120, 2}},  // plane 2
      {{7, 40, -30, 0}},   // centre item
      {{99, 30, 120, 1}},  // plane 1
  });
  TurnPerspectiveSet(set);
  // x' = -x/2 - 0.866y and y' = 0.866x - y/2, rounded: (10, 0) gives (-5, 8.66), and (11, 40)
  // gives (-40.14, -10.47).
  EXPECT_EQ(set.item(1), (PerspectiveItem{{-5, 9, -40, -10}}));
  // Centres turn, radius and f1 stay: (20, -10) -> (-1, 22); (0, 30) -> (-26, -15);
  // (-30, 0) -> (15, -26).
  EXPECT_EQ(set.item(2), (PerspectiveItem{{7, 40, -1, 22}}));
  EXPECT_EQ(set.item(4), (PerspectiveItem{{7, 40, -26, -15}}));
  EXPECT_EQ(set.item(6), (PerspectiveItem{{7, 40, 15, -26}}));
  EXPECT_EQ(set.item(3), (PerspectiveItem{{99, -150, -60, 2}}));  // plane 3 -> 2, angles - 180
  EXPECT_EQ(set.item(5), (PerspectiveItem{{99, 210, 300, 1}}));   // plane 2 -> 1, angles + 180
  EXPECT_EQ(set.item(7), (PerspectiveItem{{99, 30, 120, 3}}));    // plane 1 -> 3, angles kept
}

TEST(TurnPerspectiveSet, ThreeTurnsComeBackApartFromRounding) {
  std::array<PerspectiveSet, 2> sets;
  ParsePerspectiveSections(test::FileText(test::ExerciseFixtures() / "FBLOC.PLV"), sets);
  PerspectiveSet set = sets[0];
  int n = PerspectiveItemCount(set);
  // Keeps the comparison below from passing on an empty or nearly empty set.
  ASSERT_GT(n, 10);
  for (int t = 0; t < 3; ++t) TurnPerspectiveSet(set);
  EXPECT_EQ(PerspectiveItemCount(set), n);
  for (int k = 1; k <= n; ++k) {
    for (int f = 1; f <= 4; ++f) {
      // Each turn rounds to whole numbers, hence the slack of 2. Arc items fit the same check:
      // planes run 3, 2, 1, 3 and the angle shifts -180, +180 and 0 cancel out.
      EXPECT_LE(std::abs(set.item(k).f(f) - sets[0].item(k).f(f)), 2) << "item " << k << " f" << f;
    }
  }
}

TEST(TurnPerspectiveSet, ArcItemWithoutCentreItemChangesPlaneOnly) {
  PerspectiveSet set = SetOf({{{99, 0, 90, 2}}});
  TurnPerspectiveSet(set);
  EXPECT_EQ(set.item(1), (PerspectiveItem{{99, 180, 270, 1}}));
}

}  // namespace
}  // namespace zr
