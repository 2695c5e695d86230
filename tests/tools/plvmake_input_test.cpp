// plvmake refuses a description with a number it cannot use, naming the line, and writes
// nothing then.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plvmake/part_description.h"
#include "tool_run.h"

namespace zr::tools {
namespace {

TEST(PartDescriptionNumbers, EveryNumberIsCheckedWithItsLine) {
  const std::string stock = "units mm\nstock box 60 40 20\n";
  struct Case {
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {"scale nan\n", "line 1: 'nan' is not a usable number (finite, at most 10000 in size)"},
      {"scale 1e300\n", "line 1: '1e300' is not a usable number (finite, at most 10000 in size)"},
      {"scale 0\n", "line 1: scale needs pixels per mm, more than 0 and at most 20"},
      {"scale 50\n", "line 1: scale needs pixels per mm, more than 0 and at most 20"},
      {"scale 2 3\n", "line 1: unexpected '3' after the scale"},
      {"stock box 60 inf 20\n",
       "line 1: 'inf' is not a usable number (finite, at most 10000 in size)"},
      {"stock box 60 0 20\n", "line 1: the stock's sizes must be greater than 0"},
      {"stock cylinder -3 20 z\n", "line 1: the stock's sizes must be greater than 0"},
      {"stock box 60 40 20 form 2.5\n", "line 1: '2.5' is not a whole number"},
      {"stock box 60 40 20 colour 3\n", "line 1: stock ends with 'form CODE'"},
      {stock + "step box 0 0 0 nan 1 1\n",
       "line 3: 'nan' is not a usable number (finite, at most 10000 in size)"},
      {stock + "hole at 30 20 20 axis -z d -1e400 through\n",
       "line 3: '-1e400' is not a usable number (finite, at most 10000 in size)"},
      {stock + "step form 1e300 box 0 0 0 1 1 1\n",
       "line 3: '1e300' is not a usable number (finite, at most 10000 in size)"},
      {stock + "chamfer size 0.5 edge 30 0 NaN\n",
       "line 3: 'NaN' is not a usable number (finite, at most 10000 in size)"},
      {stock + "incline prism y 0 0 10 0 nan 5\n",
       "line 3: 'nan' is not a usable number (finite, at most 10000 in size)"},
      {stock + "boss cylinder 30 20 20 z 1e5 length 4\n",
       "line 3: '1e5' is not a usable number (finite, at most 10000 in size)"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePartDescription(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  std::string error;
  EXPECT_TRUE(ParsePartDescription("scale 2.5\nstock box 60 40 20 form 3\n", error)) << error;
}

// A refused description gives its reason and leaves no exercise behind (it used to write an empty
// one and exit 0).
TEST(Plvmake, ABadNumberWritesNothing) {
  test::ScratchFolder dir("plvmake");
  dir.Write("bad.part", "units mm\nscale nan\nstock box 60 40 20\n");
  const std::string tool = ZR_PLVMAKE;
  test::ToolRun run = test::RunTool(tool + " '" + dir / "bad.part" + "' '" + dir / "OUT.PLV" + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.output, dir / "bad.part" +
                            ": line 2: 'nan' is not a usable number (finite, at most 10000 in "
                            "size)\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "OUT.PLV"));
  test::ToolRun absent =
      test::RunTool(tool + " '" + dir / "absent.part" + "' '" + dir / "OUT.PLV" + "'");
  EXPECT_EQ(absent.status, 1);
  EXPECT_EQ(absent.output, dir / "absent.part" + ": cannot read: file not found\n");
}

// Views turn about the part's centre: an odd size in pixels is refused, unless the part is its
// own mirror image across that size (a bar of 40.5 mm, a true hexagon), whose points keep their
// twins through the snap.
TEST(Plvmake, AnOddSizeOnlyForAPartSymmetricAcrossIt) {
  test::ScratchFolder dir("plvmake");
  const std::string tool = ZR_PLVMAKE;
  dir.Write("bar.part", "units mm\nscale 2\nstock cylinder 40.5 20 z\n");
  dir.Write("flat.part",
            "units mm\nscale 2\nstock cylinder 40.5 20 z\nflat box 15 -30 -1 30 30 21\n");
  dir.Write("block.part", "units mm\nscale 2\nstock box 60.5 40 20\n");
  dir.Write("stepped.part",
            "units mm\nscale 2\nstock box 60.5 40 20\nstep box -1 -1 10 20 41 21\n");
  test::ToolRun bar = test::RunTool(tool + " '" + dir / "bar.part" + "' '" + dir / "B.PLV" + "'");
  EXPECT_EQ(bar.status, 0) << bar.output;
  test::ToolRun flat = test::RunTool(tool + " '" + dir / "flat.part" + "' '" + dir / "F.PLV" + "'");
  EXPECT_EQ(flat.status, 1);
  EXPECT_NE(flat.output.find("the part's size along x is 70.500000 px: it must be an even number "
                             "of pixels, or the part symmetric across it"),
            std::string::npos)
      << flat.output;
  // A plain block is symmetric too; with a step at one end it is not.
  test::ToolRun block =
      test::RunTool(tool + " '" + dir / "block.part" + "' '" + dir / "K.PLV" + "'");
  EXPECT_EQ(block.status, 0) << block.output;
  test::ToolRun stepped =
      test::RunTool(tool + " '" + dir / "stepped.part" + "' '" + dir / "S.PLV" + "'");
  EXPECT_EQ(stepped.status, 1);
  EXPECT_NE(stepped.output.find("size along x is 121.000000 px"), std::string::npos)
      << stepped.output;
}

}  // namespace
}  // namespace zr::tools
