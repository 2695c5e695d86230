// The six aspects of the perspective window, the screen lines of segments and arc chords, and the
// counting of openings; the shipped perspective sets stay inside the window's drawing area.
#include "exercise/help_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exercise/exercise_file.h"
#include "exercise/isometric_sets.h"
#include "test_support.h"

namespace zr {

// Readable failure messages: the two ends of a line.
inline void PrintTo(const PerspectiveLine& l, std::ostream* os) {
  *os << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ")";
}

namespace {

PerspectiveSet SetOf(std::initializer_list<PerspectiveItem> items) {
  PerspectiveSet set;
  int k = 1;
  for (const PerspectiveItem& it : items) set.item(k++) = it;
  return set;
}

// Walks an arc to its end, at most `bound` chords: a walk that does not end gives bound + 1.
std::vector<PerspectiveLine> Chords(const PerspectiveSet& set, int k, int bound = 20000) {
  std::vector<PerspectiveLine> chords;
  ArcWalk walk = StartArcWalk(set, k);
  PerspectiveLine chord;
  while (static_cast<int>(chords.size()) <= bound && NextArcChord(walk, chord))
    chords.push_back(chord);
  return chords;
}

TEST(PerspectiveAspects, SixAspectsAlternateTheSetsAndTurnTheOneShown) {
  // Set 1 a segment, set 2 an arc; values turned by hand, 120 degrees at a time.
  PerspectiveSets sets = {SetOf({{{10, 0, 11, 40}}}),
                          SetOf({{{0, 40, 20, -10}}, {{99, 30, 120, 3}}})};
  struct Row {
    int viewBefore, set, colour;
    PerspectiveItem segmentAfter, centreAfter, arcAfter;
  };
  const Row rows[] = {
      {1, 2, 1, {{10, 0, 11, 40}}, {{0, 40, -1, 22}}, {{99, -150, -60, 2}}},
      {2, 1, 2, {{-5, 9, -40, -10}}, {{0, 40, -1, 22}}, {{99, -150, -60, 2}}},
      {3, 2, 3, {{-5, 9, -40, -10}}, {{0, 40, -19, -12}}, {{99, 30, 120, 1}}},
      {4, 1, 4, {{-5, -9, 29, -30}}, {{0, 40, -19, -12}}, {{99, 30, 120, 1}}},
      {5, 2, 5, {{-5, -9, 29, -30}}, {{0, 40, 20, -10}}, {{99, 30, 120, 3}}},
      {6, 1, 6, {{10, 0, 11, 40}}, {{0, 40, 20, -10}}, {{99, 30, 120, 3}}},
  };
  uint8_t view = kFirstPerspectiveView;
  for (int round = 0; round < 2; ++round) {
    for (const Row& r : rows) {
      SCOPED_TRACE("round " + std::to_string(round) + ", aspect " + std::to_string(r.viewBefore));
      ASSERT_EQ(view, r.viewBefore);
      EXPECT_EQ(AspectOf(view).set, r.set);
      EXPECT_EQ(AspectOf(view).colour, r.colour);
      FinishPerspectiveAspect(sets, view);
      EXPECT_EQ(sets[0].item(1), r.segmentAfter);
      EXPECT_EQ(sets[1].item(1), r.centreAfter);
      EXPECT_EQ(sets[1].item(2), r.arcAfter);
    }
  }
  EXPECT_EQ(view, 1);
}

TEST(PerspectiveSegments, EndsOnePixelApartInXAreDrawnVertical) {
  struct Case {
    PerspectiveItem item;
    PerspectiveLine line;
  };
  const Case cases[] = {
      {{{10, 0, 11, 40}}, {330, 240, 330, 280}},  // f1 = f3 - 1
      {{{11, 0, 10, 40}}, {331, 240, 331, 280}},  // f1 = f3 + 1
      {{{10, 0, 12, 40}}, {330, 240, 332, 280}},  // two apart: as it stands
      {{{-130, -110, 128, 128}}, {190, 130, 448, 368}},
  };
  for (const Case& c : cases) EXPECT_EQ(SegmentLine(c.item), c.line);
}

TEST(PerspectiveArcs, StepOfEveryRadius) {
  const std::pair<int, int> cases[] = {
      {-32768, 0}, {-1, 0},  {0, 0},   {1, 30},  {3, 30}, {4, 30}, {8, 30}, {9, 20},   {20, 20},
      {21, 15},    {30, 15}, {31, 10}, {50, 10}, {51, 8}, {90, 8}, {91, 8}, {32767, 8}};
  for (auto [radius, step] : cases) EXPECT_EQ(ArcStep(radius), step) << "radius " << radius;
}

TEST(PerspectiveArcs, EveryRadiusEndsItsWalk) {
  // A radius without a step would never reach the end angle; the walk is bounded here so that
  // such a fault fails instead of hanging.
  struct Case {
    int radius, start, end;
    int chords;
  };
  const Case cases[] = {
      {-3, 0, 360, 0},  {0, 0, 360, 0},    {2, 0, 360, 12},
      {40, 0, 360, 36}, {120, 0, 360, 45}, {40, 0, 25, 3},
      {40, 90, 90, 0},  {40, 270, 90, 0},  {100, -32768, 32767, 8192},
  };
  for (const Case& c : cases) {
    const PerspectiveSet set =
        SetOf({{{0, static_cast<int16_t>(c.radius), 0, 0}},
               {{99, static_cast<int16_t>(c.start), static_cast<int16_t>(c.end), 1}}});
    EXPECT_EQ(static_cast<int>(Chords(set, 2).size()), c.chords)
        << "radius " << c.radius << ", " << c.start << ".." << c.end;
  }
}

TEST(PerspectiveArcs, ChordsOfTheIsometricEllipseInItsPlane) {
  // Radius 40 about (20, -10), from 0 to 25 degrees: chords of 10 degrees, the last ending at 30.
  PerspectiveSet set = SetOf({{{7, 40, 20, -10}}, {{99, 0, 25, 1}}});
  const std::vector<PerspectiveLine> plane1 = {
      {380, 230, 379, 234}, {379, 234, 378, 238}, {378, 238, 375, 242}};
  EXPECT_EQ(Chords(set, 2), plane1);
  // In plane 2 the point at 0 degrees, (40, 0) from the centre, turns by 60 degrees to (20, 35);
  // in plane 3 by 120 degrees to (-20, 35).
  set.item(2).f(4) = 2;
  EXPECT_EQ(Chords(set, 2).front().x1, 360);
  EXPECT_EQ(Chords(set, 2).front().y1, 265);
  set.item(2).f(4) = 3;
  EXPECT_EQ(Chords(set, 2).front().x1, 320);
  EXPECT_EQ(Chords(set, 2).front().y1, 265);
  // The ellipse is flattened: at 90 degrees it reaches 0.58 R below the centre, not R.
  set.item(2) = {{99, 80, 90, 1}};
  EXPECT_EQ(Chords(set, 2).back().y2, 230 + 23);
}

TEST(PerspectiveArcs, AnArcItemWithoutCentreItemHasNoChord) {
  const PerspectiveSet set = SetOf({{{99, 0, 360, 1}}, {{10, 0, 11, 40}}});
  EXPECT_TRUE(Chords(set, 1).empty());
}

TEST(PerspectiveCounters, OneCountPerExercise) {
  PerspectiveCounters c;
  CountPerspectiveOpening(c);
  CountPerspectiveOpening(c);
  EXPECT_TRUE(c.perspectiveOpened);
  EXPECT_EQ(c.perspectiveCalls, 1);
  c.perspectiveOpened = false;  // the next exercise
  CountPerspectiveOpening(c);
  EXPECT_EQ(c.perspectiveCalls, 2);
}

// The drawing is clipped to the window's drawing area; shipped sets must not need the clip, in
// any of the six aspects.
TEST(PerspectiveShippedSets, EveryAspectStaysInsideTheDrawingArea) {
  constexpr int kLeft = 189, kTop = 129, kRight = 449, kBottom = 369;  // the 300 × 300 window's
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZR_DATA)) {
    if (entry.path().extension() != ".PLV") continue;
    ++files;
    const std::string name = entry.path().filename().string();
    PerspectiveSets sets;
    ParsePerspectiveSections(test::FileText(entry.path()), sets);
    EXPECT_GT(PerspectiveItemCount(sets[0]), 0) << name;
    EXPECT_GT(PerspectiveItemCount(sets[1]), 0) << name;
    uint8_t view = kFirstPerspectiveView;
    for (int aspect = 1; aspect <= kPerspectiveAspects; ++aspect) {
      const PerspectiveSet& set = sets[static_cast<std::size_t>(AspectOf(view).set - 1)];
      std::vector<PerspectiveLine> lines;
      for (int k = PerspectiveItemCount(set); k >= 1; --k) {
        if (set.item(k).f(1) == kArcItemMark) {
          const std::vector<PerspectiveLine> chords = Chords(set, k);
          EXPECT_FALSE(chords.empty()) << name << " arc item " << k;
          lines.insert(lines.end(), chords.begin(), chords.end());
          --k;
        } else {
          lines.push_back(SegmentLine(set.item(k)));
        }
      }
      for (const PerspectiveLine& l : lines) {
        const bool inside = std::min(l.x1, l.x2) > kLeft && std::max(l.x1, l.x2) < kRight &&
                            std::min(l.y1, l.y2) > kTop && std::max(l.y1, l.y2) < kBottom;
        EXPECT_TRUE(inside) << name << " aspect " << aspect << ": " << testing::PrintToString(l);
      }
      FinishPerspectiveAspect(sets, view);
    }
  }
  EXPECT_GE(files, 60) << "every series ships at least twenty exercises";
}

}  // namespace
}  // namespace zr
