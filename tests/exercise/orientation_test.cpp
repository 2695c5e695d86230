// Orientation table and codes, the turn of a view read from its section, and loading an exercise.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exercise/canonical_order.h"
#include "exercise/exercise_file.h"
#include "exercise/exercise_loader.h"
#include "exercise/orientations.h"
#include "test_support.h"

namespace zr {
namespace {

using test::ExerciseFixtures;
using test::FileText;
using test::Stroke;

TEST(OrientationCode, PairsOfTheRowForFrontSideAndTopOrBottom) {
  struct Case {
    int row, arrangement;
    const char* code;
  } cases[] = {
      {0, 1, "F1G1O1"}, {0, 2, "F1D1O1"}, {0, 3, "F1G1U1"},  {0, 4, "F1D1U1"},
      {5, 4, "O2F2G1"}, {5, 1, "O2A4D3"}, {23, 1, "G4U3A4"}, {23, 4, "G4O1F4"},
  };
  // The front pair comes first, then a side, then above or below. Arrangements 1 and 3 take the
  // left pair, 2 and 4 the right one; 1 and 2 take the pair above, 3 and 4 the one below. Row 0
  // thus gives G1 or D1 second and O1 or U1 third.
  for (const Case& c : cases)
    EXPECT_EQ(OrientationCode(c.row, c.arrangement), c.code) << c.row << "/" << c.arrangement;
}

TEST(OrientationTable, EveryRowShowsSixFacesWithOppositesOpposite) {
  // The letters pair up as F/A, O/U and G/D; D falls to the default branch.
  auto opposite = [](char c) {
    switch (c) {
      case 'F':
        return 'A';
      case 'A':
        return 'F';
      case 'O':
        return 'U';
      case 'U':
        return 'O';
      case 'G':
        return 'D';
      default:
        return 'G';
    }
  };
  std::set<std::string> rows;
  for (int r = 0; r < 24; ++r) {
    std::string_view t = kOrientationTable[static_cast<std::size_t>(r)];
    ASSERT_EQ(t.size(), 12u);
    std::set<char> letters;
    for (int p = 0; p < 6; ++p) {
      // Letters stand at even positions and their turn digits 1..4 right behind them, so pair p is
      // at 2p and 2p + 1.
      letters.insert(t[2 * p]);
      EXPECT_GE(t[2 * p + 1], '1');
      EXPECT_LE(t[2 * p + 1], '4');
    }
    EXPECT_EQ(letters.size(), 6u) << t;
    EXPECT_EQ(t[10], opposite(t[0])) << t;  // front and rear
    EXPECT_EQ(t[6], opposite(t[2])) << t;   // above and below
    EXPECT_EQ(t[8], opposite(t[4])) << t;   // left and right
    // Rows 4k..4k+3 put the same section in front, turned once more each time.
    EXPECT_EQ(t[0], kOrientationTable[static_cast<std::size_t>(r / 4 * 4)][0]) << t;
    // Row 6, for example, is the third row of its block of four, so its front digit is 3.
    EXPECT_EQ(t[1], '1' + r % 4) << t;
    rows.insert(std::string(t));
  }
  // Six possible front sections times four turns give 24 rows, none of them repeated.
  EXPECT_EQ(rows.size(), 24u);
}

TEST(ChooseOrientation, DrawsArrangementThenOrientationUnlessGiven) {
  auto ex = test::NewExercise();
  Random rnd(11);
  // A copy of the generator yields the same numbers as the original, so the test can repeat the
  // draws. The order counts: the arrangement is drawn first, then the orientation.
  Random copy = rnd;
  ChooseOrientation(*ex, OrientationChoice::kAtRandom, rnd);
  int arrangement = copy.Next(4) + 1;
  int index = copy.Next(24);
  EXPECT_EQ(ex->arrangement, arrangement);
  EXPECT_EQ(ex->orientationIndex, index);
  EXPECT_EQ(ex->orientationCode, OrientationCode(index, arrangement));

  // With kAsGiven both values are inputs, and only the code is derived from them: row 5 with
  // arrangement 4.
  ex->orientationIndex = 5;
  ex->arrangement = 4;
  ChooseOrientation(*ex, OrientationChoice::kAsGiven, rnd);
  EXPECT_EQ(ex->orientationCode, "O2F2G1");

  std::set<int> seen;
  for (int k = 0; k < 3000; ++k) {
    ChooseOrientation(*ex, OrientationChoice::kAtRandom, rnd);
    // Arrangements stay within 1..4, so index * 10 + arrangement is different for each of the 24 *
    // 4 = 96 pairs.
    seen.insert(ex->orientationIndex * 10 + ex->arrangement);
  }
  EXPECT_EQ(seen.size(), 96u) << "every orientation and arrangement can come";
}

TEST(TurnSectionView, PointsAndAnglesByDigit) {
  struct Case {
    Entity in;
    int digit;
    Entity out;
  } cases[] = {
      {Stroke({252, 3, 7, 20, 10, 0, 1, 2}), 1, Stroke({252, 3, 7, 20, 10, 0, 1, 2})},
      {Stroke({252, 3, 7, 20, 10, 0, 1, 2}), 2, Stroke({252, -7, 3, -10, 20, 0, -2, 1})},
      {Stroke({252, 3, 7, 20, 10, 0, 1, 2}), 3, Stroke({252, -3, -7, -20, -10, 0, -1, -2})},
      {Stroke({252, 3, 7, 20, 10, 0, 1, 2}), 4, Stroke({252, 7, -3, 10, -20, 0, 2, -1})},
      // circles: centre and reference point only
      {Stroke({248, 3, 7, 5, 9, 9, 1, 2}), 2, Stroke({248, -7, 3, 5, 9, 9, -2, 1})},
      // arcs: every angle of 0..360 ends in 1..360, 0 becoming 360 even unturned
      {Stroke({244, 0, 0, 5, 270, 360}), 2, Stroke({244, 0, 0, 5, 360, 90})},
      {Stroke({244, 0, 0, 5, 0, 90}), 1, Stroke({244, 0, 0, 5, 360, 90})},
      {Stroke({244, 0, 0, 5, 0, 90}), 3, Stroke({244, 0, 0, 5, 180, 270})},
      {Stroke({241, 0, 0, 5, 300, 45}), 4, Stroke({241, 0, 0, 5, 210, 315})},
  };
  // Digit 2 maps (x, y) to (-y, x), digit 3 to (-x, -y) and digit 4 to (y, -x); the reference
  // point moves along. Arc angles grow by 90 for each step above 1 and wrap into 1..360: with
  // digit 4, 300 + 270 = 570 becomes 210, and 45 + 270 = 315 stays.
  for (const Case& c : cases) {
    View view;
    view.slot(9) = c.in;
    TurnSectionView(view, c.digit);
    EXPECT_EQ(view.slot(9), c.out) << test::WordsText(c.in) << " digit " << c.digit;
  }
}

TEST(LoadExercise, SegmentTurnedByDigitTwoEndsInCanonicalForm) {
  auto ex = test::NewExercise();
  ex->orientationIndex = 1;  // "F2D2O2G2U2A4": the front section turned a quarter turn
  ex->arrangement = 1;
  Random rnd(1);
  LoadExerciseText(*ex, "F 252   0  10  20  10   0   0  10   1   1", OrientationChoice::kAsGiven,
                   rnd);
  // Arrangement 1 takes pairs 1, 3 and 2 of the row: F2, O2, D2.
  EXPECT_EQ(ex->orientationCode, "F2O2D2");
  // (0, 10)-(20, 10) turns to (-10, 0)-(-10, 20), then runs from the upper end down.
  EXPECT_EQ(ex->solution.view(1).slot(1), Stroke({252, -10, 20, -10, 0, 0, -10, 0, 1, 1}));
  EXPECT_EQ(ex->solution.view(1).slot(2), Entity{}) << "turned empty slots are cleared again";
}

TEST(LoadExercise, EveryOrientationGivesSortedViewsOfTheRightSections) {
  std::string text = FileText(ExerciseFixtures() / "FBLOC.PLV");
  auto ex = test::NewExercise();
  Random rnd(1);
  for (int index = 0; index < 24; ++index) {
    for (int arrangement = 1; arrangement <= 4; ++arrangement) {
      ex->orientationIndex = static_cast<uint8_t>(index);
      ex->arrangement = static_cast<uint8_t>(arrangement);
      // One exercise serves all 96 loads, so strokes left over from the load before would show up
      // as a difference below.
      LoadExerciseText(*ex, text, OrientationChoice::kAsGiven, rnd);
      // Right after loading nothing has been taken out yet, so the pupil's drawing is a full copy
      // of the solution.
      EXPECT_EQ(ex->pupilDrawing, ex->solution);
      for (int v = 1; v <= 3; ++v) {
        // The view is its section turned by its digit, in canonical form and order.
        View expected;
        // View v has its section letter at 2v - 2 and its digit at 2v - 1; view 2 reads characters
        // 2 and 3.
        ParseViewSection(text, ex->orientationCode[2 * v - 2], expected);
        // The turn has to come before the other two steps, because it can reverse which end of a
        // segment comes first and change the order of the strokes.
        TurnSectionView(expected, ex->orientationCode[2 * v - 1] - '0');
        NormaliseLineEnds(expected);
        SortView(expected);
        const View& view = ex->solution.view(v);
        ASSERT_EQ(view, expected) << ex->orientationCode << " view " << v;
        for (const Entity& e : view.slots) {
          // Empty slots and strokes other than arcs hold no angles, so the range 1..360 applies to
          // neither.
          if (!IsArcKind(e.kind()) || e.empty()) continue;
          EXPECT_GE(e.startAngle(), 1);
          EXPECT_LE(e.startAngle(), 360);
          EXPECT_GE(e.endAngle(), 1);
          EXPECT_LE(e.endAngle(), 360);
        }
      }
    }
  }
}

TEST(LoadExercise, ReadsThePerspectiveSetsWithSetTwoTurned) {
  auto ex = test::NewExercise();
  Random rnd(2);
  ASSERT_TRUE(
      LoadExercise(*ex, ExerciseFixtures() / "FBLOC.PLV", OrientationChoice::kAtRandom, rnd).ok());
  std::array<PerspectiveSet, 2> sets;
  ParsePerspectiveSections(FileText(ExerciseFixtures() / "FBLOC.PLV"), sets);
  EXPECT_EQ(ex->perspectiveData, sets);
  // Rules out that the comparison above passed with both sides empty.
  EXPECT_NE(ex->perspectiveSet(1), PerspectiveSet{});
}

TEST(LoadExercise, FileThatCannotBeOpenedLeavesTheDrawingsAlone) {
  auto ex = test::NewExercise();
  // A lone stroke serves as a marker: if the failed load cleared or replaced the drawings, its
  // kind would no longer be 252.
  ex->solution.view(2).slot(1).kind() = 252;
  Random rnd(2);
  DataFileStatus status =
      LoadExercise(*ex, ExerciseFixtures() / "FABSENT.PLV", OrientationChoice::kAtRandom, rnd);
  // DOS error 2 means file not found.
  EXPECT_EQ(status.dosError, 2);
  EXPECT_EQ(ex->solution.view(2).slot(1).kind(), 252);
}

}  // namespace
}  // namespace zr
