// What matters most to a pupil: every puzzle can be solved. For every exercise fixture,
// orientation, arrangement and level, putting each proposed group (decoys aside) back at its
// reference point, turned back where it was turned, gives back the solution slot by slot.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "exercise/canonical_order.h"
#include "exercise/decoy_file.h"
#include "exercise/exercise_loader.h"
#include "exercise/proposed_list.h"
#include "exercise/puzzle.h"
#include "test_support.h"

namespace zr {
namespace {

const char* const kFixtures[] = {"FBLOC.PLV", "FSPLIT.PLV", "FADJAC.PLV",
                                 "F150.PLV",  "FSIGNS.PLV", "FMISSING.PLV"};

// The group numbers a view holds.
std::set<int> GroupsOf(const View& view) {
  std::set<int> groups;
  for (const Entity& e : view.slots)
    if (!e.empty()) groups.insert(e.group());
  return groups;
}

// The reference point of group g in a view: that of its first stroke.
std::pair<int16_t, int16_t> ReferencePoint(const View& view, int group) {
  for (const Entity& e : view.slots)
    if (!e.empty() && e.group() == group) return {e.refX(), e.refY()};
  return {0, 0};
}

// What a paste at (u, v) does: the group's rows go to the first free slots of the view, moved so
// that their reference point lands on (u, v).
void Paste(View& view, const std::vector<ProposedEntity>& rows, int u, int v) {
  int slot = 1;
  while (slot <= kViewSlots && !view.slot(slot).empty()) ++slot;
  for (const ProposedEntity& row : rows) {
    ASSERT_LE(slot, kViewSlots);
    Entity& e = view.slot(slot++);
    e = Entity{};
    for (int w = 1; w <= 6; ++w) e.word(w) = row.word(w);
    int dx = u - row.refX(), dy = v - row.refY();
    e.x() = Truncate16(e.x() + dx);
    e.y() = Truncate16(e.y() + dy);
    if (IsSegmentKind(e.kind())) {
      e.x2() = Truncate16(e.x2() + dx);
      e.y2() = Truncate16(e.y2() + dy);
    }
    e.refX() = Truncate16(u);
    e.refY() = Truncate16(v);
    e.group() = row.group();
    e.form() = row.form();
  }
}

// Slot by slot. Arc angles are compared modulo 360: the load writes 0 as 360, a quarter turn of
// the proposed list writes it as 0, and four turns in all bring 360 back as 0.
void ExpectSameDrawing(const Drawing& restored, const Drawing& solution, const std::string& where) {
  for (int v = 1; v <= 3; ++v) {
    for (int j = 1; j <= kViewSlots; ++j) {
      const Entity& got = restored.view(v).slot(j);
      const Entity& want = solution.view(v).slot(j);
      if (got == want) continue;
      bool same = true;
      int lastWord = want.empty() ? 6 : 10;
      for (int w = 1; w <= lastWord; ++w) {
        bool angle = IsArcKind(want.kind()) && !want.empty() && (w == 5 || w == 6);
        same &= angle ? (got.word(w) - want.word(w)) % 360 == 0 : got.word(w) == want.word(w);
      }
      if (!same) {
        ADD_FAILURE() << where << " view " << v << " slot " << j << ": restored "
                      << test::WordsText(got) << ", solution " << test::WordsText(want);
        return;
      }
    }
  }
}

class PuzzleInvariant : public ::testing::TestWithParam<const char*> {};

TEST_P(PuzzleInvariant, ProposedGroupsPutBackGiveTheSolution) {
  DecoyTable decoys;
  ASSERT_TRUE(LoadDecoyTable(test::ExerciseFixtures() / "planovia.usi", decoys).ok());
  auto loaded = test::NewExercise();
  auto ex = test::NewExercise();
  int puzzles = 0, groupsPutBack = 0, decoysSeen = 0, turnedGroups = 0;
  const char* fixture = GetParam();
  {
    std::string text = test::FileText(test::ExerciseFixtures() / fixture);
    for (int index = 0; index < 24; ++index) {
      for (int arrangement = 1; arrangement <= 4; ++arrangement) {
        loaded->decoyTable = decoys;
        loaded->orientationIndex = static_cast<uint8_t>(index);
        loaded->arrangement = static_cast<uint8_t>(arrangement);
        Random loadRnd(1);
        LoadExerciseText(*loaded, text, OrientationChoice::kAsGiven, loadRnd);
        for (int level = 1; level <= 7; ++level) {
          std::string where = std::string(fixture) + " " + loaded->orientationCode + " level " +
                              std::to_string(level);
          *ex = *loaded;
          Random rnd(static_cast<uint64_t>(1000 * index + 10 * arrangement + level));
          PuzzleReport report = PreparePuzzle(*ex, level, rnd);
          ++puzzles;

          // The rows of each group, in list order; the list keeps them contiguous.
          std::map<int, std::vector<ProposedEntity>> groups;
          int runs = 0;
          for (int r = 1; r <= kProposedRows; ++r) {
            const ProposedEntity& row = ex->proposedEntities.row(r);
            if (row.group() == 0) continue;
            if (r == 1 || row.group() != ex->proposedEntities.row(r - 1).group()) ++runs;
            groups[row.group()].push_back(row);
          }
          ASSERT_EQ(runs, static_cast<int>(groups.size())) << where << ": a group is split";
          ASSERT_EQ(ex->groupCount, runs) << where;

          Drawing restored = ex->pupilDrawing;
          std::set<int> solutionGroups[3], pupilGroups[3];
          for (int v = 1; v <= 3; ++v) {
            solutionGroups[v - 1] = GroupsOf(ex->solution.view(v));
            pupilGroups[v - 1] = GroupsOf(ex->pupilDrawing.view(v));
          }
          for (auto& [group, rows] : groups) {
            if (group >= kFirstDecoyGroup) {
              ++decoysSeen;
              continue;
            }
            // The view the group came from: the one that lost it.
            int from = 0;
            for (int v = 1; v <= 3; ++v) {
              if (solutionGroups[v - 1].count(group) && !pupilGroups[v - 1].count(group)) {
                ASSERT_EQ(from, 0) << where << ": group " << group << " left two views";
                from = v;
              }
            }
            ASSERT_NE(from, 0) << where << ": group " << group << " came from no view";
            int q = report.quarterTurns[static_cast<std::size_t>(group)];
            if (q % 4 != 0) ++turnedGroups;
            for (ProposedEntity& row : rows) RotateQuarterTurns(row, (4 - q % 4) % 4);
            auto [u, v] = ReferencePoint(ex->solution.view(from), group);
            Paste(restored.view(from), rows, u, v);
            ++groupsPutBack;
          }
          NormaliseLineEnds(restored);
          for (View& view : restored.views) SortView(view);
          ExpectSameDrawing(restored, ex->solution, where);
          if (HasFailure()) return;
        }
      }
    }
  }
  // The fixtures do exercise what the invariant is about.
  EXPECT_EQ(puzzles, 24 * 4 * 7);
  EXPECT_GT(groupsPutBack, puzzles);
  EXPECT_GT(decoysSeen, 0);
  EXPECT_GT(turnedGroups, 0);
}

// One test per fixture, so that they can run side by side.
INSTANTIATE_TEST_SUITE_P(Fixtures, PuzzleInvariant, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace zr
