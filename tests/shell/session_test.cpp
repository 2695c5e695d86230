// Whole sessions from the start dialog: a pupil solves exercises at the first try, at the second
// try and not at all, then leaves; the results file holds what happened, field by field.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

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

// What the test saw of each exercise as it began.
struct SeenExercise {
  std::string file;
  int orientation = 0, arrangement = 0, level = 0;
};

struct JournalRun {
  int status = -1;
  std::vector<SeenExercise> seen;
  std::string journal;  // the journal file's bytes; empty when there is none
  ResultsRead results;
  std::string errors;  // what the run said on stderr
};

// Seven exercises checked as `earlyChecks` says, the perspective opened in the second, then the
// eighth left with Q. With `journalBlocked`, a folder stands where the journal should go.
JournalRun RunJournalSession(bool journalBlocked) {
  const std::vector<int> earlyChecks = {0, 0, 0, 1, 2, 2, 0};
  test::ResultsFolder folder;
  CopyShippedSeries(folder.path());
  if (journalBlocked) fs::create_directory(folder.path() / "MARTIN00.JRN");
  ScriptParse dialog = ParseScript(
      "clock 2026-03-02 10:00:00\nwait 9000\ntype Martin\nkey Enter\nwait 100\nkey Enter\n"
      "wait 500\nkey Enter\nwait 300\n");
  EXPECT_EQ(dialog.error, "");
  HeadlessBackend backend{dialog.steps, ""};
  Platform platform{backend};
  // Written in the background as in a window, the journal's outcomes come to the program
  // whenever the disk is done, among the results file's.
  if (journalBlocked) platform.fileWriter.SetWaiting(WriteWaiting::InBackground);
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  test::PupilRobot robot(*p, test::Route::Keyboard);
  robot.SetEarlyChecks(earlyChecks);
  robot.LeaveAfter(static_cast<int>(earlyChecks.size()), false);
  JournalRun run;
  int watched = -1;
  backend.SetRefill([&] {
    std::vector<ScriptStep> steps;
    if (p->score.exercisesDone != watched && !p->exercise.exerciseFileName.empty() &&
        !p->session.endOfSession) {
      watched = p->score.exercisesDone;
      run.seen.push_back({p->exercise.exerciseFileName, p->exercise.orientationIndex,
                          p->exercise.arrangement, p->score.currentLevel});
      // The pupil looks at the perspective of the second drawing before working on it.
      if (watched == 1) steps = ParseScript("key p\nwait 500\nkey Esc\nwait 200\n").steps;
    }
    for (ScriptStep& step : robot.Next()) steps.push_back(std::move(step));
    return steps;
  });
  ::testing::internal::CaptureStderr();
  run.status = RunPlanovia(*p, {"F"});
  run.errors = ::testing::internal::GetCapturedStderr();
  run.results = ReadResultsFile(folder.str(), "MARTIN00.NOT");
  if (!journalBlocked) {
    std::ifstream in(folder.path() / "MARTIN00.JRN", std::ios::binary);
    run.journal.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_LT(robot.stepsGiven(), 4000) << "the robot went round in circles";
  return run;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

TEST(Session, TheJournalHasALineForEveryExerciseAsItWent) {
  const JournalRun run = RunJournalSession(false);
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.results.error, 0);
  ASSERT_EQ(run.seen.size(), 8u);
  std::vector<std::string> lines = Split(run.journal, '\n');
  ASSERT_EQ(lines.back(), "") << "every line ends in a line feed";
  lines.pop_back();
  ASSERT_EQ(lines.size(), 9u) << run.journal;
  EXPECT_EQ(lines[0], "# journal 1");
  const char* const verdicts[] = {"premier", "premier", "premier", "second",
                                  "echec",   "echec",   "premier", "abandon"};
  int seconds = 0;
  std::set<int> levels;
  for (std::size_t k = 0; k < 8; ++k) {
    const std::vector<std::string> f = Split(lines[k + 1], ';');
    ASSERT_EQ(f.size(), 7u) << lines[k + 1];
    const SeenExercise& seen = run.seen[k];
    EXPECT_EQ(f[0], seen.file) << "exercise " << k;
    EXPECT_EQ(f[1], std::to_string(seen.orientation)) << "exercise " << k;
    EXPECT_EQ(f[2], std::to_string(seen.arrangement)) << "exercise " << k;
    EXPECT_EQ(f[3], std::to_string(seen.level)) << "exercise " << k;
    EXPECT_EQ(f[4], verdicts[k]) << "exercise " << k;
    EXPECT_EQ(f[6], k == 1 ? "1" : "0") << "exercise " << k << ": the perspective";
    // The last one is left at once, within its first second.
    EXPECT_GE(std::stoi(f[5]), k < 7 ? 1 : 0) << "exercise " << k;
    seconds += std::stoi(f[5]);
    levels.insert(seen.level);
  }
  EXPECT_GT(levels.size(), 1u) << "the levels moved during the session";
  const SessionRecord& r = run.results.record;
  const int worked = r.workedHours * 3600 + r.workedMinutes * 60 + r.workedSeconds;
  EXPECT_LE(seconds, worked);
  EXPECT_GT(seconds, worked - 30) << "the time between exercises is short";
  EXPECT_EQ(r.firstTrySuccesses + r.secondTrySuccesses + r.failures, 7);
  EXPECT_EQ(run.errors.find("journal"), std::string::npos) << run.errors;
}

TEST(Session, AJournalThatCannotBeWrittenChangesNothingElse) {
  const JournalRun written = RunJournalSession(false);
  const JournalRun blocked = RunJournalSession(true);
  EXPECT_EQ(blocked.status, 0);
  ASSERT_EQ(blocked.results.error, 0);
  // The same session to the byte of its results file, said once on stderr.
  EXPECT_EQ(FormatResultsLine(blocked.results.record), FormatResultsLine(written.results.record));
  const std::size_t first = blocked.errors.find("MARTIN00.JRN");
  ASSERT_NE(first, std::string::npos) << blocked.errors;
  EXPECT_NE(blocked.errors.find("journal not written"), std::string::npos) << blocked.errors;
  EXPECT_EQ(blocked.errors.find("MARTIN00.JRN", first + 1), std::string::npos) << blocked.errors;
  EXPECT_EQ(blocked.errors.find("results not written"), std::string::npos) << blocked.errors;
}

TEST(Session, StartRemovesTheStaleTemporariesOfKilledSessionsOnly) {
  test::ResultsFolder folder;
  CopyShippedSeries(folder.path());
  const time_t now = time(nullptr);
  for (auto [name, seconds] :
       {std::pair{"DUPONT00.NOT.tmpKi11ed", 300}, std::pair{"DUPONT01.NOT.tmpFresh1", 2},
        std::pair{"DUPONT02.NOT.tmpKi11ed.txt", 300}, std::pair{"DUPONT00.JRN.tmpKi11ed", 300}}) {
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
  EXPECT_FALSE(fs::exists(folder.path() / "DUPONT00.JRN.tmpKi11ed")) << "a journal's too";
  EXPECT_TRUE(fs::exists(folder.path() / "DUPONT01.NOT.tmpFresh1"));
  EXPECT_TRUE(fs::exists(folder.path() / "DUPONT02.NOT.tmpKi11ed.txt"));
  EXPECT_TRUE(fs::exists(folder.path() / "MARTIN00.NOT"));
}

}  // namespace
}  // namespace zr
