// Sessions killed at any moment of their grade updates leave every results file whole, on the
// Windows file code: each session is a process of its own, ended by TerminateProcess.
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/random.h"
#include "scoring/grade.h"
#include "scoring/grade_update.h"
#include "scoring/level_progression.h"
#include "scoring/results_file.h"
#include "scoring/worked_time.h"
#include "windows_fixture.h"

namespace zr::test {

void GradeForever(const std::string& folder, int process) {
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

namespace {

TEST(WindowsCrashSafety, KilledSessionsLeaveOnlyWholeFiles) {
  WindowsFolder folder("crash");
  wchar_t self[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  Random delays(42);
  constexpr int kSessions = 12;
  int killed = 0;
  for (int p = 0; p < kSessions; ++p) {
    std::wstring command = L"\"" + std::wstring(self) + L"\" --grade-forever \"" +
                           WideName(folder.path()) + L"\" " + std::to_wstring(p);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    // A process takes a while to start here: the kills fall over its first files and rewrites.
    Sleep(static_cast<DWORD>(150 + 10 * delays.Next(40)));
    killed += TerminateProcess(process.hProcess, 9) ? 1 : 0;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  EXPECT_EQ(killed, kSessions);
  const std::vector<std::string> files = FindFiles(folder.path(), "*.NOT");
  EXPECT_GT(files.size(), 0u);
  for (const std::string& name : files) {
    const ResultsRead read = ReadResultsFile(folder.path(), name);
    EXPECT_EQ(read.error, 0) << name;
    EXPECT_EQ(read.record.pupilName, "CRASH") << name;
  }
  // Names are given in order: no number was skipped by a half-made file.
  for (std::size_t k = 0; k < files.size(); ++k)
    EXPECT_EQ(files[k], ResultsFileCandidate("CRASH", static_cast<int>(k)));
}

}  // namespace
}  // namespace zr::test
