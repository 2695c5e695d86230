// The content checker finds what would break an exercise, and passes a shipped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/plv_file.h"
#include "exercise/decoy_file.h"
#include "plvcheck/content_checks.h"
#include "tool_run.h"

namespace zr::tools {
namespace {

std::string Read(const std::string& name) {
  std::ifstream in(std::string(ZR_DATA) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Mentions(const Problems& p, const std::string& words) {
  for (const std::string& s : p)
    if (s.find(words) != std::string::npos) return true;
  return false;
}

class ShippedExercise : public ::testing::Test {
 protected:
  void SetUp() override {
    text = Read("F04.PLV");
    ASSERT_FALSE(text.empty());
    ParseDecoyTable(Read("planovia.usi"), decoys);
    file = ReadPlv(text);
  }
  std::string text;
  PlvFile file;
  DecoyTable decoys;
};

TEST_F(ShippedExercise, PassesEveryCheck) {
  EXPECT_TRUE(CheckSections(text, decoys).empty());
  EXPECT_TRUE(CheckCorrespondence(text).empty());
  EXPECT_TRUE(CheckPerspectives(text).empty());
  int rows = 0;
  EXPECT_TRUE(CheckPuzzles(text, decoys, 1, rows).empty());
  EXPECT_GT(rows, 0);
}

TEST_F(ShippedExercise, FindsAStrokePastTheBoundAndAStrokeTwice) {
  PlvFile f = file;
  PlvEntity far = f.views[0][0];
  far.w[1] = 95;
  f.views[0].push_back(far);
  f.views[1].push_back(f.views[1][0]);
  Problems p = CheckSections(WritePlv(f), decoys);
  EXPECT_TRUE(Mentions(p, "section F: stroke beyond +-90"));
  EXPECT_TRUE(Mentions(p, "section O: stroke twice"));
}

TEST_F(ShippedExercise, FindsViewsOutOfCorrespondence) {
  PlvFile f = file;
  for (PlvEntity& e : f.views[1])  // the view from above, one pixel wider on one side
    for (int k : {1, 3})
      if (e.IsLine() && e.w[k] == 80) e.w[k] = 81;
  EXPECT_TRUE(Mentions(CheckCorrespondence(WritePlv(f)), "front and plan views differ in width"));
}

TEST_F(ShippedExercise, FindsAFormWithoutDecoyAndAGroupWithTwoReferencePoints) {
  PlvFile f = file;
  f.views[2][0].w[9] = 50;  // moletage: a drawing convention, not a machining feature
  f.views[3][0].w[6] += 1;
  Problems p = CheckSections(WritePlv(f), decoys);
  EXPECT_TRUE(Mentions(p, "section G: form outside 1..46"));
  EXPECT_TRUE(Mentions(p, "section U: group 1 has two reference points"));
}

TEST_F(ShippedExercise, FindsAPerspectiveThatLeavesTheWindowWhenTurned) {
  PlvFile f = file;
  f.perspectives[0].push_back(
      {-104, 60, -100, 62});  // inside as written, above the window once turned
  EXPECT_TRUE(Mentions(CheckPerspectives(WritePlv(f)), "leaves the window after 1 turns"));
}

// A title picture that stops after its header passes no more: its lines are counted.
// Each measure counted over the six views, and the means that must rise from F to M to D: one
// measure out of order is named with the three means; an empty series is left out of the order.
TEST(SeriesMeans, EachMeasureMustRiseFromSeriesToSeries) {
  PlvFile f;
  PlvEntity e;
  e.w = {252, 0, 0, 10, 0, 0, 0, 0, 1, 1};
  f.views[0].push_back(e);
  e.w[0] = 250, e.w[8] = 4, e.w[9] = 4;
  f.views[2].push_back(e);
  e.w[0] = 246, e.w[8] = 5, e.w[3] = 5;
  f.views[5].push_back(e);
  f.views[5].push_back(e);
  const ExerciseMeasure m = MeasureExercise(WritePlv(f));
  EXPECT_EQ(m.strokes, 4);
  EXPECT_EQ(m.hidden, 3);
  EXPECT_EQ(m.features, 2);

  using Series = std::vector<std::pair<char, ExerciseMeasure>>;
  const Series rising = {
      {'F', {40, 8, 1}}, {'F', {60, 12, 3}}, {'M', {80, 20, 3}}, {'D', {120, 40, 5}}};
  EXPECT_EQ(CheckSeriesMeans(rising), Problems{});
  Series flat = rising;
  flat.push_back({'D', {50, 30, 1}});  // D's features now 3, like M's
  EXPECT_EQ(CheckSeriesMeans(flat),
            Problems{"the mean of features does not rise from F to M to D (F 2.0, M 3.0, D 3.0)"});
  const Series noM = {{'F', {90, 5, 2}}, {'D', {80, 30, 4}}};
  EXPECT_EQ(CheckSeriesMeans(noM),
            Problems{"the mean of strokes does not rise from F to M to D (F 90.0, D 80.0)"});
}

TEST(TitlePicture, DataThatEndsEarlyIsFound) {
  const std::string shipped = Read("planovia.pcx");
  ASSERT_GT(shipped.size(), 128u);
  EXPECT_TRUE(CheckTitlePicture(shipped).empty());
  EXPECT_EQ(CheckTitlePicture(shipped.substr(0, 128)),
            Problems{"planovia.pcx: the picture data ends after 0 of 480 lines"});
  const Problems cut = CheckTitlePicture(shipped.substr(0, shipped.size() / 2));
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_TRUE(Mentions(cut, "of 480 lines"));
}

// The checker run as a user runs it on a folder of the shared files only (quick: no exercises),
// and its answers to bad arguments and bad folders.
class PlvcheckRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"planovia.usi", "Planovia.APR", "planovia.pcx"})
      dir.Write(name, Read(name));
  }
  test::ToolRun Check(const std::string& args = "") {
    return test::RunTool(std::string(ZR_PLVCHECK) + " '" + dir.path().string() + "'" + args);
  }
  test::ScratchFolder dir{"plvcheck"};
};

TEST_F(PlvcheckRun, BadArgumentsAndFoldersFailWithTheReason) {
  struct Case {
    std::string args;
    int status;
    std::string output;
  };
  const std::string tool = ZR_PLVCHECK;
  const Case cases[] = {
      {" --seeds abc", 2, "plvcheck: --seeds wants a whole number from 1 to 1000, not 'abc'\n"},
      {" --seeds 0", 2, "plvcheck: --seeds wants a whole number from 1 to 1000, not '0'\n"},
      {" --seeds -5", 2, "plvcheck: --seeds wants a whole number from 1 to 1000, not '-5'\n"},
      {" --seeds", 2, "plvcheck: --seeds wants a whole number from 1 to 1000, not ''\n"},
      {" --fast", 2, "plvcheck: unknown argument '--fast'\n"},
      {" --only X", 2, "plvcheck: --only wants F, M, D or shared, not 'X'\n"},
      {" --only", 2, "plvcheck: --only wants F, M, D or shared, not ''\n"},
  };
  for (const Case& c : cases) {
    test::ToolRun run = Check(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.output, c.output) << c.args;
  }
  test::ToolRun missing = test::RunTool(tool + " '" + dir / "absent" + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.output,
            dir / "absent" + ": cannot read the folder: No such file or directory\n");
  dir.Write("file", "x");
  test::ToolRun notFolder = test::RunTool(tool + " '" + dir / "file" + "'");
  EXPECT_EQ(notFolder.status, 1);
  EXPECT_EQ(notFolder.output, dir / "file" + ": cannot read the folder: Not a directory\n");
}

TEST_F(PlvcheckRun, BadSharedFilesFailWithTheReason) {
  test::ToolRun good = Check();
  EXPECT_EQ(good.output.find("planovia."), std::string::npos) << good.output;
  const std::string decoys = Read("planovia.usi");
  const std::string record = decoys.substr(0, decoys.find('\n') + 1);
  std::string many;
  for (int i = 0; i < 256; ++i) many += record;
  dir.Write("planovia.usi", many);
  dir.Write("planovia.pcx", Read("planovia.pcx").substr(0, 128));
  test::ToolRun bad = Check();
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("planovia.usi: more than 255 records: the program ignores the rest\n"),
            std::string::npos)
      << bad.output;
  EXPECT_NE(bad.output.find("planovia.pcx: planovia.pcx: the picture data ends after 0 of 480 "
                            "lines\n"),
            std::string::npos)
      << bad.output;
  dir.Write("planovia.usi", decoys.substr(0, decoys.size() - 4));
  test::ToolRun cut = Check();
  EXPECT_NE(cut.output.find("planovia.usi: the file ends inside a field: the program drops that "
                            "record\n"),
            std::string::npos)
      << cut.output;
}

// Every exercise file of the folder is checked and named with its problems, a good one is quiet,
// and each series is counted whether its files are good or not; with part descriptions beside
// them, an exercise without one is named too. The closing count takes in every report.
TEST_F(PlvcheckRun, ExercisesAreCheckedOneByOneAndCountedBySeries) {
  dir.Write("F04.PLV", Read("F04.PLV"));
  dir.Write("M01.PLV", "garbage\n");
  std::string tail =
      "series means: the mean of strokes does not rise from F to M to D (F 42.0, M 0.0)\n"
      "series means: the mean of hidden strokes does not rise from F to M to D (F 8.0, M 0.0)\n"
      "series means: the mean of features does not rise from F to M to D (F 1.0, M 0.0)\n"
      "series F: 1 exercises, fewer than 24\n"
      "series M: 1 exercises, fewer than 24\n"
      "series D: 0 exercises, fewer than 24\n";
#ifdef ZR_PLVMAKE
  std::filesystem::create_directory(dir.path() / "parts");
  dir.Write("parts/F04.part", Read("parts/F04.part"));
  tail = "M01.PLV: no part description M01.part\n" + tail + "5 passed, 5 failed\n";
#else
  tail += "4 passed, 5 failed\n";
#endif
  test::ToolRun run = Check(" --seeds 1");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output.find("F04.PLV"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.rfind("M01.PLV: section F: empty\n", 0), 0u) << run.output;
  ASSERT_GE(run.output.size(), tail.size());
  EXPECT_EQ(run.output.substr(run.output.size() - tail.size()), tail) << run.output;
}

// The lines of a run, its closing count left out, sorted.
std::vector<std::string> ProblemLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.find(" passed, ") == std::string::npos) lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The four parts ctest runs at once say, together, what the whole run says: each problem once,
// in the part it belongs to. Two series with a file each, one of them broken, a shared file cut,
// and two exercises whose parts are one solid (seen where the checker has the modelling).
TEST_F(PlvcheckRun, ThePartsTogetherCheckWhatTheWholeRunChecks) {
  dir.Write("F04.PLV", Read("F04.PLV"));
  dir.Write("M01.PLV", "not an exercise");
  dir.Write("Planovia.APR", Read("Planovia.APR").substr(0, 100));
  std::filesystem::create_directory(dir.path() / "parts");
  dir.Write("parts/F04.part", Read("parts/F04.part"));
  dir.Write("parts/M01.part", Read("parts/F04.part"));
  const test::ToolRun whole = Check();
  EXPECT_EQ(whole.status, 1);
  std::vector<std::string> together;
  for (const char* part : {"F", "M", "D", "shared"}) {
    const test::ToolRun run = Check(std::string(" --only ") + part);
    EXPECT_EQ(run.status, 1) << part << ": every part has a problem here\n" << run.output;
    for (const std::string& line : ProblemLines(run.output)) {
      // "series F: ...", "series means: ...", "F04.PLV: ..." or "planovia.usi: ..."
      const char first = line[0] == 's' ? line[7] : line[0];
      EXPECT_TRUE(std::string(part) == "shared" ? first == 'P' || first == 'p' || first == 'm'
                                                : first == *part)
          << part << " says " << line;
      together.push_back(line);
    }
  }
  std::sort(together.begin(), together.end());
  EXPECT_EQ(together, ProblemLines(whole.output));
  EXPECT_NE(whole.output.find("M01.PLV: "), std::string::npos) << whole.output;
  EXPECT_NE(whole.output.find("Planovia.APR: "), std::string::npos) << whole.output;
  EXPECT_NE(whole.output.find("series means: "), std::string::npos) << whole.output;
  EXPECT_NE(whole.output.find("series D: 0 exercises, fewer than 24\n"), std::string::npos);
}

}  // namespace
}  // namespace zr::tools
