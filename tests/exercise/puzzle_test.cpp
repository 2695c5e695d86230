// Puzzle preparation: the groups taken at each level, decoys, turns, single strokes, the shuffle,
// and the limits of the proposed list.
#include "exercise/puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "exercise/canonical_order.h"
#include "exercise/decoy_file.h"
#include "exercise/exercise_loader.h"
#include "exercise/proposed_list.h"
#include "test_support.h"

namespace zr {
namespace {

using test::Stroke;

// Three views, each with groups 1..7 (group g has 1 + g % 3 strokes of form g) and two strokes of
// group 0; no two strokes of a view alike.
std::unique_ptr<Exercise> SevenGroupExercise() {
  auto ex = test::NewExercise();
  for (int v = 1; v <= 3; ++v) {
    View& view = ex->solution.view(v);
    int j = 1;
    for (int g = 1; g <= 7; ++g) {
      // Groups 1 to 7 get 2, 3, 1, 2, 3, 1 and 2 strokes, 14 in each view; the tests below rely on
      // that total.
      for (int k = 0; k <= g % 3; ++k) {
        // Groups stand 15 apart and their strokes are 10 long, so they do not overlap; adding v
        // makes the same group lie differently in each view.
        int x = -60 + 15 * g + v, y = -40 + 20 * k;
        view.slot(j++) = Stroke({252, x, y, x + 10, y, 0, x, -40, g, g});
      }
    }
    // The two strokes of group 0 are a contour and an axis; group 0 is not offered to the pupil,
    // so they remain in the drawing.
    view.slot(j++) = Stroke({252, -90, 80, 90, 80, 0, 0, 0, 0, 1});
    view.slot(j++) = Stroke({249, -90, 70, 90, 70, 0, 0, 0, 0, 14});
    // Puts the views into the state that loading an exercise leaves them in: line ends normalised
    // first, then strokes sorted.
    NormaliseLineEnds(view);
    SortView(view);
  }
  ex->pupilDrawing = ex->solution;
  return ex;
}

// Group numbers present in the proposed list below the decoys, each with its row count.
std::map<int, int> ProposedGroups(const Exercise& ex) {
  // Leaves out empty rows, whose group is 0, and decoys, whose groups start at kFirstDecoyGroup.
  std::map<int, int> groups;
  for (const ProposedEntity& row : ex.proposedEntities.rows)
    if (row.group() != 0 && row.group() < kFirstDecoyGroup) ++groups[row.group()];
  return groups;
}

// The test for an empty slot matters when group 0 is asked for: empty slots have group 0 too and
// would otherwise match in any view with room left.
bool ViewHolds(const View& view, int group) {
  return std::any_of(view.slots.begin(), view.slots.end(),
                     [group](const Entity& e) { return !e.empty() && e.group() == group; });
}

TEST(PreparePuzzle, GroupsTakenAtEachLevel) {
  struct Case {
    int level, least, most;
  } cases[] = {
      {1, 2, 4},  // s div 4 + random(s div 2) + 1 with s = 7
      {3, 2, 4}, {4, 4, 6}, {2, 7, 7}, {5, 7, 7},
  };
  // For s = 7 the formula gives 1 + random(3) + 1, so 2 to 4. Level 4 takes 4 to 6 of the seven
  // groups, and levels 2 and 5 take all seven.
  for (const Case& c : cases) {
    std::set<int> counts;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      auto ex = SevenGroupExercise();
      Random rnd(seed);
      PuzzleReport report = PreparePuzzle(*ex, c.level, rnd);
      ASSERT_EQ(report.groupsCounted, 7);
      ASSERT_GE(report.groupsWanted, c.least) << "level " << c.level;
      ASSERT_LE(report.groupsWanted, c.most) << "level " << c.level;
      ASSERT_EQ(report.groupsTaken, report.groupsWanted);
      // The highest group numbers go first, each whole.
      std::map<int, int> groups = ProposedGroups(*ex);
      ASSERT_EQ(static_cast<int>(groups.size()), report.groupsTaken);
      // Walking the map backwards must give 7, 6, 5 and so on without a gap; a count of 3 means
      // groups 7, 6 and 5. The row count shows that no group was split.
      int expectedGroup = 7;
      for (auto it = groups.rbegin(); it != groups.rend(); ++it, --expectedGroup) {
        ASSERT_EQ(it->first, expectedGroup);
        ASSERT_EQ(it->second, 1 + it->first % 3);
      }
      counts.insert(report.groupsWanted);
    }
    // A range of 2 to 4 needs 4 - 2 + 1 = 3 different counts over the 60 seeds, so neither end may
    // be out of reach.
    EXPECT_EQ(static_cast<int>(counts.size()), c.most - c.least + 1)
        << "level " << c.level << ": every count of the range comes";
  }
}

TEST(PreparePuzzle, GroupsTakenAtLevelsSixAndSevenFromTheSingleStrokes) {
  std::set<int> seven;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    for (int level : {6, 7}) {
      auto ex = SevenGroupExercise();
      Random rnd(seed);
      PuzzleReport report = PreparePuzzle(*ex, level, rnd);
      // At these levels the count is made after the strokes have become groups of their own, so it
      // exceeds the seven groups set up above.
      int s = report.groupsCounted;
      if (level == 6) {
        // one view: its strokes but the axis, each its own group
        ASSERT_EQ(s, 14);
        ASSERT_EQ(report.groupsWanted, s);
      } else {
        ASSERT_EQ(report.viewPickPattern, 7);
        // The wanted number is a quarter of s plus a draw from 1 to three times that quarter, with
        // whole-number division: for s = 42 that would be 11 to 40.
        ASSERT_GE(report.groupsWanted, s / 4 + 1);
        ASSERT_LE(report.groupsWanted, s / 4 + 3 * (s / 4));
        seven.insert(report.groupsWanted);
      }
      ASSERT_EQ(report.groupsTaken, report.groupsWanted);
      // Neither level adds decoys, so the cards in the list are exactly the groups taken.
      ASSERT_EQ(ex->groupCount, report.groupsTaken);
    }
  }
  EXPECT_GT(seven.size(), 5u);
}

TEST(PreparePuzzle, LevelOneTakesFromTheFrontViewOnly) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    auto ex = SevenGroupExercise();
    Random rnd(seed);
    PreparePuzzle(*ex, 1, rnd);
    EXPECT_EQ(ex->pupilDrawing.view(2), ex->solution.view(2));
    EXPECT_EQ(ex->pupilDrawing.view(3), ex->solution.view(3));
    // Comparing stroke counts is enough here, since which groups leave the view is checked in the
    // test of the levels.
    EXPECT_LT(test::StrokeCount(ex->pupilDrawing.view(1)), test::StrokeCount(ex->solution.view(1)));
  }
}

TEST(PreparePuzzle, LevelTwoEmptiesOneViewButItsGroupZero) {
  std::set<int> patterns;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    auto ex = SevenGroupExercise();
    Random rnd(seed);
    PuzzleReport report = PreparePuzzle(*ex, 2, rnd);
    patterns.insert(report.viewPickPattern);
    // The pattern is a set of bits, 1 for view 1, 2 for view 2 and 4 for view 3; level 2 picks a
    // single view, so just one bit is set.
    int emptied = report.viewPickPattern == 1 ? 1 : report.viewPickPattern == 2 ? 2 : 3;
    for (int v = 1; v <= 3; ++v) {
      const View& view = ex->pupilDrawing.view(v);
      if (v == emptied) {
        // What stays is the contour and the axis. The loop that follows covers the emptied slots
        // as well, which must have group 0 again.
        EXPECT_EQ(test::StrokeCount(view), 2);
        for (const Entity& e : view.slots) EXPECT_EQ(e.group(), 0);
      } else {
        EXPECT_EQ(view, ex->solution.view(v));
      }
    }
  }
  EXPECT_EQ(patterns, (std::set<int>{1, 2, 4}));
}

TEST(PreparePuzzle, GroupInTwoPickedViewsIsTakenFromOneOnly) {
  int multiView = 0;
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    auto ex = SevenGroupExercise();
    Random rnd(seed);
    PuzzleReport report = PreparePuzzle(*ex, 4, rnd);
    // These four patterns have more than one bit set. With a single view picked, the question of
    // which view loses the group does not come up.
    if (report.viewPickPattern != 3 && report.viewPickPattern != 5 && report.viewPickPattern != 6 &&
        report.viewPickPattern != 7)
      continue;
    ++multiView;
    for (auto [group, rows] : ProposedGroups(*ex)) {
      int lost = 0;
      // Before the preparation each of the three views holds every group from 1 to 7, so a view
      // without the group must have lost it.
      for (int v = 1; v <= 3; ++v) lost += ViewHolds(ex->pupilDrawing.view(v), group) ? 0 : 1;
      EXPECT_EQ(lost, 1) << "group " << group << " seed " << seed;
    }
  }
  // Guards against the seeds giving so few patterns of several views that the check above hardly
  // ran.
  EXPECT_GT(multiView, 10);
}

TEST(PreparePuzzle, SingleStrokesAtLevelsSixAndSeven) {
  for (int level : {6, 7}) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      auto ex = SevenGroupExercise();
      Random rnd(seed);
      PreparePuzzle(*ex, level, rnd);
      for (const ProposedEntity& row : ex->proposedEntities.rows) {
        if (row.empty()) continue;
        EXPECT_NE(row.kind(), kLineAxis) << "axes are never proposed";
        // A single stroke no longer belongs to a form, so the form it had in the exercise gives
        // way to kBlankForm.
        EXPECT_EQ(row.form(), kBlankForm);
      }
      for (const std::pair<const int, int>& g : ProposedGroups(*ex)) EXPECT_EQ(g.second, 1);
      for (const View& view : ex->solution.views) {
        for (const Entity& e : view.slots) {
          if (e.empty()) continue;
          // The contour can be told by y = 80 because no grouped stroke lies above y = 0. Group 0
          // and never being proposed must go together in both directions.
          EXPECT_EQ(e.form(), kBlankForm);
          // Axes lose their group; the contour at y = 80 had none.
          bool neverProposed = e.kind() == kLineAxis || e.y() == 80;
          EXPECT_EQ(e.group() == 0, neverProposed) << test::WordsText(e);
        }
      }
      // The axis stays in every view of the pupil's drawing.
      for (const View& view : ex->pupilDrawing.views) EXPECT_TRUE(ViewHolds(view, 0));
    }
  }
}

TEST(SimplifyStrokes, EachStrokeItsOwnGroupWithItsFirstPointAsReference) {
  auto ex = test::NewExercise();
  View& front = ex->solution.view(1);
  // Runs from x = 30 to x = -10, against the canonical direction, which makes it visible where the
  // ends are put in order and where not.
  front.slot(1) = Stroke({252, 30, 5, -10, 5, 0, 0, 0, 3, 13});  // reversed: canonical after
  front.slot(2) = Stroke({241, 0, 0, 5, 0, 90, 0, 0, 3, 20});    // axis arc: never proposed
  front.slot(3) = Stroke({248, 7, 8, 5, 0, 0, 0, 0, 0, 4});      // group 0 stays 0
  front.slot(4) = Stroke({244, 1, 2, 5, 0, 90, 0, 0, 4, 20});
  ex->pupilDrawing = ex->solution;
  SimplifyStrokes(*ex);
  // The reference point is the first point as the stroke was given, (30, 5). It stays there even
  // in the solution, where the ends are exchanged afterwards.
  EXPECT_EQ(ex->pupilDrawing.view(1).slot(1), Stroke({252, 30, 5, -10, 5, 0, 30, 5, 1, 52}));
  // An axis arc loses its old group 3 and gets no new reference point.
  EXPECT_EQ(ex->pupilDrawing.view(1).slot(2), Stroke({241, 0, 0, 5, 0, 90, 0, 0, 0, 52}));
  EXPECT_EQ(ex->pupilDrawing.view(1).slot(3), Stroke({248, 7, 8, 5, 0, 0, 7, 8, 0, 52}));
  // The new group is 4, equal to the slot number: the strokes in slots 2 and 3, which get group 0,
  // still use up their numbers.
  EXPECT_EQ(ex->pupilDrawing.view(1).slot(4), Stroke({244, 1, 2, 5, 0, 90, 1, 2, 4, 52}));
  // The solution is put back in canonical form and order; the pupil's copy is not.
  EXPECT_EQ(ex->solution.view(1).slot(1), Stroke({252, -10, 5, 30, 5, 0, 30, 5, 1, 52}));
  EXPECT_EQ(ex->pupilDrawing.view(2).slot(1).form(), kBlankForm) << "empty slots too";
}

// A front view of one form and a decoy table of one shape.
std::unique_ptr<Exercise> DecoyExercise(int form, std::initializer_list<DecoyRecord> shape) {
  auto ex = test::NewExercise();
  // The only stroke of the front view carries the form under test, so a decoy can be chosen for
  // this form and no other.
  ex->solution.view(1).slot(1) = Stroke({252, 0, 0, 10, 0, 0, 0, 0, 1, form});
  int i = 1;
  for (const DecoyRecord& r : shape) ex->decoyTable.record(i++) = r;
  return ex;
}

// Words 1 to 8 are laid out as in a stroke, up to the reference point. Word 9 is the number of the
// shape, 10 the form it imitates and 11 the scale limit; records with the same shape number belong
// together.
DecoyRecord Decoy(std::initializer_list<int> words) {
  DecoyRecord r;
  int n = 1;
  for (int w : words) r.word(n++) = static_cast<int16_t>(w);
  return r;
}

// (x, y) turned back to the position it had before q quarter turns.
std::pair<int, int> TurnedBack(int x, int y, int q) {
  // Adds the quarter turns still missing to a full circle: 3 for q = 1, none for q = 4. The pair
  // on the right is built before the assignment, so the old x and y are used for both values.
  for (int k = 0; k < (4 - q % 4) % 4; ++k) std::tie(x, y) = std::pair(-y, x);
  return {x, y};
}

TEST(MakeDecoy, ScaleLimitAbove100EnlargesByOneCommonFactor) {
  std::set<int> factors;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // The limit 103 means a factor from 1 to 103 - 100 = 3, drawn once and applied to position,
    // radius and reference point alike.
    auto ex = DecoyExercise(5, {Decoy({248, 2, 3, 4, 5, 0, 1, 1, 9, 5, 103})});
    Random rnd(seed);
    int line = 4;
    ASSERT_TRUE(MakeDecoy(*ex, line, 201, rnd));
    EXPECT_EQ(line, 5);
    const ProposedEntity& row = ex->proposedEntities.row(4);
    // The radius is not changed by a turn, so it gives away the factor: 4, 8 or 12 for 1, 2 or 3.
    int t = row.radius() / 4;
    ASSERT_TRUE(t >= 1 && t <= 3) << test::WordsText(row);
    ASSERT_EQ(row.radius(), 4 * t);
    EXPECT_EQ(row.y2(), 5 * t) << "word 5 of a circle follows y";
    EXPECT_EQ(row.group(), 201);
    EXPECT_EQ(row.form(), 5);
    bool matched = false;
    // The turn was drawn inside MakeDecoy and is not returned, so all four are tried. Centre and
    // reference point must fit the same one, which shows that they were turned together.
    for (int q = 1; q <= 4; ++q)
      matched |= TurnedBack(row.x(), row.y(), q) == std::pair(2 * t, 3 * t) &&
                 TurnedBack(row.refX(), row.refY(), q) == std::pair(t, t);
    EXPECT_TRUE(matched) << test::WordsText(row);
    factors.insert(t);
  }
  EXPECT_EQ(factors, (std::set<int>{1, 2, 3}));
}

TEST(MakeDecoy, ScaleLimitUpTo100DrawsThreeFactors) {
  std::set<std::pair<int, int>> seen;  // (x factor, radius factor) of a circle at (10, 0)
  for (uint64_t seed = 1; seed <= 80; ++seed) {
    // With the limit 3 the factors for x and for the radius are drawn separately, each from 1 to
    // 3. The radius is 1, so the scaled radius is the factor itself.
    auto ex = DecoyExercise(5, {Decoy({248, 10, 0, 1, 0, 0, 0, 0, 9, 5, 3})});
    Random rnd(seed);
    int line = 1;
    ASSERT_TRUE(MakeDecoy(*ex, line, 201, rnd));
    const ProposedEntity& row = ex->proposedEntities.row(1);
    // The centre lies on an axis before and after the turn, so the larger of the two distances is
    // 10 times the x factor whichever way it was turned.
    int sx = std::max(std::abs(row.x()), std::abs(row.y())) / 10;
    seen.insert({sx, row.radius()});
  }
  // Nine is 3 * 3; a factor shared by x and radius would give no more than three pairs.
  EXPECT_EQ(seen.size(), 9u) << "x and radius factors 1..3 drawn independently";
}

TEST(MakeDecoy, ScaleLimitOfZeroOrBelowCountsAsOne) {
  // A limit of 0 or -5 must not reach the draw as a range, nor shrink the shape to a point; the
  // distances 10 and 20 stay as they are.
  for (int limit : {0, -5, 1}) {
    auto ex = DecoyExercise(5, {Decoy({252, 10, 0, 20, 0, 0, 10, 0, 9, 5, limit})});
    Random rnd(3);
    int line = 1;
    ASSERT_TRUE(MakeDecoy(*ex, line, 201, rnd));
    const ProposedEntity& row = ex->proposedEntities.row(1);
    EXPECT_EQ(std::max(std::abs(row.x()), std::abs(row.y())), 10) << "limit " << limit;
    EXPECT_EQ(std::max(std::abs(row.x2()), std::abs(row.y2())), 20) << "limit " << limit;
  }
}

TEST(MakeDecoy, WholeShapeCopiedLastRecordFirst) {
  auto ex = DecoyExercise(
      13, {Decoy({252, 1, 0, 2, 0, 0, 0, 0, 3, 12, 1}), Decoy({252, 0, 0, 5, 0, 0, 0, 0, 4, 13, 1}),
           Decoy({251, 0, 0, 6, 0, 0, 0, 0, 4, 13, 1}), Decoy({250, 0, 0, 7, 0, 0, 0, 0, 4, 13, 1}),
           Decoy({252, 0, 0, 9, 0, 0, 0, 0, 5, 13, 1})});
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random rnd(seed);
    int line = 10;
    // The first record belongs to shape 3 and imitates form 12, so it must not turn up for a front
    // view of form 13.
    ASSERT_TRUE(MakeDecoy(*ex, line, 205, rnd));
    // Shape 4 (records 2..4) or shape 5 (record 5): both imitate form 13.
    std::vector<int> kinds;
    // line has moved to the first row behind the decoy, so rows 10 to line - 1 are what was
    // copied.
    for (int r = 10; r < line; ++r) kinds.push_back(ex->proposedEntities.row(r).kind());
    EXPECT_TRUE(kinds == (std::vector<int>{250, 251, 252}) || kinds == std::vector<int>{252})
        << "seed " << seed;
    // Each seed starts again at row 10 of an empty list.
    ex->proposedEntities = ProposedList{};
  }
}

TEST(MakeDecoy, NoDecoyWithoutAShapeForAFormOfTheFrontView) {
  struct Case {
    const char* why;
    std::unique_ptr<Exercise> ex;
  };
  std::vector<Case> cases;
  cases.push_back(
      {"front view without forms", DecoyExercise(0, {Decoy({252, 1, 0, 2, 0, 0, 0, 0, 3, 4, 1})})});
  // A shape for form 47 is there, but forms above 46 are not considered, so nothing is made.
  cases.push_back(
      {"only forms beyond 46", DecoyExercise(47, {Decoy({252, 1, 0, 2, 0, 0, 0, 0, 3, 47, 1})})});
  cases.push_back(
      {"no shape of the form", DecoyExercise(4, {Decoy({252, 1, 0, 2, 0, 0, 0, 0, 3, 30, 1})})});
  // The form matches, but shape number 0 marks a record that belongs to no shape.
  cases.push_back({"only a record of no shape",
                   DecoyExercise(4, {Decoy({252, 1, 0, 2, 0, 0, 0, 0, 0, 4, 1})})});
  cases.push_back({"empty table", DecoyExercise(4, {})});
  auto empty = test::NewExercise();
  // The record itself would do; with no stroke in the front view there is no form to imitate.
  empty->decoyTable.record(1) = Decoy({252, 1, 0, 2, 0, 0, 0, 0, 3, 4, 1});
  cases.push_back({"empty front view", std::move(empty)});
  for (Case& c : cases) {
    Random rnd(1);
    int line = 3;
    EXPECT_FALSE(MakeDecoy(*c.ex, line, 201, rnd)) << c.why;
    // A failed attempt must not move line, since the caller goes on filling the list from there.
    EXPECT_EQ(line, 3) << c.why;
    EXPECT_EQ(c.ex->proposedEntities, ProposedList{}) << c.why;
  }
}

TEST(MakeDecoy, DecoyThatWouldNotFitIsSkipped) {
  auto ex = DecoyExercise(
      4, {Decoy({252, 1, 0, 2, 0, 0, 0, 0, 3, 4, 1}), Decoy({252, 1, 5, 2, 5, 0, 0, 0, 3, 4, 1})});
  Random rnd(1);
  // The shape has two records and would need rows 150 and 151, but the list ends at 150. It is
  // left out whole, not cut short.
  int line = 150;
  EXPECT_FALSE(MakeDecoy(*ex, line, 201, rnd));
  EXPECT_EQ(line, 150);
  EXPECT_EQ(ex->proposedEntities, ProposedList{});
  line = 149;
  EXPECT_TRUE(MakeDecoy(*ex, line, 201, rnd));
  // Rows 149 and 150 are filled, and line then stands one past the end of the list; callers have
  // to expect that value.
  EXPECT_EQ(line, 151);
}

TEST(PreparePuzzle, DecoysAtLevelsThreeAndFiveImitateFrontViewForms) {
  DecoyTable table;
  ASSERT_TRUE(LoadDecoyTable(test::ExerciseFixtures() / "planovia.usi", table).ok());
  std::set<int> counts;
  for (int level : {3, 5}) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      auto ex = test::NewExercise();
      ex->decoyTable = table;
      Random rnd(seed);
      ASSERT_TRUE(LoadExercise(*ex, test::ExerciseFixtures() / "FBLOC.PLV",
                               OrientationChoice::kAtRandom, rnd)
                      .ok());
      std::set<int> frontForms;
      // The forms are collected before the preparation, from the solution's front view, which is
      // what decoys are drawn from.
      for (const Entity& e : ex->solution.view(1).slots) frontForms.insert(e.form());
      PuzzleReport report = PreparePuzzle(*ex, level, rnd);
      ASSERT_GE(report.decoysWanted, 2);
      ASSERT_LE(report.decoysWanted, 11);
      EXPECT_EQ(report.decoysMade, report.decoysWanted);
      counts.insert(report.decoysWanted);
      std::set<int> decoyGroups;
      for (const ProposedEntity& row : ex->proposedEntities.rows) {
        if (row.group() < kFirstDecoyGroup) continue;
        decoyGroups.insert(row.group());
        EXPECT_EQ(frontForms.count(row.form()), 1u) << "form " << row.form();
        EXPECT_NE(row.form(), 30) << "the tenon shape imitates no form of the part";
      }
      // Each decoy has a group number of its own, so the number of different groups equals the
      // number of decoys.
      EXPECT_EQ(static_cast<int>(decoyGroups.size()), report.decoysMade);
      if (!decoyGroups.empty()) {
        EXPECT_EQ(*decoyGroups.begin(), kFirstDecoyGroup);
      }
      // The next free number lies behind all the decoys wanted: with 4 wanted, it is
      // kFirstDecoyGroup + 4.
      EXPECT_EQ(ex->nextDecoyGroup, kFirstDecoyGroup + report.decoysWanted);
    }
  }
  EXPECT_GT(counts.size(), 5u);
}

TEST(PreparePuzzle, DecoyFileWithoutTheFormsOfThePartGivesNoDecoy) {
  DecoyTable table;
  ASSERT_TRUE(LoadDecoyTable(test::DecoyFixtures() / "DNOFORM.USI", table).ok());
  auto ex = test::NewExercise();
  ex->decoyTable = table;
  Random rnd(5);
  ASSERT_TRUE(
      LoadExercise(*ex, test::ExerciseFixtures() / "FBLOC.PLV", OrientationChoice::kAtRandom, rnd)
          .ok());
  PuzzleReport report = PreparePuzzle(*ex, 3, rnd);
  // The number wanted is drawn whether or not the table has a fitting shape; the lack of one shows
  // only in decoysMade.
  EXPECT_GE(report.decoysWanted, 2);
  EXPECT_EQ(report.decoysMade, 0);
  // Without decoys the pupil still gets cards, the groups taken from the drawing.
  EXPECT_GE(ex->groupCount, 1);
}

// Which levels hand the groups out turned and which make every stroke single, level by level.
TEST(PreparePuzzle, TurnsAndSingleStrokesOfEachLevel) {
  struct Case {
    int level;
    bool turned, single;
  } cases[] = {
      {1, false, false}, {2, false, false}, {3, false, false}, {4, true, false},
      {5, true, false},  {6, false, true},  {7, true, true},
  };
  for (const Case& c : cases) {
    auto ex = SevenGroupExercise();
    Random rnd(5);
    const PuzzleReport report = PreparePuzzle(*ex, c.level, rnd);
    // The turns reported are 0 throughout when a level does not turn its groups. At levels that
    // do, even a full circle shows up, as 4.
    const bool turned = std::any_of(report.quarterTurns.begin(), report.quarterTurns.end(),
                                    [](uint8_t q) { return q != 0; });
    EXPECT_EQ(turned, c.turned) << "level " << c.level;
    // The strokes set up above have forms 1 to 7 and 14, so kBlankForm in the first slot can only
    // come from making the strokes single.
    EXPECT_EQ(ex->solution.view(1).slot(1).form() == kBlankForm, c.single) << "level " << c.level;
  }
}

TEST(TurnGroupsAtRandom, OneDrawPerGroupNumberFrom255Down) {
  ProposedList list;
  list.row(1) = test::Row({252, 10, 0, 20, 0, 0, 10, 0, 7});
  list.row(2) = test::Row({252, 10, 5, 20, 5, 0, 10, 0, 7});
  list.row(3) = test::Row({248, 0, 10, 5, 0, 0, 0, 10, 255});
  Random rnd(8);
  Random copy = rnd;
  std::array<uint8_t, 256> turns = TurnGroupsAtRandom(list, rnd);
  // All 256 numbers get a draw, present in the list or not, so the amount of random numbers used
  // does not depend on the groups. Skipping absent groups would shift the draws of all later
  // steps.
  for (int g = 255; g >= 0; --g) EXPECT_EQ(turns[static_cast<std::size_t>(g)], copy.Next(4) + 1);
  ProposedEntity row1 = test::Row({252, 10, 0, 20, 0, 0, 10, 0, 7});
  // Both rows of group 7 get the same turn, because it is kept per group number and not per row.
  RotateQuarterTurns(row1, turns[7]);
  EXPECT_EQ(list.row(1), row1);
  ProposedEntity row3 = test::Row({248, 0, 10, 5, 0, 0, 0, 10, 255});
  RotateQuarterTurns(row3, turns[255]);
  EXPECT_EQ(list.row(3), row3);
}

TEST(ShuffleProposals, GroupsContiguousInRandomOrderEmptyRowsLast) {
  std::set<std::vector<int>> orders;
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    ProposedList list;
    int r = 1;
    for (int g = 1; g <= 9; ++g)
      for (int k = 0; k < g % 4 + 1; ++k) list.row(r++) = test::Row({252, g, k, 0, 0, 0, 0, 0, g});
    // The nine groups have 2, 3, 4, 1, 2, 3, 4, 1 and 2 rows, 22 in all.
    int filled = r - 1;
    ProposedList before = list;
    Random rnd(seed);
    ShuffleProposals(list, rnd);
    // Same rows, the filled ones first.
    std::multiset<std::array<int16_t, 12>> a, b;
    // A multiset ignores the order but keeps repeated rows, the many empty ones included, so a
    // lost or doubled row would be noticed.
    for (const ProposedEntity& e : before.rows) a.insert(e.words);
    for (const ProposedEntity& e : list.rows) b.insert(e.words);
    ASSERT_EQ(a, b);
    for (int i = 1; i <= kProposedRows; ++i) ASSERT_EQ(list.row(i).empty(), i > filled) << i;
    // Each group in one run.
    std::vector<int> order;
    for (int i = 1; i <= filled; ++i) {
      // A group is noted each time a new run begins. A group torn in two would be noted twice and
      // make the order longer than nine.
      if (i == 1 || list.row(i).group() != list.row(i - 1).group())
        order.push_back(list.row(i).group());
    }
    ASSERT_EQ(order.size(), 9u) << "seed " << seed;
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 40u) << "the groups come in a random order";
}

TEST(ShuffleProposals, FullListStaysGathered) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    ProposedList list;
    // Three rows for each of 50 groups fill all 150 rows, so there is no empty row behind the last
    // group to end it.
    for (int r = 1; r <= kProposedRows; ++r)
      list.row(r) = test::Row({252, r, 0, 0, 0, 0, 0, 0, (r - 1) / 3 + 1});
    Random rnd(seed);
    ShuffleProposals(list, rnd);
    EXPECT_EQ(CountGroups(list), 50) << "seed " << seed;
  }
}

TEST(CountGroups, CountsTheGroupsThemselvesEvenInAFullList) {
  ProposedList list;
  EXPECT_EQ(CountGroups(list), 0);
  // Only the group number is set and the kind stays 0: the count goes by the group.
  list.row(1).group() = 4;
  EXPECT_EQ(CountGroups(list), 1);
  for (int r = 1; r <= kProposedRows; ++r) list.row(r).group() = static_cast<int16_t>(r);
  EXPECT_EQ(CountGroups(list), 150);
  // The last row joins the group of its neighbour, so one group fewer remains.
  list.row(150).group() = 149;
  EXPECT_EQ(CountGroups(list), 149);
}

TEST(PreparePuzzle, FullProposedListOffersItsLastCardAndTakesNoDecoy) {
  DecoyTable table;
  ASSERT_TRUE(LoadDecoyTable(test::ExerciseFixtures() / "planovia.usi", table).ok());
  int full = 0;
  for (uint64_t seed = 1; seed <= 30 && full < 3; ++seed) {
    auto ex = test::NewExercise();
    ex->decoyTable = table;
    // A fixed orientation and arrangement put the same section in front for each seed; only the
    // preparation varies.
    ex->orientationIndex = 0;
    ex->arrangement = 1;
    Random rnd(seed);
    ASSERT_TRUE(
        LoadExercise(*ex, test::ExerciseFixtures() / "F150.PLV", OrientationChoice::kAsGiven, rnd)
            .ok());
    PuzzleReport report = PreparePuzzle(*ex, 5, rnd);
    if (report.viewPickPattern != 1) continue;  // front view only: its 75 groups fill the list
    ++full;
    // 75 groups fill 150 rows, so even the last card, ending in row 150, must be counted and the
    // list has no row left for a decoy.
    EXPECT_EQ(report.groupsTaken, 75);
    EXPECT_FALSE(ex->proposedEntities.row(150).empty());
    EXPECT_EQ(ex->groupCount, 75);
    EXPECT_GE(report.decoysWanted, 2);
    EXPECT_EQ(report.decoysMade, 0);
    EXPECT_EQ(test::StrokeCount(ex->pupilDrawing.view(1)), 0);
  }
  // The loop passes over seeds with other patterns, so at least one must have reached the checks.
  EXPECT_GT(full, 0);
}

TEST(PreparePuzzle, GroupThatWouldNotFitStaysInTheDrawing) {
  int tried = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    auto ex = test::NewExercise();
    for (int j = 1; j <= 100; ++j) {
      // Two groups of 100 strokes each, one per view: either fits into the 150 rows, both together
      // do not.
      ex->solution.view(1).slot(j) = Stroke({252, -100 + j, 1, -100 + j, 50, 0, 0, 0, 1, 1});
      ex->solution.view(2).slot(j) = Stroke({252, -100 + j, 2, -100 + j, 60, 0, 0, 0, 2, 1});
    }
    for (View& view : ex->solution.views) SortView(view);
    ex->pupilDrawing = ex->solution;
    Random rnd(seed);
    PuzzleReport report = PreparePuzzle(*ex, 4, rnd);
    // Patterns 3 and 7 are those with both view 1 and view 2 picked, where the two large groups
    // compete for the list.
    if (report.viewPickPattern != 3 && report.viewPickPattern != 7) continue;
    ++tried;
    // Two groups wanted; group 2 goes first and fills 100 rows, group 1 no longer fits.
    EXPECT_EQ(report.groupsWanted, 2);
    EXPECT_EQ(report.groupsTaken, 1);
    EXPECT_EQ(report.groupsTooBig, 1);
    EXPECT_EQ(ProposedGroups(*ex), (std::map<int, int>{{2, 100}}));
    // The group that did not fit is still complete in the drawing; a part moved to the list would
    // leave the pupil with a broken card.
    EXPECT_EQ(ex->pupilDrawing.view(1), ex->solution.view(1));
    EXPECT_EQ(ex->groupCount, 1);
  }
  EXPECT_GT(tried, 0);
}

// The view-pick pattern of every draw of every level.
TEST(ViewPickPattern, EveryDrawOfEveryLevel) {
  // Indexed by level, hence the empty entry for level 0. The length of a row is the number of
  // draws, 12 at level 3, and repeating a pattern makes it more likely: 7 comes up in 3 of those
  // 12.
  const std::vector<std::vector<int>> expected = {
      {},
      {1},
      {1, 2, 4},
      {1, 2, 3, 4, 5, 6, 7, 6, 5, 3, 7, 7},
      {1, 2, 3, 4, 5, 6, 7, 6, 6, 5, 5, 3, 3, 7, 7, 7},
      {1, 2, 3, 4, 5, 6, 7, 6, 6, 6, 5, 5, 5, 3, 3, 3, 7, 7, 7, 7},
      {1, 2, 4},
      {7},
  };
  for (int level = 1; level <= 7; ++level) {
    const std::vector<int>& table = expected[static_cast<std::size_t>(level)];
    ASSERT_EQ(ViewPickDraws(level), static_cast<int>(table.size())) << "level " << level;
    // Draws are numbered from 1, the table from 0.
    for (int r = 1; r <= ViewPickDraws(level); ++r)
      EXPECT_EQ(ViewPickPatternOfDraw(level, r), table[static_cast<std::size_t>(r - 1)])
          << "level " << level << ", draw " << r;
  }
}

// Each of the six entries of a pick is equally likely: with pattern 7 (1 2 3 1 2 3) every view
// comes a third of the time.
TEST(ViewPickPattern, SixEntriesEquallyLikely) {
  Random rnd(12345);
  const ViewPick pick = ViewPickPattern(7);
  // Indexed by view number, so place 0 should stay unused; at() throws if a view above 3 is drawn.
  std::array<int, 4> count{};
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) ++count.at(static_cast<std::size_t>(DrawPickedView(pick, rnd)));
  for (int v = 1; v <= 3; ++v) {
    // About 2000 of the 6000 draws are expected for each view. The spread is near 37, so a margin
    // of 200 is wide, and the fixed seed makes the outcome repeatable.
    EXPECT_GT(count[static_cast<std::size_t>(v)], kDraws / 3 - 200) << "view " << v;
    EXPECT_LT(count[static_cast<std::size_t>(v)], kDraws / 3 + 200) << "view " << v;
  }
}

TEST(MakeDecoy, EnlargementWrapsToSixteenBits) {
  // 20000 * 2 = 40000 is beyond 32767 and wraps to 40000 - 65536 = -25536; -60000 wraps upward to
  // 5536. 861 fits and is left as it is.
  EXPECT_EQ(ScaleDecoyWord(20000, 2), -25536);
  EXPECT_EQ(ScaleDecoyWord(-20000, 3), 5536);
  EXPECT_EQ(ScaleDecoyWord(123, 7), 861);
}

}  // namespace
}  // namespace zr
