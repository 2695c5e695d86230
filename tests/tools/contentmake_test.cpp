// contentmake refuses values its fields cannot hold, names the file a write failed on, and
// leaves the old output whole when it fails.
#include <gtest/gtest.h>

#include <string>

#include "contentmake/appreciation_source.h"
#include "contentmake/decoy_source.h"
#include "tool_run.h"

namespace zr::tools {
namespace {

// Faulty source texts go through the decoy and appreciation converters in memory and must be
// refused with a message that gives the line and the reason. Good input at the limits is converted
// too, and its bytes are compared. The last test runs the built program on a scratch folder and
// checks exit status, printed message and the files left behind. Its runs share that folder, so
// their order matters.
TEST(DecoySource, NumbersAreCheckedWithTheirLine) {
  struct Case {
    const char* source;
    const char* error;
  };
  // Blank lines count, so the arc on the third line is reported there. A number with a tail, such
  // as 9x or 1e3, is refused whole and not read as 9 or 1.
  const Case cases[] = {
      {"shape 4 3\nline 250 -5000 0 1 1\n",
       "line 2: '-5000' is not a whole number from -999 to 9999"},
      {"shape 4 3\ncircle 248 0 0 20000\n",
       "line 2: '20000' is not a whole number from -999 to 9999"},
      {"shape 4 3\n\narc 244 0 0 10 0 9x\n",
       "line 3: '9x' is not a whole number from -999 to 9999"},
      {"shape 4 3\nline 250 0 0 1 1e3\n", "line 2: '1e3' is not a whole number from -999 to 9999"},
      {"shape 4 3\nline 250 0 0 1 1 7\n", "line 2: more numbers than the statement takes"},
      {"shape 4 3\nline 250 0 0 1\n", "line 2: missing numbers"},
      {"shape 4 99999\n",
       "line 1: '99999' is not a whole number from -999 to 9999 (shape FORM LIMIT)"},
      {"shape 4\n", "line 1: missing numbers (shape FORM LIMIT)"},
      {"line 250 0 0 1 1\n", "line 1: unknown 'line'"},
  };
  for (const Case& c : cases) {
    std::string out, error;
    EXPECT_FALSE(MakeDecoyFile(c.source, out, error)) << c.source;
    EXPECT_EQ(error, c.error) << c.source;
  }
  // The ends of the range still fit four characters.
  std::string out, error;
  ASSERT_TRUE(MakeDecoyFile("shape 4 9999\nline 250 -999 9999 0 0\n", out, error)) << error;
  // The start point -999 9999 comes again in fields seven and eight; the last two are the form and
  // limit of the shape line.
  EXPECT_EQ(out, "0250 -999 9999 0000 0000 0000 -999 9999 0001 0004 9999\r\n");
  std::string many = "shape 1 1\n";
  for (int i = 0; i < 256; ++i) many += "line 252 0 0 1 1\n";
  EXPECT_FALSE(MakeDecoyFile(many, out, error));
  EXPECT_EQ(error, "line 257: more than 255 records");
}

TEST(AppreciationSource, CountAndLengthAreChecked) {
  std::string source = "# texts\n";
  for (int i = 0; i < 81; ++i) source += "Très bien " + std::to_string(i) + "\n";
  std::string out, error;
  ASSERT_TRUE(MakeAppreciations(source, out, error)) << error;
  EXPECT_EQ(out.substr(0, 16),
            "00 Tr\x8A"
            "s bien 0\r\n");
  out.clear();
  EXPECT_FALSE(MakeAppreciations(source + "one more\n", out, error));
  EXPECT_EQ(error, "line 83: more than 81 texts");
  out.clear();
  // Texts count from 0 and lines from 1, so the second line is text 1; its 61 characters are one
  // over the limit.
  EXPECT_FALSE(MakeAppreciations("x\n" + std::string(61, 'a') + "\n", out, error));
  EXPECT_EQ(error, "line 2: text 1 is longer than 60 characters");
  // A control byte would cut its line or the file.
  for (const char* bad : {"x\nend\x19here\n", "x\ntab\there\n", "x\ncut\rshort\n"}) {
    out.clear();
    EXPECT_FALSE(MakeAppreciations(bad, out, error)) << bad;
    EXPECT_EQ(error, "line 2: text 1 holds a control character") << bad;
  }
}

// The file a write fails on is the one named, with the real reason; the old output stays whole
// and no empty file appears.
TEST(Contentmake, WriteFailuresNameTheTargetAndKeepTheOldFile) {
  test::ScratchFolder dir("contentmake");
  dir.Write("decoys.txt", "shape 4 3\nline 250 -5 -15 -5 15\n");
  dir.Write("out.usi", "old decoys");
  const std::string tool = ZR_CONTENTMAKE;
  // The source is good and only the output folder is absent, so the message must name the output
  // path.
  test::ToolRun missing =
      test::RunTool(tool + " usi '" + dir / "decoys.txt" + "' '" + dir / "no/out.usi" + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.output, dir / "no/out.usi" + ": cannot write: path not found\n");
  dir.Write("bad.txt", "shape 4 3\nline 250 -5000 0 0 0\n");
  test::ToolRun bad =
      test::RunTool(tool + " usi '" + dir / "bad.txt" + "' '" + dir / "out.usi" + "'");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.output,
            dir / "bad.txt" + ": line 2: '-5000' is not a whole number from -999 to 9999\n");
  EXPECT_EQ(dir.Read("out.usi"), "old decoys");
  test::ToolRun absent =
      test::RunTool(tool + " usi '" + dir / "absent.txt" + "' '" + dir / "out.usi" + "'");
  EXPECT_EQ(absent.status, 1);
  EXPECT_EQ(absent.output, dir / "absent.txt" + ": cannot read: file not found\n");
  // This run comes last because it replaces the old content that the check after the bad source
  // needs.
  test::ToolRun good =
      test::RunTool(tool + " usi '" + dir / "decoys.txt" + "' '" + dir / "out.usi" + "'");
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_EQ(dir.Read("out.usi"), "0250 -005 -015 -005 0015 0000 -005 -015 0001 0004 0003\r\n");
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    names.push_back(e.path().filename());
  // directory_iterator gives no fixed order, hence the sort. The exact list also rules out a
  // leftover temporary file.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bad.txt", "decoys.txt", "out.usi"}));
}

}  // namespace
}  // namespace zr::tools
