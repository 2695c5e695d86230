// The difference of a pupil's view against the solution: it agrees with the slot-by-slot check on
// every shipped drawing in every layout, and one stroke taken away or added shows as that stroke.
#include "exercise/drawing_difference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exercise/canonical_order.h"
#include "exercise/exercise_loader.h"
#include "exercise/pupil_work.h"
#include "test_support.h"

namespace zr {
namespace {

using test::Stroke;

// The check as it compares two views in canonical order: slot by slot, all 150 slots.
bool RightSlotBySlot(const View& solution, const View& pupil) {
  for (int j = 1; j <= kViewSlots; ++j)
    if (!EntityMatches(solution.slot(j), pupil.slot(j))) return false;
  return true;
}

bool SameStroke(const Entity& a, const Entity& b) {
  for (int w = 1; w <= 6; ++w)
    if (a.word(w) != b.word(w)) return false;
  return true;
}

View Sorted(View view) {
  NormaliseLineEnds(view);
  SortView(view);
  return view;
}

std::vector<std::filesystem::path> ShippedExercises() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZR_DATA))
    if (entry.path().extension() == ".PLV") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Every layout of one exercise file: the solution has no difference with itself; each stroke
// taken away in turn shows as exactly that stroke missing (or nothing, where the check itself lets
// the drawing pass); the stroke again, one pixel to the right, beside the whole view, shows as
// exactly that stroke in excess. Counts the strokes taken away and those the check passed.
void CheckEveryLayout(const std::filesystem::path& file, int& removals, int& unnoticed) {
  auto ex = test::NewExercise();
  const std::string text = test::FileText(file);
  for (int index = 0; index < 24; ++index)
    for (int arrangement = 1; arrangement <= 4; ++arrangement) {
      ex->orientationIndex = static_cast<uint8_t>(index);
      ex->arrangement = static_cast<uint8_t>(arrangement);
      Random rnd(1);
      LoadExerciseText(*ex, text, OrientationChoice::kAsGiven, rnd);
      const std::string where = file.filename().string() + " " + ex->orientationCode;
      ASSERT_TRUE(DrawingIsExact(*ex)) << where;
      for (int v = 1; v <= 3; ++v) {
        const View& solution = ex->solution.view(v);
        ASSERT_TRUE(DiagnoseView(solution, solution).empty()) << where;
        for (int j = 1; j <= kViewSlots && !solution.slot(j).empty(); ++j) {
          const Entity stroke = solution.slot(j);
          View pupil = solution;
          pupil.slot(j) = Entity{};
          pupil = Sorted(pupil);
          ViewDifference d = DiagnoseView(solution, pupil);
          ++removals;
          if (RightSlotBySlot(solution, pupil)) {
            ++unnoticed;
            EXPECT_TRUE(d.empty()) << where << " view " << v << " slot " << j;
          } else {
            ASSERT_EQ(d.missing.size(), 1u) << where << " view " << v << " slot " << j;
            EXPECT_TRUE(SameStroke(d.missing[0], stroke)) << where << " view " << v;
            EXPECT_TRUE(d.extra.empty()) << where << " view " << v << " slot " << j;
          }

          View more = solution;
          Entity moved = stroke;
          moved.x() = static_cast<int16_t>(moved.x() + 1);
          if (IsSegmentKind(moved.kind())) moved.x2() = static_cast<int16_t>(moved.x2() + 1);
          if (FreeSlots(more) == 0) continue;
          more.slot(kViewSlots - FreeSlots(more) + 1) = moved;
          more = Sorted(more);
          ASSERT_FALSE(RightSlotBySlot(solution, more)) << where;
          d = DiagnoseView(solution, more);
          ASSERT_EQ(d.extra.size(), 1u) << where << " view " << v << " slot " << j;
          EXPECT_TRUE(SameStroke(d.extra[0], moved)) << where << " view " << v;
          EXPECT_TRUE(d.missing.empty()) << where << " view " << v << " slot " << j;
        }
      }
      if (::testing::Test::HasFailure()) return;
    }
}

// One test per shipped file, so that the files are checked side by side.
class ShippedDrawing : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(ShippedDrawing, DiagnosisAgreesWithTheCheckInEveryLayout) {
  int removals = 0, unnoticed = 0;
  CheckEveryLayout(GetParam(), removals, unnoticed);
  EXPECT_GT(removals, unnoticed) << "the check notices most strokes taken away";
}

INSTANTIATE_TEST_SUITE_P(Every, ShippedDrawing, ::testing::ValuesIn(ShippedExercises()),
                         [](const ::testing::TestParamInfo<std::filesystem::path>& drawing) {
                           return drawing.param.stem().string();
                         });

TEST(DiagnoseView, TheShippedDrawingsAreMany) {
  EXPECT_GE(ShippedExercises().size(), 60u);
}

// The layouts take strokes away where the check does not notice too (an arc it does not judge
// left out at the end of a view): there the diagnosis must say nothing.
TEST(DiagnoseView, AStrokeTheCheckPassesWithoutIsNoDifference) {
  int removals = 0, unnoticed = 0;
  for (const std::filesystem::path& file : ShippedExercises()) {
    CheckEveryLayout(file, removals, unnoticed);
    if (unnoticed > 0 || HasFailure()) break;
  }
  EXPECT_GT(unnoticed, 0);
}

TEST(DiagnoseView, NamesTheStrokesTheCheckStumblesOn) {
  const Entity line = Stroke({252, 0, 10, 40, 10});
  const Entity hidden = Stroke({250, 20, 10, 20, 0});
  const Entity looseArc = Stroke({244, 50, 50, 10, 0, 90, 0, 0, 3, 20});  // form 20: not judged
  const Entity judgedArc = Stroke({243, 60, 50, 10, 0, 90, 0, 0, 4, 9});  // form 9: centre judged
  Entity judgedWider = judgedArc;
  judgedWider.radius() = 14;
  struct Case {
    const char* what;
    std::vector<Entity> solution, pupil;
    std::vector<Entity> missing, extra;
  } cases[] = {
      {"the same", {line, hidden}, {line, hidden}, {}, {}},
      {"one moved: missing where it was, extra where it is",
       {line, hidden},
       {line, Stroke({250, 21, 10, 21, 0})},
       {hidden},
       {Stroke({250, 21, 10, 21, 0})}},
      {"a last arc left out that the check does not judge", {line, looseArc}, {line}, {}, {}},
      {"an unjudged arc left out before a judged one: the check stumbles, on the unjudged one",
       {line, looseArc, judgedArc},
       {line, judgedArc},
       {looseArc},
       {}},
      {"a judged arc with another radius is right", {judgedArc}, {judgedWider}, {}, {}},
      {"two arcs on one centre, the smaller left out",
       {judgedArc, judgedWider},
       {judgedWider},
       {judgedArc},
       {}},
      {"two arcs on one centre, the larger left out",
       {judgedArc, judgedWider},
       {judgedArc},
       {judgedWider},
       {}},
      {"an empty view against a full one", {line, hidden}, {}, {line, hidden}, {}},
      {"strokes where the solution has none", {}, {line}, {}, {line}},
  };
  for (const Case& c : cases) {
    View solution, pupil;
    for (std::size_t i = 0; i < c.solution.size(); ++i)
      solution.slot(static_cast<int>(i) + 1) = c.solution[i];
    for (std::size_t i = 0; i < c.pupil.size(); ++i)
      pupil.slot(static_cast<int>(i) + 1) = c.pupil[i];
    solution = Sorted(solution);
    pupil = Sorted(pupil);
    const ViewDifference d = DiagnoseView(solution, pupil);
    EXPECT_EQ(d.empty(), RightSlotBySlot(solution, pupil)) << c.what;
    ASSERT_EQ(d.missing.size(), c.missing.size()) << c.what;
    ASSERT_EQ(d.extra.size(), c.extra.size()) << c.what;
    for (std::size_t i = 0; i < c.missing.size(); ++i)
      EXPECT_TRUE(SameStroke(d.missing[i], c.missing[i])) << c.what;
    for (std::size_t i = 0; i < c.extra.size(); ++i)
      EXPECT_TRUE(SameStroke(d.extra[i], c.extra[i])) << c.what;
  }
}

}  // namespace
}  // namespace zr
