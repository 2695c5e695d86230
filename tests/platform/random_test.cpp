/*
 * Checks that two generators with one seed draw alike while different seeds part, and that bounds
 * of 1 or less give 0.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>

namespace zr {

TEST(Random, SameSeedSameSequenceAndStaysInRange) {
  Random a(42), b(42);
  std::array<int, 7> counts{};
  for (int i = 0; i < 7000; ++i) {
    int x = a.Next(7);
    ASSERT_EQ(x, b.Next(7));
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 7);
    ++counts[x];
  }
  // 7000 draws over 7 values average 1000 each, so 800 leaves room for chance.
  for (int c : counts) EXPECT_GT(c, 800) << "a value is drawn far too rarely";
}

TEST(Random, DegenerateRangesGiveZero) {
  Random r(1);
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(-5), 0);
  EXPECT_EQ(r.Next(1), 0);
}

TEST(Random, DifferentSeedsDiffer) {
  Random a(1), b(2);
  int same = 0;
  for (int i = 0; i < 100; ++i) same += a.Next(1000) == b.Next(1000);
  EXPECT_LT(same, 10);
}

}  // namespace zr
