// What the launch options leave for the session: the drawing viewer's session of "essai" at level
// 2, and the configuration that cannot be reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "launch_fixture.h"
#include "scoring/results_file.h"
#include "session_fixture.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// The drawing viewer: a drawing, an orientation and an arrangement on the console, then the
// session without the start dialog, for the pupil "essai" at level 2; the pupil leaves at once.
TEST(DrawingViewerSession, RunsForEssaiAtLevelTwo) {
  test::ResultsFolder folder;
  for (const char* name : {"FBLOC.PLV", "planovia.usi", "Planovia.APR"})
    fs::copy_file(fs::path(ZR_FIXTURES) / "exercise" / name, folder.path() / name);
  ScriptParse script = ParseScript(
      "clock 2026-03-02 10:00:00\nline fbloc\nline 0\nline 1\nwait 9000\nkey Enter\nwait 300\n"
      "key Q\nwait 300\nkey O\nwait 3000\nkey Enter\nwait 6000\n");
  ASSERT_EQ(script.error, "");
  HeadlessBackend backend{script.steps, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  EXPECT_EQ(RunPlanovia(*p, {"@"}), 0);
  EXPECT_EQ(p->session.pupilName, "essai");
  const std::string file = ResultsFileCandidate("essai", 0);
  const ResultsRead read = ReadResultsFile(folder.str(), file);
  ASSERT_EQ(read.error, 0) << file;
  EXPECT_EQ(read.record.pupilName, "essai");
  EXPECT_EQ(read.record.startLevel, 2);
  EXPECT_EQ(read.record.arrivalLevel, 2);
}

// R cannot delete PLANOVIA.CFG (here a folder of that name): the teacher is told, and this run
// starts with the defaults without reading it.
TEST_F(LaunchFolder, AConfigurationThatCannotBeDeletedIsSaid) {
  fs::create_directories(folder_ / "PLANOVIA.CFG");
  std::ofstream(folder_ / "PLANOVIA.CFG" / "inside") << "x";
  LaunchRun run({"key R", "key Enter"});
  const LaunchAction a = run.Run(Folder(), {"#"});
  EXPECT_EQ(a.next, LaunchNext::Start);
  EXPECT_TRUE(run.settings.configurationIgnored);
  ASSERT_EQ(run.screens.size(), 2u);
  ExpectScreen(run.screens[1],
               Expected({{4, "Le fichier PLANOVIA.CFG n'a pas pu être effacé."},
                         {5, "ZERUROZOD démarre cette fois avec les valeurs par défaut."},
                         {7, "Appuyez sur une touche ..."}}),
               "the reset that failed");
  EXPECT_TRUE(fs::is_directory(folder_ / "PLANOVIA.CFG"));
}

}  // namespace
}  // namespace zr
