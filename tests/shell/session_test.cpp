// Whole sessions from the start dialog: a pupil solves exercises at the first try, at the second
// try and not at all, then leaves; the results file holds what happened, field by field.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "pupil_robot.h"
#include "scoring/results_file.h"
#include "session_fixture.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// A working folder holding the shipped series F and the program's data files.
void CopyShippedSeries(const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(ZR_DATA)) {
    const std::string name = entry.path().filename().string();
    if ((name[0] == 'F' && entry.path().extension() == ".PLV") || name == "planovia.usi" ||
        name == "Planovia.APR" || name == "planovia.pcx")
      fs::copy_file(entry.path(), to / name);
  }
}

struct SessionRun {
  int status = -1;
  bool farewellPicture = false;
  ResultsRead results;
};

SessionRun RunSession(bool byWindowBox) {
  test::ResultsFolder folder;
  CopyShippedSeries(folder.path());
  // The logo, then the dialog: the name, the series fixed at launch, level 1; then the level
  // window.
  ScriptParse dialog = ParseScript(
      "clock 2026-03-02 10:00:00\nwait 9000\ntype Martin\nkey Enter\nwait 100\nkey Enter\n"
      "wait 500\nkey Enter\nwait 300\n");
  EXPECT_EQ(dialog.error, "");
  HeadlessBackend backend{dialog.steps, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  test::PupilRobot robot(*p, test::Route::Keyboard);
  robot.SetEarlyChecks({0, 1, 2});
  robot.LeaveAfter(3, byWindowBox);
  backend.SetRefill([&robot] { return robot.Next(); });
  SessionRun run;
  run.status = RunPlanovia(*p, {"F"});
  run.farewellPicture = p->session.farewellPicture;
  run.results = ReadResultsFile(folder.str(), "MARTIN00.NOT");
  EXPECT_LT(robot.stepsGiven(), 4000) << "the robot went round in circles";
  return run;
}

TEST(Session, FirstTrySecondTryAndFailureEndUpInTheResultsFile) {
  const SessionRun run = RunSession(false);
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.results.error, 0);
  const SessionRecord& r = run.results.record;
  EXPECT_EQ(r.pupilName, "MARTIN");
  EXPECT_EQ(r.seriesCode, 'F');
  EXPECT_EQ(r.year, 2026);
  EXPECT_EQ(r.month, 3);
  EXPECT_EQ(r.day, 2);
  EXPECT_EQ(r.weekday, 1) << "a Monday";
  EXPECT_EQ(r.startHour, 10);
  EXPECT_EQ(r.startLevel, 1);
  EXPECT_EQ(r.firstTrySuccesses, 1);
  EXPECT_EQ(r.secondTrySuccesses, 1);
  EXPECT_EQ(r.failures, 1);
  EXPECT_EQ(r.rigour, 5);
  EXPECT_FALSE(run.farewellPicture) << "Q fades out";
}

TEST(Session, LeavingThroughTheWindowBoxShowsTheTitlePicture) {
  const SessionRun run = RunSession(true);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.farewellPicture);
  ASSERT_EQ(run.results.error, 0);
  EXPECT_EQ(run.results.record.firstTrySuccesses + run.results.record.secondTrySuccesses +
                run.results.record.failures,
            3);
}

TEST(Session, StartRemovesTheStaleTemporariesOfKilledSessionsOnly) {
  test::ResultsFolder folder;
  CopyShippedSeries(folder.path());
  const time_t now = time(nullptr);
  for (auto [name, seconds] :
       {std::pair{"DUPONT00.NOT.tmpKi11ed", 300}, std::pair{"DUPONT01.NOT.tmpFresh1", 2},
        std::pair{"DUPONT02.NOT.tmpKi11ed.txt", 300}}) {
    std::ofstream(folder.path() / name) << "14";
    const timespec when[2] = {{now - seconds, 0}, {now - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder.path() / name).c_str(), when, 0), 0);
  }
  // The series M has no exercise here: the session ends at the message that says so.
  ScriptParse script = ParseScript(
      "clock 2026-03-02 10:00:00\nwait 9000\ntype Martin\nkey Enter\nwait 100\nkey Enter\n"
      "wait 300\nkey Enter\nwait 5000\n");
  ASSERT_EQ(script.error, "");
  HeadlessBackend backend{script.steps, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  EXPECT_EQ(RunPlanovia(*p, {"M"}), kDosFileNotFound);
  EXPECT_FALSE(fs::exists(folder.path() / "DUPONT00.NOT.tmpKi11ed"));
  EXPECT_TRUE(fs::exists(folder.path() / "DUPONT01.NOT.tmpFresh1"));
  EXPECT_TRUE(fs::exists(folder.path() / "DUPONT02.NOT.tmpKi11ed.txt"));
  EXPECT_TRUE(fs::exists(folder.path() / "MARTIN00.NOT"));
}

}  // namespace
}  // namespace zr
