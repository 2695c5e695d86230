// The authoring tool's inclined features: a plane cut inclined to all three planes of projection,
// and a hole drilled square to an inclined face.
#include <gtest/gtest.h>

#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <algorithm>
#include <cmath>

#include "plvcheck/model_checks.h"
#include "plvmake/part_description.h"
#include "plvmake/solid_model.h"
#include "plvmake/view_drawing.h"

namespace zr::tools {
namespace {

bool Has(const std::vector<PlvEntity>& v, int kind, int x1, int y1, int x2, int y2) {
  return std::any_of(v.begin(), v.end(), [&](const PlvEntity& e) {
    return e.kind() == kind && ((e.w[1] == x1 && e.w[2] == y1 && e.w[3] == x2 && e.w[4] == y2) ||
                                (e.w[1] == x2 && e.w[2] == y2 && e.w[3] == x1 && e.w[4] == y1));
  });
}

double Volume(const SolidModel& m) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(m.shape, props);
  return props.Mass();
}

std::optional<SolidModel> Model(const std::string& text) {
  std::string error;
  auto part = ParsePartDescription(text, error);
  EXPECT_TRUE(part) << error;
  if (!part) return std::nullopt;
  auto model = BuildSolid(*part, error);
  EXPECT_TRUE(model) << error;
  return model;
}

TEST(PlaneCut, CutsTheCornerOnTheSideItsPointsTurnTowards) {
  // The corner (40, 0, 40) goes, cut through three points of its three edges, 20 mm from it.
  auto corner = Model("stock box 40 40 40\ncut form 3 plane 20 0 40 40 0 20 40 20 40\n");
  ASSERT_TRUE(corner);
  EXPECT_NEAR(Volume(*corner), 64000 - 8000.0 / 6, 1e-6);
  // The same points in the other order keep the small corner and cut everything else.
  auto rest = Model("stock box 40 40 40\ncut form 3 plane 20 0 40 40 20 40 40 0 20\n");
  ASSERT_TRUE(rest);
  EXPECT_NEAR(Volume(*rest), 8000.0 / 6, 1e-6);

  std::vector<std::string> problems;
  // The face is inclined to all three planes: an oblique edge in each principal view.
  std::vector<PlvEntity> front = DrawView(*corner, 0, 2, problems);
  std::vector<PlvEntity> top = DrawView(*corner, 1, 2, problems);
  std::vector<PlvEntity> right = DrawView(*corner, 4, 2, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(Has(front, kLineContour, 0, 40, 40, 0));
  EXPECT_TRUE(Has(top, kLineContour, 0, -40, 40, 0));
  EXPECT_TRUE(Has(right, kLineContour, -40, 0, 0, 40));
  // The cut edges of the block are shortened to the plane.
  EXPECT_TRUE(Has(front, kLineContour, -40, 40, 0, 40));
  EXPECT_FALSE(Has(front, kLineContour, -40, 40, 40, 40));
}

TEST(PlaneCut, RejectsThreePointsOnOneLine) {
  std::string error;
  EXPECT_FALSE(
      ParsePartDescription("stock box 10 10 10\ncut form 3 plane 0 0 0 1 1 1 2 2 2\n", error));
  EXPECT_EQ(error, "line 2: the three points of a plane lie on one line");
}

// A 45-degree incline from (10, 40) to (40, 10) seen from the front, and a blind hole square to
// it from the middle of the face.
const char* kObliquePart =
    "scale 2\nstock box 40 40 40\nincline prism y 9 41 41 41 41 9\n"
    "hole at 25 20 25 axis -1 0 -1 d 8 depth 10\n";

TEST(ObliqueHole, IsReadAsADirectionOfThreeNumbers) {
  std::string error;
  auto part = ParsePartDescription(kObliquePart, error);
  ASSERT_TRUE(part) << error;
  const HoleSpec& h = part->features[1].hole;
  EXPECT_TRUE(h.oblique);
  Vec3 d = HoleDirection(h);
  EXPECT_NEAR(d[0], -std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(d[1], 0, 1e-12);
  EXPECT_NEAR(d[2], -std::sqrt(0.5), 1e-12);
  // Three numbers along one axis make the ordinary hole along that axis.
  part =
      ParsePartDescription("stock box 10 10 10\nhole at 5 5 10 axis 0 0 -3 d 3 through\n", error);
  ASSERT_TRUE(part) << error;
  EXPECT_FALSE(part->features[0].hole.oblique);
  EXPECT_EQ(part->features[0].hole.dir.axis, 2);
  EXPECT_EQ(part->features[0].hole.dir.sign, -1);
  EXPECT_FALSE(
      ParsePartDescription("stock box 10 10 10\nhole at 5 5 10 axis 0 0 0 d 3 through\n", error));
  EXPECT_EQ(error, "line 2: axis direction is zero");
  EXPECT_FALSE(ParsePartDescription(
      "stock box 10 10 10\ntapped at 5 5 10 axis 1 0 -1 m 12 depth 4\n", error));
  EXPECT_EQ(error, "line 2: a tapped hole is drilled along x, y or z");
}

TEST(ObliqueHole, IsDrilledSquareToTheFaceAndDrawnWithItsCentreLines) {
  std::string error;
  auto part = ParsePartDescription(kObliquePart, error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  // Along the axis: empty at 9 mm deep, material past the drill point.
  const double s = std::sqrt(0.5);
  BRepClass3d_SolidClassifier in(model->shape, gp_Pnt(25 - 9 * s, 20, 25 - 9 * s), 1e-6);
  EXPECT_EQ(in.State(), TopAbs_OUT);
  BRepClass3d_SolidClassifier past(model->shape, gp_Pnt(25 - 14 * s, 20, 25 - 14 * s), 1e-6);
  EXPECT_EQ(past.State(), TopAbs_IN);
  // Beside the axis, 3 mm off it at 5 mm deep: inside the drill; 5 mm off: material.
  BRepClass3d_SolidClassifier side(model->shape, gp_Pnt(25 - 5 * s, 23, 25 - 5 * s), 1e-6);
  EXPECT_EQ(side.State(), TopAbs_OUT);
  BRepClass3d_SolidClassifier wall(model->shape, gp_Pnt(25 - 5 * s, 25, 25 - 5 * s), 1e-6);
  EXPECT_EQ(wall.State(), TopAbs_IN);
  EXPECT_TRUE(CheckHoles(*part, *model).empty());

  std::vector<std::string> problems;
  std::vector<PlvEntity> front = DrawView(*model, 0, 2, problems);
  std::vector<PlvEntity> top = DrawView(*model, 1, 2, problems);
  EXPECT_TRUE(problems.empty());
  // From the front the axis lies in the view: one centre line at 45 degrees through the opening
  // (10, 10), 5 pixels past the hole (its drill point's tip is 12.4 mm deep).
  auto axisThrough = [](const std::vector<PlvEntity>& v, int x, int y, bool diagonal) {
    return std::any_of(v.begin(), v.end(), [&](const PlvEntity& e) {
      if (e.kind() != kLineAxis) return false;
      int dx = e.w[3] - e.w[1], dy = e.w[4] - e.w[2];
      bool onIt = long(x - e.w[1]) * dy - long(y - e.w[2]) * dx == 0;
      return onIt && (diagonal ? std::abs(dx) == std::abs(dy) && dx != 0 : dy == 0);
    });
  };
  EXPECT_TRUE(axisThrough(front, 10, 10, true));
  // From above the axis is foreshortened along x, and a centre line crosses the opening's
  // ellipse along its long axis at (10, 0): radius 4 mm and 5 pixels, 13 pixels each side.
  EXPECT_TRUE(axisThrough(top, 10, 0, false));
  EXPECT_TRUE(Has(top, kLineAxis, 10, -13, 10, 13));
}

TEST(ObliqueHole, StartingInsideTheMaterialIsFound) {
  std::string error;
  auto part = ParsePartDescription(
      "stock box 40 40 40\nincline prism y 9 41 41 41 41 9\n"
      "hole at 22 20 22 axis -1 0 -1 d 8 depth 10\n",
      error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  Problems p = CheckHoles(*part, *model);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].find("starts inside the material"), std::string::npos);
}

}  // namespace
}  // namespace zr::tools
