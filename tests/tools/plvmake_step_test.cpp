// A part from a CAD program: plvmake reads a STEP solid with its side file and makes the very
// exercise its part description makes, placed by the side file; it refuses what is no part.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <filesystem>
#include <gp_Pln.hxx>
#include <string>

#include "common/text_file.h"
#include "plvmake/part_description.h"
#include "plvmake/solid_model.h"
#include "plvmake/step_part.h"
#include "tool_run.h"

namespace zr::tools {
namespace {

std::string Quote(const std::string& s) {
  return "'" + s + "'";
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadText(path, bytes)) << path;
  return bytes;
}

// Written out as STEP and read back with the part description as its side file, a shipped part
// gives its shipped exercise byte for byte: geometry, face labels and stroke order all come back.
class StepRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(StepRoundTrip, GivesTheShippedExerciseByteForByte) {
  test::ScratchFolder dir("plvmake-step");
  const std::string name = GetParam(), tool = ZR_PLVMAKE;
  const std::string part = std::string(ZR_DATA) + "/parts/" + name + ".part";
  test::ToolRun write =
      test::RunTool(tool + " --write-step " + Quote(part) + " " + Quote(dir / (name + ".step")));
  ASSERT_EQ(write.status, 0) << write.output;
  test::ToolRun read = test::RunTool(tool + " --step " + Quote(dir / (name + ".step")) + " " +
                                     Quote(part) + " " + Quote(dir.path().string()));
  ASSERT_EQ(read.status, 1) << "a folder needs the exercise's name: " << read.output;
  read = test::RunTool(tool + " --step " + Quote(dir / (name + ".step")) + " " + Quote(part) + " " +
                       Quote(dir / (name + ".PLV")));
  ASSERT_EQ(read.status, 0) << read.output;
  EXPECT_TRUE(FileBytes(dir / (name + ".PLV")) ==
              FileBytes(std::string(ZR_DATA) + "/" + name + ".PLV"));
}

// A block with a step, a notch and a hole (faces whose loops the file cannot list in the
// modelling's order); a turned part whose drawing needs every digit of its numbers; a bracket
// whose fillet a later rib cuts in two.
INSTANTIATE_TEST_SUITE_P(Parts, StepRoundTrip, ::testing::Values("F10", "M09", "D07"));

// A part drawn standing otherwise in its CAD file: the side file's front and up turn it, and its
// feature lines are written in the file's own axes.
TEST(StepPlacement, TurnsThePartIntoTheViews) {
  struct Case {
    const char* front;
    const char* up;
    const char* step;  // data/parts/F01's step, in the file's axes
    // file axes from the views' (x, y, z): the turn the CAD file stands in
    double m[3][3];
  };
  // The views' y is the front direction, z the up one, x = y × z.
  const Case cases[] = {
      {"x", "z", "step box 0 0 30 40 -30 50", {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
      {"-z", "x", "step box 30 0 0 50 -30 -40", {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}},
  };
  std::string error;
  std::string text;
  ASSERT_TRUE(ReadText(std::string(ZR_DATA) + "/parts/F01.part", text));
  std::optional<PartDescription> part = ParsePartDescription(text, error);
  ASSERT_TRUE(part) << error;
  std::optional<SolidModel> model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  const std::string tool = ZR_PLVMAKE;
  for (const Case& c : cases) {
    test::ScratchFolder dir("plvmake-turn");
    gp_Trsf t;
    t.SetValues(c.m[0][0], c.m[0][1], c.m[0][2], 0, c.m[1][0], c.m[1][1], c.m[1][2], 0, c.m[2][0],
                c.m[2][1], c.m[2][2], 0);
    TopoDS_Shape turned = BRepBuilderAPI_Transform(model->shape, t, Standard_True).Shape();
    ASSERT_EQ(WriteStepSolid(turned, dir / "part.step"), "");
    dir.Write("part.side", std::string("front ") + c.front + "\nup " + c.up +
                               "\nname F01\nscale 2\n" + c.step + "\n");
    test::ToolRun run = test::RunTool(tool + " --step " + Quote(dir / "part.step") + " " +
                                      Quote(dir / "part.side") + " " + Quote(dir.path().string()));
    ASSERT_EQ(run.status, 0) << c.front << " " << c.up << ": " << run.output;
    EXPECT_TRUE(FileBytes(dir / "F01.PLV") == FileBytes(std::string(ZR_DATA) + "/F01.PLV"))
        << c.front << " " << c.up;
  }
}

// A face name that is no order record of that face (edited, or of another making) leaves the
// file's own order: the exercise is made, with the same strokes.
TEST(StepOrderRecord, OneThatDoesNotFitIsLeftAside) {
  test::ScratchFolder dir("plvmake-record");
  const std::string tool = ZR_PLVMAKE, part = std::string(ZR_DATA) + "/parts/F01.part";
  ASSERT_EQ(
      test::RunTool(tool + " --write-step " + Quote(part) + " " + Quote(dir / "F01.step")).status,
      0);
  const std::string step = FileBytes(dir / "F01.step");
  const std::size_t at = step.find("'loops ");
  ASSERT_NE(at, std::string::npos) << "F01 has loops the file cannot hold in their order";
  const std::size_t end = step.find('\'', at + 1);
  auto lines = [](std::string text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    std::sort(out.begin(), out.end());
    return out;
  };
  for (const char* name : {"loops 0:0,0,0,0", "loops 0:9,1,2,3", "loops 1:0,1,2,3", "loops x:y",
                           "loops 0:0,1", "loops ", "loops 0:99999999999999999999999"}) {
    dir.Write("bad.step", step.substr(0, at + 1) + name + step.substr(end));
    test::ToolRun run = test::RunTool(tool + " --step " + Quote(dir / "bad.step") + " " +
                                      Quote(part) + " " + Quote(dir / "F01.PLV"));
    ASSERT_EQ(run.status, 0) << name << ": " << run.output;
    EXPECT_EQ(lines(FileBytes(dir / "F01.PLV")),
              lines(FileBytes(std::string(ZR_DATA) + "/F01.PLV")))
        << name;
  }
}

// The side file's own lines, and a description's lines refused with their numbers as there.
TEST(SideFile, ReadsPlacementAndNameAndRefusesWithTheLine) {
  std::string error;
  std::optional<SideFile> side = ParseSideFile(
      "# a bracket\nfront -x  # seen from the right\nup y\nname D25\n"
      "tapped at 40 -26 0 axis +y m 18 depth 16 thread 12\n",
      error);
  ASSERT_TRUE(side) << error;
  EXPECT_EQ(side->placement.front.axis, 0);
  EXPECT_EQ(side->placement.front.sign, -1);
  EXPECT_EQ(side->placement.up.axis, 1);
  EXPECT_EQ(side->name, "D25");
  EXPECT_FALSE(side->part.stockIsCylinder);
  ASSERT_EQ(side->part.features.size(), 1u);
  EXPECT_EQ(side->part.features[0].line, 5);
  EXPECT_EQ(side->part.features[0].form, 7);  // blind tapped hole
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"front w\n", "line 1: front needs a direction: x, -x, y, -y, z or -z"},
      {"scale 2\nup y\n", "line 2: front and up must be square to each other"},
      {"front y z\n", "line 1: unexpected 'z' after front"},
      {"name X25\n", "line 1: name needs the series F, M or D and at most 8 letters and digits"},
      {"name D123456789\n",
       "line 1: name needs the series F, M or D and at most 8 letters and digits"},
      {"name D2-5\n", "line 1: name needs the series F, M or D and at most 8 letters and digits"},
      {"up z\nhole at 1 2 3 axis -z d 8\n",
       "line 2: hole needs at, axis, d (or m) and through or depth"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseSideFile(c.text, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
  }
}

// What is not a part, or not one that fits, is refused with its reason and writes nothing.
TEST(StepRefusals, SayWhyAndWriteNothing) {
  test::ScratchFolder dir("plvmake-refuse");
  BRep_Builder builder;
  TopoDS_Compound two;
  builder.MakeCompound(two);
  builder.Add(two, BRepPrimAPI_MakeBox(20, 20, 20).Shape());
  builder.Add(two, BRepPrimAPI_MakeBox(gp_Pnt(30, 0, 0), 20, 20, 20).Shape());
  ASSERT_EQ(WriteStepSolid(two, dir / "two.step"), "");
  ASSERT_EQ(
      WriteStepSolid(BRepBuilderAPI_MakeFace(gp_Pln(), 0, 20, 0, 20).Shape(), dir / "face.step"),
      "");
  ASSERT_EQ(WriteStepSolid(BRepPrimAPI_MakeBox(100, 40, 40).Shape(), dir / "long.step"), "");
  ASSERT_EQ(WriteStepSolid(BRepPrimAPI_MakeBox(80, 40, 40).Shape(), dir / "block.step"), "");
  dir.Write("text.step", "title \"not STEP\"\nstock box 10 10 10\n");
  dir.Write("plain.side", "scale 2\n");
  dir.Write("square.side", "front z\nup z\n");
  dir.Write("astray.side",
            "scale 2\nhole at 40 20 40 axis -z d 8 through\n"
            "hole at 200 20 40 axis -z d 8 through\n");
  struct Case {
    const char* step;
    const char* side;
    const char* says;
  };
  const Case cases[] = {
      {"text.step", "plain.side", "text.step: is not a STEP file"},
      {"face.step", "plain.side", "face.step: holds no solid"},
      {"two.step", "plain.side", "two.step: holds 2 solids: one part a file"},
      {"long.step", "plain.side",
       "long.step: the part is 100.0 mm along x: at scale 2 that is 200 pixels, more than the 180"},
      {"block.step", "square.side", "square.side: line 2: front and up must be square"},
      {"block.step", "astray.side", "astray.side: line 2: hole: no face of the solid lies on it"},
  };
  const std::string tool = ZR_PLVMAKE;
  for (const Case& c : cases) {
    test::ToolRun run = test::RunTool(tool + " --step " + Quote(dir / c.step) + " " +
                                      Quote(dir / c.side) + " " + Quote(dir / "OUT.PLV"));
    EXPECT_EQ(run.status, 1) << c.step << " " << c.side;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "OUT.PLV")) << c.step << " " << c.side;
  }
  // The plain block, for the contrast: it is made.
  test::ToolRun run = test::RunTool(tool + " --step " + Quote(dir / "block.step") + " " +
                                    Quote(dir / "plain.side") + " " + Quote(dir / "OUT.PLV"));
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
}  // namespace zr::tools
