// The rules of the session loop that a whole start-up shows: the series of PLANOVIA.CFG imposed
// in the start dialog and kept in the results file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/files.h"
#include "session/scoring/results_file.h"
#include "session_fixture.h"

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

}  // namespace
}  // namespace zr
