// Whole exercises solved through the program's input, the way a pupil would: with the keyboard
// alone, with the mouse, and with the special placement; each ends on the check judging the
// drawing exact at the first try.
#include <gtest/gtest.h>

#include "exercise/pupil_work.h"
#include "interaction/run_exercise.h"
#include "pupil_robot.h"
#include "session_fixture.h"

namespace zr {
namespace {

struct SolveCase {
  const char* file;
  int level;
  int arrangement;
  int orientation;
  test::Route route;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.file << " level " << c.level << " arrangement " << c.arrangement << " orientation "
      << c.orientation;
}

class SolveExercise : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveExercise, PupilDrawingEndsEqualToTheSolution) {
  const SolveCase c = GetParam();
  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  test::ResultsFolder results;
  ASSERT_TRUE(test::StartTestSession(*p, ZR_DATA, {std::string(1, c.file[0])}, c.level, results));
  ASSERT_NO_FATAL_FAILURE(test::DrawTestWorkScreen(*p));
  p->exercise.exerciseFileName = c.file;
  p->exercise.orientationIndex = static_cast<uint8_t>(c.orientation);
  p->exercise.arrangement = static_cast<uint8_t>(c.arrangement);
  p->settings.orientationGiven = true;
  ResetExerciseState(*p);
  ASSERT_TRUE(SetUpExercise(*p));
  test::PupilRobot robot(*p, c.route);
  backend.SetRefill([&robot] { return robot.Next(); });
  RunExercise(*p);
  EXPECT_TRUE(p->interaction.exerciseDone);
  EXPECT_GT(robot.cardsPasted(), 0);
  EXPECT_LT(robot.stepsGiven(), 4000) << "the robot went round in circles";
  EXPECT_EQ(p->score.record.firstTrySuccesses, 1) << "judged exact at the first try";
  EXPECT_TRUE(DrawingIsExact(p->exercise));
  // Slot by slot, every stroke as the solution has it (kind, points, radius, angles).
  for (int v = 1; v <= 3; ++v)
    for (int j = 1; j <= kViewSlots; ++j)
      for (int w = 1; w <= 6; ++w)
        ASSERT_EQ(p->exercise.pupilDrawing.view(v).slot(j).word(w),
                  p->exercise.solution.view(v).slot(j).word(w))
            << "view " << v << " slot " << j << " word " << w;
}

INSTANTIATE_TEST_SUITE_P(Routes, SolveExercise,
                         ::testing::Values(SolveCase{"F01.PLV", 1, 1, 0, test::Route::Keyboard},
                                           SolveCase{"F05.PLV", 2, 3, 7, test::Route::Keyboard},
                                           SolveCase{"M02.PLV", 4, 2, 11, test::Route::Mouse},
                                           SolveCase{"D03.PLV", 5, 4, 19, test::Route::Mouse},
                                           SolveCase{"F03.PLV", 7, 1, 3, test::Route::Special},
                                           SolveCase{"M07.PLV", 7, 4, 21, test::Route::Special}));

}  // namespace
}  // namespace zr
