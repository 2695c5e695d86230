// plvshow draws through the program's primitives: strokes no real exercise holds (a hidden circle
// of radius 999, a kind below 241, a negative radius) end, and draw as the program would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/plv_file.h"
#include "tool_run.h"

namespace zr::tools {
namespace {

// The ten words go in unchecked, word 0 being the kind, so a test can build strokes that break the
// format's usual ranges.
PlvEntity Stroke(std::array<int16_t, 10> w) {
  PlvEntity e;
  e.w = w;
  return e;
}

TEST(Plvshow, HostileStrokesEndAndDraw) {
  test::ScratchFolder dir("plvshow");
  PlvFile file;
  // For circles and arcs word 3 is the radius; -32768 is the lowest int16_t, and its negation does
  // not fit in 16 bits.
  file.views[0] = {
      Stroke({kCircleHidden, 0, 0, 999, 0, 0, 0, 0, 1, 4}),
      Stroke({kArcAxis, 10, 10, 999, 0, 359, 0, 0, 2, 4}),
      Stroke({100, 5, 5, 40, 40, 0, 0, 0, 3, 1}),
      Stroke({kArcHidden, 0, 0, -500, 10, 350, 0, 0, 4, 4}),
      Stroke({kCircleAxis, 0, 0, -32768, 0, 0, 0, 0, 5, 4}),
      Stroke({kLineContour, -50, -50, 50, 50, 0, 0, 0, 6, 1}),
  };
  file.views[1] = file.views[0];
  file.views[2] = file.views[0];
  dir.Write("X01.PLV", WritePlv(file));
  const std::string tool = ZR_PLVSHOW;
  // The slash binds tighter than the plus, so each path is complete before it is quoted. A drawing
  // loop that outlasts 20 seconds is killed and gives status 124, failing the check below instead
  // of hanging the test.
  test::ToolRun run =
      test::RunTool(tool + " '" + dir / "X01.PLV" + "' '" + dir / "x01.png" + "'", 20);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "x01.png"));
  struct Case {
    std::string args;
    int status;
    std::string output;
  };
  // The arguments stay unquoted, so the shell splits " 3 0" into orientation 3, which is in range,
  // and arrangement 0, which is not.
  const Case cases[] = {
      {" 24", 2, "plvshow: the orientation is 0 to 23, the arrangement 1 to 4\n"},
      {" -1", 2, "plvshow: the orientation is 0 to 23, the arrangement 1 to 4\n"},
      {" 3 0", 2, "plvshow: the orientation is 0 to 23, the arrangement 1 to 4\n"},
      {" 3x", 2, "plvshow: the orientation is 0 to 23, the arrangement 1 to 4\n"},
  };
  for (const Case& c : cases) {
    test::ToolRun bad =
        test::RunTool(tool + " '" + dir / "X01.PLV" + "' '" + dir / "y.png" + "'" + c.args, 20);
    EXPECT_EQ(bad.status, c.status) << c.args;
    EXPECT_EQ(bad.output, c.output) << c.args;
  }
  // The folder "no" is never made, so the write fails: status 1, against 2 for bad arguments.
  test::ToolRun nowhere =
      test::RunTool(tool + " '" + dir / "X01.PLV" + "' '" + dir / "no/x.png" + "'", 20);
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.output, dir / "no/x.png" + ": cannot write: path not found\n");
}

}  // namespace
}  // namespace zr::tools
