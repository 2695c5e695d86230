// The rules of the session loop that whole sessions show: the series of PLANOVIA.CFG imposed in
// the start dialog, the level window, the results file from the start to the final update, the
// order and the text of the limits, and the launch settings behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/cp850.h"
#include "platform/files.h"
#include "pupil_robot.h"
#include "scoring/results_file.h"
#include "session_fixture.h"
#include "toolkit/message_box.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// A working folder holding every shipped series and the program's data files.
void CopyShippedFiles(const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(ZR_DATA)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".PLV" || name == "planovia.usi" || name == "Planovia.APR" ||
        name == "planovia.pcx")
      fs::copy_file(entry.path(), to / name);
  }
}

void PutFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// The logo, then the start dialog: the name, `dialogKeys` (one script line each), Enter.
std::string DialogScript(const std::string& dialogKeys) {
  return "clock 2026-03-02 10:00:00\nwait 9000\ntype Martin\nkey Enter\nwait 100\n" + dialogKeys +
         "key Enter\nwait 500\n";
}

// After the dialog: the level window closed, Q and its question, the report, the closing logo.
constexpr const char* kLeaveAtOnce =
    "key Enter\nwait 300\nkey Q\nwait 300\nkey O\nwait 3000\nkey Enter\nwait 6000\n";

struct StartUp {
  int status = -1;
  char series = ' ';
  ResultsRead results;
};

// A whole session in a folder of every shipped series with this PLANOVIA.CFG ("" for none).
StartUp RunStartUp(const std::string& configuration, const std::string& script,
                   const std::vector<std::string>& parameters = {}) {
  test::ResultsFolder folder;
  CopyShippedFiles(folder.path());
  if (!configuration.empty()) PutFile(folder.path() / "PLANOVIA.CFG", configuration);
  ScriptParse parsed = ParseScript(script);
  EXPECT_EQ(parsed.error, "");
  HeadlessBackend backend{parsed.steps, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  StartUp run;
  run.status = RunPlanovia(*p, parameters);
  run.series = p->settings.series;
  run.results = ReadResultsFile(folder.str(), "MARTIN00.NOT");
  return run;
}

// PLANOVIA.CFG imposes its series: the dialog selects it and refuses the two others, whose
// letters the pupil presses; the results file keeps its code.
TEST(ConfiguredSeries, IsTheOnlyOneTheStartDialogLets) {
  for (const char series : {'F', 'M', 'D'}) {
    SCOPED_TRACE(std::string("series ") + series);
    std::string others;
    for (const char other : {'F', 'M', 'D'})
      if (other != series) others += std::string("key ") + other + "\n";
    const std::string line = std::string(1, series) + "5  0 0OOO\r\n";
    const StartUp run = RunStartUp(line, DialogScript(others) + kLeaveAtOnce);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.series, series);
    ASSERT_EQ(run.results.error, 0);
    EXPECT_EQ(run.results.record.seriesCode, series);
  }
}

// Without a configured series the pupil's choice stands.
TEST(ConfiguredSeries, WithoutOneThePupilChooses) {
  const StartUp run = RunStartUp("", DialogScript("key D\n") + kLeaveAtOnce);
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.results.error, 0);
  EXPECT_EQ(run.results.record.seriesCode, 'D');
}

// The screen's colour at (x, y), whatever the viewport.
int ScreenAt(const Planovia& p, int x, int y) {
  return p.ui.g.Pixels()[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)];
}

// The level window is up: its title band, in the guides' colour, spans the box at (120, 165).
bool LevelWindowUp(const Planovia& p) {
  return p.ui.work.tooltipsHeld && ScreenAt(p, 145, 177) == 9 && ScreenAt(p, 505, 177) == 9;
}

// Drives a session with the robot: the level window is read for `readMs` and closed, and the
// robot looks at the program only once its last lines have been taken in (script lines are
// asked for as soon as the last one is under way, so an Enter given to a box that is already
// closing would close the level window behind it).
class SessionDriver {
 public:
  SessionDriver(Planovia& p, test::PupilRobot& robot, int readMs)
      : p_(p), robot_(robot), readMs_(readMs) {}
  std::vector<int> shownBefore;         // exercises done when each level window showed
  std::function<void()> atFirstWindow;  // called when the first level window is up

  std::vector<ScriptStep> Next() {
    if (LevelWindowUp(p_)) {
      if (windowUp_) return ParseScript("wait 10\n").steps;
      windowUp_ = true;
      if (shownBefore.empty() && atFirstWindow) atFirstWindow();
      shownBefore.push_back(p_.score.exercisesDone);
      return ParseScript("wait " + std::to_string(readMs_) + "\nkey Enter\nwait 300\n").steps;
    }
    windowUp_ = false;
    // The level window is on its way (the keyboard is emptied before it is drawn).
    if (p_.ui.work.tooltipsHeld) return ParseScript("wait 10\n").steps;
    settled_ = !settled_;
    if (!settled_) return ParseScript("wait 50\nwait 1\n").steps;
    return robot_.Next();
  }

 private:
  Planovia& p_;
  test::PupilRobot& robot_;
  int readMs_;
  bool windowUp_ = false;  // the window now up has been counted
  bool settled_ = false;   // the program had time to take the robot's last lines in
};

// Five exercises exact at the first try from level 1: every second success takes the pupil a
// level up. The level window comes before the first exercise, the third (the first at level 2)
// and the fifth (level 3), never else; the pupil reads it for 30 s each
// time, which the clock does not count; and the results file is there at the first window.
TEST(LevelWindow, OnlyWhenTheLevelChangedAndInsideAPauseOfTheClock) {
  test::ResultsFolder folder;
  CopyShippedFiles(folder.path());
  ScriptParse dialog = ParseScript(DialogScript(""));
  HeadlessBackend backend{dialog.steps, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  test::PupilRobot robot(*p, test::Route::Keyboard);
  robot.LeaveAfter(5, false);
  SessionDriver driver(*p, robot, 30000);
  bool fileAtFirstWindow = false;
  driver.atFirstWindow = [&] { fileAtFirstWindow = fs::exists(folder.path() / "MARTIN00.NOT"); };
  backend.SetRefill([&driver] { return driver.Next(); });
  EXPECT_EQ(RunPlanovia(*p, {"F"}), 0);
  EXPECT_EQ(driver.shownBefore, (std::vector<int>{0, 2, 4}));
  EXPECT_TRUE(fileAtFirstWindow) << "the results file exists before the first exercise";
  EXPECT_GE(p->score.clock.pauseSeconds, 90u);
  EXPECT_LT(p->score.clock.pauseSeconds, 100u);
  const ResultsRead read = ReadResultsFile(folder.str(), "MARTIN00.NOT");
  ASSERT_EQ(read.error, 0);
  EXPECT_EQ(read.record.firstTrySuccesses, 5);
  EXPECT_EQ(read.record.maxLevel, 3);
}

// The screen's pixels while a box drawn by MessageBox with this title and these lines is up, on
// a screen otherwise of colour 0.
std::vector<uint8_t> ReferenceBox(std::string_view title, const MessageLines& lines) {
  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  StartScreen(*p);
  SetWorkingPalette(*p);
  std::vector<uint8_t> pixels;
  backend.SetRefill([&] {
    pixels.assign(platform.graphics.Pixels(),
                  platform.graphics.Pixels() + kScreenWidth * kScreenHeight);
    return ParseScript("key Enter\n").steps;
  });
  MessageBox(p->ui, 320, 240, title, 14, lines, MessageAlign::Centred);
  return pixels;
}

// Where the reference is not colour 0, in the rows of the box (150..329), the screen shows the
// same.
int Mismatches(const uint8_t* screen, const std::vector<uint8_t>& reference, int& compared) {
  int wrong = 0;
  compared = 0;
  for (std::size_t i = 150 * kScreenWidth; i < 330 * kScreenWidth; ++i) {
    if (reference[i] == 0) continue;
    ++compared;
    if (screen[i] != reference[i]) ++wrong;
  }
  return wrong;
}

// Ten failed exercises of about 98 s each under a limit of 15 minutes and one of 10 exercises:
// the ninth ends before 15 minutes, the tenth reaches both limits at 16 minutes worked. The time
// limit is looked at first, and its box says the limit, not the time worked.
TEST(SessionLimits, TheTimeLimitComesFirstAndItsBoxSaysTheLimit) {
  test::ResultsFolder folder;
  CopyShippedFiles(folder.path());
  PutFile(folder.path() / "PLANOVIA.CFG", "F5 1510OOO\r\n");
  std::string script = DialogScript("") + "key Enter\nwait 300\n";
  for (int k = 0; k < 10; ++k)
    script +=
        "wait 91000\nkey J\nwait 3000\nkey Enter\nwait 100\nkey J\nwait 3000\nkey Enter\n"
        "wait 100\nkey N\nwait 300\nkey Enter\nwait 300\n";
  ScriptParse parsed = ParseScript(script);
  ASSERT_EQ(parsed.error, "");
  HeadlessBackend backend{parsed.steps, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  std::vector<uint8_t> seen;
  int workedAtTheBox = 0, doneAtTheBox = 0;
  int looks = 0;
  backend.SetRefill([&] {
    if (!seen.empty()) return ParseScript("key Enter\nwait 500\n").steps;
    // The box of a limit has its title band in yellow across (132..523, 185).
    const bool boxUp = ScreenAt(*p, 140, 185) == 14 && ScreenAt(*p, 515, 185) == 14;
    if (!boxUp && ++looks < 1000) return ParseScript("wait 10\n").steps;
    seen.assign(platform.graphics.Pixels(),
                platform.graphics.Pixels() + kScreenWidth * kScreenHeight);
    workedAtTheBox = 60 * p->score.record.workedHours + p->score.record.workedMinutes;
    doneAtTheBox = p->score.exercisesDone;
    return ParseScript("key Enter\nwait 3000\nkey Enter\nwait 6000\n").steps;
  });
  EXPECT_EQ(RunPlanovia(*p, {}), 0);
  EXPECT_EQ(doneAtTheBox, 10);
  EXPECT_EQ(workedAtTheBox, 16);
  ASSERT_FALSE(seen.empty());
  MessageLines timeLines;
  timeLines[1] = "Le temps maximum de 15 minutes";
  timeLines[2] = Cp("qui vous était accordé est maintenant dépassé.");
  timeLines[4] = Cp("Le programme va se terminer.");
  const std::vector<uint8_t> reference = ReferenceBox("Temps limite", timeLines);
  int compared = 0;
  EXPECT_EQ(Mismatches(seen.data(), reference, compared), 0);
  EXPECT_GT(compared, 10000);
  EXPECT_TRUE(p->session.endOfSession);
}

// A pupil who starts at level 5 and is exact at every first try reaches level 6 after two
// exercises, 7 after four and masters 7 after six; the limit of ten exercises ends the session at
// level 7. The results file, frozen at levels 6 and 7, gets the levels reached at the final
// update after the loop: 8 and 8.
TEST(FinalUpdate, ALimitReachedAtLevelSevenStillBringsTheLevelsToEight) {
  test::ResultsFolder folder;
  CopyShippedFiles(folder.path());
  PutFile(folder.path() / "PLANOVIA.CFG", "F5  010OOO\r\n");
  ScriptParse dialog = ParseScript(DialogScript("key 5\n"));
  HeadlessBackend backend{dialog.steps, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  test::PupilRobot robot(*p, test::Route::Keyboard);
  SessionDriver driver(*p, robot, 300);
  backend.SetRefill([&driver] { return driver.Next(); });
  EXPECT_EQ(RunPlanovia(*p, {}), 0);
  EXPECT_EQ(p->score.exercisesDone, 10);
  EXPECT_EQ(p->score.currentLevel, 7);
  const ResultsRead read = ReadResultsFile(folder.str(), "MARTIN00.NOT");
  ASSERT_EQ(read.error, 0);
  EXPECT_EQ(read.record.startLevel, 5);
  EXPECT_EQ(read.record.maxLevel, 8);
  EXPECT_EQ(read.record.arrivalLevel, 8);
}

// The tooltips and the copy the menu's tick is drawn from both come from PLANOVIA.CFG.
TEST(LaunchSettings, TheTooltipsAndTheirSavedCopyComeFromTheConfiguration) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "O" : "N");
    test::ResultsFolder folder;
    for (const char* name : {"FBLOC.PLV", "planovia.usi", "Planovia.APR"})
      fs::copy_file(fs::path(ZR_FIXTURES) / "exercise" / name, folder.path() / name);
    PutFile(folder.path() / "PLANOVIA.CFG", std::string("F5  0 0O") + (on ? 'O' : 'N') + "O\r\n");
    HeadlessBackend backend{{}, ""};
    Platform platform{backend};
    auto p = std::make_unique<Planovia>(platform);
    test::ResultsFolder results;
    ASSERT_TRUE(test::StartTestSession(*p, folder.str(), {}, 1, results));
    EXPECT_EQ(p->ui.work.tooltips.on, on);
    EXPECT_EQ(p->ui.work.tooltips.saved, on);
  }
}

}  // namespace
}  // namespace zr
