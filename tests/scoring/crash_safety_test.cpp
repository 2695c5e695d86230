// A program killed at any moment of its grade updates leaves every results file whole: sessions
// that each create a file and rewrite it many times are killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/files.h"
#include "scoring/grade.h"
#include "scoring/grade_update.h"
#include "scoring/level_progression.h"
#include "scoring/results_file.h"
#include "scoring/worked_time.h"
#include "scoring_fixture.h"

namespace zr {
namespace {

// One session that grades forever, until it is killed.
[[noreturn]] void GradeForever(const std::string& folder, int process) {
  ScoringState s;
  GradeRules rules;
  bool shown = true;
  ApplyRigour(5, rules.coefficients, shown);
  StartRecord(s, "CRASH", 'F', 5, folder);
  StartSessionClock(s, {2026, 1, 5, 1}, {9, 0, 0});
  StartLevels(s, 1 + process % 5);
  Random random(static_cast<uint64_t>(process));
  for (int i = 0;; ++i) {
    ApplyExerciseResult(s, ExerciseResultOf(i % 3), i % 2 == 0);
    UpdateGrade(s, rules, random, false, {9 + i / 3600 % 10, i / 60 % 60, i % 60});
  }
}

TEST(CrashSafety, KilledSessionsLeaveOnlyWholeFiles) {
  test::TempFolder folder("crash");
  Random delays(42);
  constexpr int kSessions = 40;
  int killedWhileRunning = 0;
  for (int p = 0; p < kSessions; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) GradeForever(folder.path(), p);
    const timespec pause{0, 200'000L + 50'000L * delays.Next(100)};
    nanosleep(&pause, nullptr);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    killedWhileRunning += WIFSIGNALED(status) ? 1 : 0;
  }
  EXPECT_EQ(killedWhileRunning, kSessions);
  const std::vector<std::string> files = FindFiles(folder.path(), "*.NOT");
  EXPECT_GT(files.size(), 0u);
  EXPECT_LE(files.size(), static_cast<std::size_t>(kSessions));
  for (const std::string& name : files) {
    const ResultsRead read = ReadResultsFile(folder.path(), name);
    EXPECT_EQ(read.error, 0) << name << ": " << folder.Read(name);
    EXPECT_EQ(read.record.pupilName, "CRASH") << name;
  }
  // Names are given in order: no number was skipped by a half-made file.
  for (std::size_t k = 0; k < files.size(); ++k)
    EXPECT_EQ(files[k], ResultsFileCandidate("CRASH", static_cast<int>(k)));
}

}  // namespace
}  // namespace zr
