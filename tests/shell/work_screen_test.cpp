// The working screen of an exercise, drawn headless, checked at the coordinates of the layout and
// against golden shots that were looked at.
#include "interaction/work_screen.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <memory>

#include "exercise/decoy_file.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/png_file.h"
#include "session_fixture.h"
#include "shell/session_loop.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

struct WorkScreen {
  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  std::unique_ptr<Planovia> p = std::make_unique<Planovia>(platform);
  test::ResultsFolder results;

  // The fixture block in orientation 0 and the given arrangement, at level 1.
  void SetUp(int arrangement) {
    ASSERT_TRUE(test::StartTestSession(*p, ZR_FIXTURES "/exercise", {"F"}, 1, results));
    ASSERT_NO_FATAL_FAILURE(test::DrawTestWorkScreen(*p));
    p->exercise.exerciseFileName = "FBLOC.PLV";
    p->exercise.orientationIndex = 0;
    p->exercise.arrangement = static_cast<uint8_t>(arrangement);
    p->settings.orientationGiven = true;
    ResetExerciseState(*p);
    ASSERT_TRUE(SetUpExercise(*p));
  }
  int At(int x, int y) const { return platform.graphics.GetPixel(x, y); }
};

// The RGB pixels of a PNG, empty when it cannot be read.
std::vector<uint8_t> ReadRgb(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
  return rgb;
}

struct ArrangementCase {
  int arrangement;
  int frontX, frontY, profileX, planY;  // where the taquets start
  int mitreX, mitreY;                   // first end of the mitre line
};

class WorkScreenArrangement : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(WorkScreenArrangement, TaquetsCrossesLinesAndPanelsWhereTheLayoutPutsThem) {
  const ArrangementCase c = GetParam();
  WorkScreen w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(c.arrangement));
  // Taquets: the top ones' left edge in colour 0, their unlit inside in 7, the left ones alike.
  for (int x : {c.frontX, c.profileX}) {
    EXPECT_EQ(w.At(x - 4, 47), 0) << "top taquet at " << x;
    EXPECT_EQ(w.At(x, 48), 7) << "top taquet at " << x;
  }
  for (int y : {c.frontY, c.planY}) {
    EXPECT_EQ(w.At(0, y - 2), 0) << "left taquet at " << y;
    EXPECT_EQ(w.At(4, y), 7) << "left taquet at " << y;
  }
  // Cross 1 at the front view's origin, in light red.
  EXPECT_EQ(w.At(c.frontX + 6, c.frontY), 12);
  EXPECT_EQ(w.At(c.frontX, c.frontY - 6), 12);
  // The mitre line starts in the empty quadrant, dotted grey.
  EXPECT_EQ(w.At(c.mitreX, c.mitreY), 7);
  // Paper white inside the drawing area, the well's dark edge around it.
  EXPECT_EQ(w.At(12, 470), 0);
  EXPECT_EQ(w.At(4, 100), 15);
  // The level label's dark top edge; the first cell framed as selected (colour 0 above it).
  EXPECT_EQ(w.At(330, 22), 0);
  EXPECT_EQ(w.At(440, 263), 0);
  // The last cell: no seventeenth card, so pale cream.
  EXPECT_EQ(w.At(612, 440), 10);
}

INSTANTIATE_TEST_SUITE_P(AllFour, WorkScreenArrangement,
                         ::testing::Values(ArrangementCase{1, 106, 159, 320, 373, 220, 273},
                                           ArrangementCase{2, 320, 159, 106, 373, 206, 273},
                                           ArrangementCase{3, 106, 373, 320, 159, 220, 259},
                                           ArrangementCase{4, 320, 373, 106, 159, 206, 259}));

TEST(WorkScreen, MatchesTheGoldenShotOfEachArrangement) {
  const fs::path out = fs::temp_directory_path() / ("zr-golden-" + std::to_string(getpid()));
  fs::create_directories(out);
  for (int a = 1; a <= 4; ++a) {
    WorkScreen w;
    ASSERT_NO_FATAL_FAILURE(w.SetUp(a));
    const std::string name = "arrangement" + std::to_string(a) + ".png";
    const std::string shot = (out / name).string();
    ASSERT_EQ(w.platform.WriteScreenshot(shot), 0);
    std::vector<uint8_t> golden = ReadRgb(std::string(ZR_SOURCE "/tests/shell/golden/") + name);
    ASSERT_FALSE(golden.empty()) << "no golden " << name;
    EXPECT_TRUE(ReadRgb(shot) == golden) << name << " differs from its golden shot; see " << shot;
  }
}

TEST(WorkScreen, SeriesWithoutExercisesEndsTheSessionWithAMessage) {
  ScriptParse script = ParseScript("wait 50\nkey Enter\n");
  HeadlessBackend backend(script.steps, "");
  Platform platform(backend);
  auto p = std::make_unique<Planovia>(platform);
  test::ResultsFolder results;
  EXPECT_FALSE(test::StartTestSession(*p, ZR_FIXTURES "/exercise", {"M"}, 1, results));
  EXPECT_EQ(p->catalogue.count, 0);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

TEST(ResetExerciseState, EveryPerExerciseFieldGoesBack) {
  WorkScreen w;
  Planovia& p = *w.p;
  p.interaction.correctionMode = p.interaction.exerciseDone = p.interaction.fairCopyOn = true;
  p.interaction.attempts = 2;
  p.interaction.pasteCount = 4;
  p.interaction.perspectiveOpened = p.interaction.targetViewPrompt = true;
  p.interaction.taquetLit = {0, 1, 1, 1, 1};
  p.render.colourByKind = false;
  p.render.thickContours = p.render.dimmed = true;
  p.settings.linesDefault = false;
  p.session.linesOn = true;
  p.score.currentLevel = 6;
  p.settings.formNamesOn = true;
  p.exercise.solution.view(1).slot(1).kind() = kLineContour;
  p.exercise.pupilDrawing.view(2).slot(3).kind() = kLineThin;
  p.exercise.proposedEntities.row(1).group() = 5;
  ResetExerciseState(p);
  EXPECT_FALSE(p.interaction.correctionMode || p.interaction.exerciseDone ||
               p.interaction.fairCopyOn || p.interaction.perspectiveOpened ||
               p.interaction.targetViewPrompt);
  EXPECT_EQ(p.interaction.attempts, 0);
  EXPECT_EQ(p.interaction.pasteCount, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(p.interaction.taquetLit[k], 7);
  EXPECT_TRUE(p.render.colourByKind);
  EXPECT_FALSE(p.render.thickContours || p.render.dimmed);
  EXPECT_FALSE(p.session.linesOn) << "lines back to their default";
  EXPECT_FALSE(p.settings.formNamesOn) << "never shown once an exercise starts at level 6";
  EXPECT_EQ(p.exercise.solution, Drawing{});
  EXPECT_EQ(p.exercise.pupilDrawing, Drawing{});
  EXPECT_EQ(p.exercise.proposedEntities, ProposedList{});
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

// A session of the drawing viewer without a series has no catalogue: once the drawing's check
// has emptied the file name, the next exercise is the same drawing, as chosen.
TEST(DrawingViewerSession, WithoutACatalogueTheChosenDrawingComesAgain) {
  WorkScreen w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(3));
  Planovia& p = *w.p;
  p.catalogue = Catalogue{};
  p.exercise.exerciseFileName.clear();
  ResetExerciseState(p);
  EXPECT_FALSE(SetUpExercise(p)) << "no catalogue and no chosen drawing: nothing to load";
  p.settings.viewerDrawing = "FBLOC.PLV";
  for (int exercise = 2; exercise <= 3; ++exercise) {
    p.exercise.exerciseFileName.clear();
    ResetExerciseState(p);
    ASSERT_TRUE(SetUpExercise(p)) << exercise;
    EXPECT_EQ(p.exercise.exerciseFileName, "FBLOC.PLV") << exercise;
    EXPECT_EQ(p.exercise.arrangement, 3) << exercise;
    EXPECT_EQ(p.exercise.orientationIndex, 0) << exercise;
  }
}

TEST(SetUpExerciseDeathTest, AnExerciseFileThatCannotBeReadEndsWithItsDosError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WorkScreen w;
  w.p->folder = ZR_FIXTURES "/exercise";
  w.p->exercise.exerciseFileName = "ABSENT.PLV";
  EXPECT_EXIT(SetUpExercise(*w.p), ::testing::ExitedWithCode(2), "ABSENT.PLV: file not found");
}

}  // namespace
}  // namespace zr
