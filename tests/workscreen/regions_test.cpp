// The region table of the working screen for each arrangement.
#include "workscreen/regions.h"

#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"

namespace zr {
namespace {

using test::Screen;

// Rectangles are compared as text so that a mismatch prints the four corners of both.
std::string Text(const Rect& r) {
  return "(" + std::to_string(r.x1) + ", " + std::to_string(r.y1) + ")-(" + std::to_string(r.x2) +
         ", " + std::to_string(r.y2) + ")";
}

// A press counts on a button only off its outline; a region takes its edges too.
TEST(Rect, EdgesBelongToContainsButNotToStrictlyContains) {
  // Sized adds width and height to the corner, 100 + 60 and 50 + 18. As both ends belong to the
  // rectangle, it covers 61 columns and 19 rows.
  const Rect ok = Rect::Sized(100, 50, 60, 18);
  EXPECT_EQ(ok, (Rect{100, 50, 160, 68}));
  struct Case {
    int x, y;
    bool inside, strictly;
  } cases[] = {
      {101, 51, true, true},  {159, 67, true, true},   {100, 60, true, false},
      {160, 60, true, false}, {130, 50, true, false},  {130, 68, true, false},
      {99, 60, false, false}, {161, 60, false, false}, {130, 69, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ok.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(ok.StrictlyContains(c.x, c.y), c.strictly) << c.x << "," << c.y;
  }
}

TEST(Regions, TaquetsFollowTheArrangement) {
  struct Case {
    int arrangement;
    int frontX, frontY, profileX, planY;
  };
  // Arrangements outside 1 to 4 put the centres at 0. Their rectangles are still set, reaching
  // from -4 to 4 along the track, so taquet 1 becomes (-4, 45)-(4, 54).
  const Case cases[] = {{1, 106, 159, 320, 373}, {2, 320, 159, 106, 373}, {3, 106, 373, 320, 159},
                        {4, 320, 373, 106, 159}, {0, 0, 0, 0, 0},         {7, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    Screen s;
    RegionTable& t = s.ui.work.regions;
    // Two marks set beforehand: entry 0 has to survive SetRegions, while entry 39 has to be
    // emptied by it.
    t[0] = Rect{700, 700, 700, 700};
    t[39] = Rect{1, 2, 3, 4};
    SetRegions(s.ui, c.arrangement);
    const Rect expected[] = {
        {static_cast<int16_t>(c.frontX - 4), 45, static_cast<int16_t>(c.frontX + 4), 54},
        {0, static_cast<int16_t>(c.frontY - 4), 9, static_cast<int16_t>(c.frontY + 4)},
        {static_cast<int16_t>(c.profileX - 4), 45, static_cast<int16_t>(c.profileX + 4), 54},
        {0, static_cast<int16_t>(c.planY - 4), 9, static_cast<int16_t>(c.planY + 4)},
    };
    // Entries 1 to 4 are front x, front y, profile x and plan y, in this order.
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(Text(t[static_cast<std::size_t>(k)]), Text(expected[k - 1]))
          << "arrangement " << c.arrangement << ", taquet " << k;
    EXPECT_EQ(Text(t[0]), Text(Rect{700, 700, 700, 700})) << "region 0 belongs to the box";
    EXPECT_EQ(Text(t[39]), Text(Rect{})) << "cleared";
    EXPECT_EQ(Text(t[40]), Text(Rect{}));
  }
}

TEST(Regions, FixedRegions) {
  Screen s;
  SetRegions(s.ui, 1);
  const RegionTable& t = s.ui.work.regions;
  struct Case {
    int k;
    Rect r;
  };
  // Region numbers do not follow the screen from left to right: 13 lies at x 611 and 16 at 586.
  // The button regions end at x + 24, so 10 stops at 454 and 11 starts at 455 with no column in
  // common. Of 18 to 33 four are sampled: 18 and 21 in one row, 22 at the start of the next, and
  // 33 at y 426.
  const Case cases[] = {
      {5, {16, 69, 206, 259}},    {6, {220, 69, 410, 259}},   {7, {16, 273, 206, 463}},
      {8, {220, 273, 410, 463}},  {9, {432, 64, 634, 253}},   {10, {430, 18, 454, 43}},
      {11, {455, 18, 479, 43}},   {12, {561, 18, 585, 43}},   {13, {611, 18, 635, 43}},
      {14, {505, 18, 529, 43}},   {15, {530, 18, 554, 43}},   {16, {586, 18, 610, 43}},
      {17, {480, 18, 504, 43}},   {18, {432, 264, 478, 312}}, {21, {588, 264, 634, 312}},
      {22, {432, 318, 478, 366}}, {33, {588, 426, 634, 474}}, {34, {1, 1, 25, 17}},
      {35, {5, 24, 65, 37}},      {36, {66, 24, 141, 37}},    {37, {142, 24, 202, 37}},
      {38, {480, 51, 586, 63}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(t[static_cast<std::size_t>(c.k)]), Text(c.r)) << "region " << c.k;
  // Both ends are inside.
  EXPECT_TRUE(t[9].Contains(432, 64));
  EXPECT_TRUE(t[9].Contains(634, 253));
  EXPECT_FALSE(t[9].Contains(635, 253));
  // Some region other than 0, so that the reset can be seen.
  s.ui.toolkit.trackedRegion = 12;
  ForceRegionRefresh(s.ui);
  EXPECT_EQ(s.ui.toolkit.trackedRegion, 0);
}

}  // namespace
}  // namespace zr
