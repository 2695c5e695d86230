// The authoring tool: reading descriptions, cleaning strokes, and whole views of small parts.
#include <gtest/gtest.h>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <algorithm>

#include "plvmake/part_description.h"
#include "plvmake/solid_model.h"
#include "plvmake/strokes.h"
#include "plvmake/view_drawing.h"

namespace zr::tools {
namespace {

TEST(PartDescription, ReadsStockFeaturesAndTheirForms) {
  std::string error;
  auto part = ParsePartDescription(
      "title \"Bloc\"  # comment\nunits mm\nscale 2\nstock box 80 40 50\n"
      "step box 0 0 30 30 40 50\n"
      "hole at 55 20 50 axis -z d 12 depth 20\n"
      "tapped at 10 10 50 axis -z m 8 through\n"
      "tapped at 20 10 50 axis -z m 8 depth 12 thread 9\n"
      "cut form 33 prism y 0 0 10 0 0 10\n"
      "fillet radius 4 edge 0 20 0 edge 80 20 0\n",
      error);
  ASSERT_TRUE(part) << error;
  EXPECT_EQ(part->title, "Bloc");
  EXPECT_EQ(part->stockSize, (Vec3{80, 40, 50}));
  ASSERT_EQ(part->features.size(), 6u);
  EXPECT_EQ(part->features[0].form, 13);
  EXPECT_EQ(part->features[1].form, 5);  // a blind hole
  EXPECT_EQ(part->features[2].form, 6);  // tapped through
  EXPECT_EQ(part->features[3].form, 7);  // tapped blind
  EXPECT_EQ(part->features[3].hole.threadDepth, 9);
  EXPECT_EQ(part->features[4].shapes[0].polygon.size(), 3u);
  EXPECT_EQ(part->features[5].edgePoints.size(), 2u);
}

TEST(PartDescription, RejectsBadLinesWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"stock box 1 2\n", "line 1: stock box"},
      {"step box 0 0 0 1 1 1\n", "line 1: the stock comes before"},
      {"stock box 10 10 10\nwiggle box 0 0 0 1 1 1\n", "line 2: unknown word 'wiggle'"},
      {"stock box 10 10 10\nhole at 5 5 10 axis -z d 3\n", "line 2: hole needs"},
      {"stock box 10 10 10\nstep form 99 box 0 0 0 1 1 1\n", "line 2: form codes"},
      {"stock box 10 10 10\nincline prism y 0 0 1 1\n", "line 2: prism outline needs three"},
      {"stock box 10 10 10\ncounterbore at 5 5 10 axis -z d 6 cd 4 cdepth 2 through\n",
       "line 2: counterbore needs cd larger"},
      {"units inch\n", "line 1: only 'units mm'"},
      {"stock box 10 10 10 form 99\n", "line 1: form codes"},
      {"stock box 10 10 10\nhole at 5 5 10 axis -z d 3 through form 0\n", "line 2: form codes"},
      {"stock box 10 10 10\nfillet radius 2\n", "line 2: fillet needs a size and edges"},
      {"stock box 10 10 10\nchamfer size 1 edge 0 0 0 colour 2\n",
       "line 2: unexpected 'colour' in chamfer"},
      {"stock box 10 10 10\nstep form 3\n", "line 2: step needs a shape"},
      {"stock cylinder 10 20 x\nthread at 20 0 0 axis -x m 10 through\n", "line 2: thread needs"},
      {"stock cylinder 10 20 x\nadd cone 20 0 0 +x 10 10 length 4\n", "line 2: cone needs two"},
      {"stock cylinder 10 20 x\nadd sphere 20 0 0 +x\n", "line 2: sphere needs"},
      {"stock box 10 10 10\nboss cylinder 5 5 10 0 0 0 4 length 2\n", "line 2: axis direction"},
      {"stock box 60 40 10\nobround arc 30 10 -1 +z 20 8 30 250 length 12\n",
       "line 2: arc needs R greater"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParsePartDescription(c.text, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
  }
}

RawStroke Seg(LineClass cls, int feature, double x1, double y1, double x2, double y2) {
  RawStroke s;
  s.cls = cls;
  s.feature = feature;
  s.prim.x1 = x1, s.prim.y1 = y1, s.prim.x2 = x2, s.prim.y2 = y2;
  return s;
}

RawStroke ArcOf(int feature, double a1, double a2) {
  RawStroke s;
  s.feature = feature;
  s.prim.isArc = true;
  s.prim.cx = 1, s.prim.cy = 2, s.prim.r = 5, s.prim.a1 = a1, s.prim.a2 = a2;
  return s;
}

std::vector<std::array<double, 4>> Ends(const std::vector<RawStroke>& v, LineClass cls,
                                        int feature) {
  std::vector<std::array<double, 4>> out;
  for (const RawStroke& s : v)
    if (s.cls == cls && s.feature == feature && !s.prim.isArc) {
      std::array<double, 4> e{s.prim.x1, s.prim.y1, s.prim.x2, s.prim.y2};
      if (e[0] > e[2] || (e[0] == e[2] && e[1] > e[3])) e = {e[2], e[3], e[0], e[1]};
      out.push_back(e);
    }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(CleanStrokes, TakesHiddenPiecesAwayUnderVisibleOnes) {
  auto out = CleanStrokes(
      {Seg(LineClass::Hidden, 0, 0, 0, 10, 0), Seg(LineClass::Contour, 0, 5, 0, 2, 0)}, 0.1);
  using E = std::vector<std::array<double, 4>>;
  EXPECT_EQ(Ends(out, LineClass::Hidden, 0), (E{{0, 0, 2, 0}, {5, 0, 10, 0}}));
  EXPECT_EQ(Ends(out, LineClass::Contour, 0), (E{{2, 0, 5, 0}}));
}

TEST(CleanStrokes, MergesPiecesOfOneLineAndGivesSharedPiecesToTheLaterFeature) {
  auto out =
      CleanStrokes({Seg(LineClass::Contour, 1, 0, 0, 0, 4), Seg(LineClass::Contour, 1, 0, 4, 0, 9),
                    Seg(LineClass::Contour, 2, 0, 6, 0, 12)},
                   0.1);
  using E = std::vector<std::array<double, 4>>;
  EXPECT_EQ(Ends(out, LineClass::Contour, 1), (E{{0, 0, 0, 6}}));
  EXPECT_EQ(Ends(out, LineClass::Contour, 2), (E{{0, 6, 0, 12}}));
  // Pieces shorter than the limit go.
  EXPECT_TRUE(CleanStrokes({Seg(LineClass::Contour, 0, 0, 0, 0.05, 0)}, 0.1).empty());
}

TEST(CleanStrokes, JoinsArcsIntoACircleAndAcrossZeroDegrees) {
  auto full = CleanStrokes({ArcOf(3, 0, 180), ArcOf(3, 180, 360)}, 0.1);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_TRUE(full[0].prim.IsFullCircle());
  auto across = CleanStrokes({ArcOf(3, 300, 360), ArcOf(3, 0, 40)}, 0.1);
  ASSERT_EQ(across.size(), 1u);
  EXPECT_DOUBLE_EQ(across[0].prim.a1, 300);
  EXPECT_DOUBLE_EQ(across[0].prim.a2, 400);
}

bool Has(const std::vector<PlvEntity>& v, std::array<int16_t, 10> w) {
  return std::any_of(v.begin(), v.end(), [&](const PlvEntity& e) {
    PlvEntity a = e;
    // Segments compare whichever way round they were written.
    if (a.IsLine() && (a.w[1] > a.w[3] || (a.w[1] == a.w[3] && a.w[2] > a.w[4])))
      std::swap(a.w[1], a.w[3]), std::swap(a.w[2], a.w[4]);
    return a.w == w;
  });
}

TEST(DrawView, BlockWithAThroughHole) {
  std::string error;
  auto part = ParsePartDescription(
      "scale 2\nstock box 80 40 50\nhole at 40 20 50 axis -z d 12 through\n", error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  std::vector<PlvEntity> front = DrawView(*model, 0, 2, problems);
  std::vector<PlvEntity> top = DrawView(*model, 1, 2, problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(front.size(), 7u);  // four outline lines, two hidden lines, the axis
  EXPECT_TRUE(Has(front, {252, -80, -50, 80, -50, 0, -80, -50, 1, 1}));
  EXPECT_TRUE(Has(front, {252, -80, 50, 80, 50, 0, -80, -50, 1, 1}));
  EXPECT_TRUE(Has(front, {252, -80, -50, -80, 50, 0, -80, -50, 2, 1}));
  EXPECT_TRUE(Has(front, {250, -12, -50, -12, 50, 0, -12, -50, 4, 4}));
  EXPECT_TRUE(Has(front, {250, 12, -50, 12, 50, 0, -12, -50, 4, 4}));
  EXPECT_TRUE(Has(front, {249, 0, -55, 0, 55, 0, -12, -50, 4, 4}));
  ASSERT_EQ(top.size(), 7u);  // the outline, the hole and its two centre lines
  EXPECT_TRUE(Has(top, {248, 0, 0, 12, 0, 0, 0, 0, 4, 4}));
  EXPECT_TRUE(Has(top, {249, -17, 0, 17, 0, 0, 0, 0, 4, 4}));
  EXPECT_TRUE(Has(top, {249, 0, -17, 0, 17, 0, 0, 0, 4, 4}));
  EXPECT_TRUE(Has(top, {252, -80, 40, 80, 40, 0, -80, -40, 1, 1}));
}

TEST(DrawView, TappedBlindHoleGetsItsThreadMarks) {
  std::string error;
  auto part = ParsePartDescription(
      "scale 2\nstock box 40 40 40\ntapped at 20 20 40 axis -z m 10 depth 20 thread 15\n", error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  std::vector<PlvEntity> top = DrawView(*model, 1, 2, problems);
  std::vector<PlvEntity> front = DrawView(*model, 0, 2, problems);
  // From above: the drill seen (8.5 mm), the thread as a thin three-quarter circle of 10 mm.
  EXPECT_TRUE(Has(top, {248, 0, 0, 9, 0, 0, 0, 0, 4, 7}));
  EXPECT_TRUE(Has(top, {243, 0, 0, 10, 90, 0, 0, 0, 4, 7}));
  // From the front: the thread's diameter over 15 mm from the top (y 40 down to 10) and its end;
  // the group's reference point is its lowest point, the tip of the drill point.
  EXPECT_TRUE(Has(front, {250, -10, 10, -10, 40, 0, 0, -5, 4, 7}));
  EXPECT_TRUE(Has(front, {250, 10, 10, 10, 40, 0, 0, -5, 4, 7}));
  EXPECT_TRUE(Has(front, {250, -10, 10, 10, 10, 0, 0, -5, 4, 7}));
  EXPECT_TRUE(Has(front, {250, -9, 0, 0, -5, 0, 0, -5, 4, 7}));
}

// An external thread cuts nothing: from the side, thin lines at the root (the tapping drill's
// 17 mm for an M20) over its length and its end across the full diameter; from its free end a
// thin three-quarter circle at the root; from the other end nothing of it.
TEST(DrawView, ExternalThreadGetsItsMarksOnTheStud) {
  std::string error;
  auto part = ParsePartDescription(
      "scale 2\nstock cylinder 20 40 x\nthread at 40 0 0 axis -x m 20 depth 16\n", error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  std::vector<PlvEntity> front = DrawView(*model, 0, 2, problems);
  std::vector<PlvEntity> freeEnd = DrawView(*model, 4, 2, problems);
  std::vector<PlvEntity> headEnd = DrawView(*model, 2, 2, problems);
  // The free end at x 40 mm (40 px right of the centre), the thread's end 16 mm in (8 px).
  EXPECT_TRUE(Has(front, {251, 8, -17, 40, -17, 0, 8, -20, 4, 10}));
  EXPECT_TRUE(Has(front, {251, 8, 17, 40, 17, 0, 8, -20, 4, 10}));
  EXPECT_TRUE(Has(front, {252, 8, -20, 8, 20, 0, 8, -20, 4, 10}));
  EXPECT_EQ(front.size(), 8u);  // and the stud's four lines and its axis
  EXPECT_TRUE(Has(freeEnd, {243, 0, 0, 17, 90, 0, 0, 0, 4, 10}));
  EXPECT_EQ(freeEnd.size(), 4u);
  EXPECT_EQ(headEnd.size(), 3u);  // the outline and the centre lines only
  EXPECT_TRUE(problems.empty());
}

// A taper and a ball end added to turned stock: the cone's outline runs from one diameter to the
// other, the ball is seen as its circle, and the stock's centre line runs on through both.
TEST(DrawView, ATaperAndABallEndShareTheStocksAxis) {
  std::string error;
  auto part = ParsePartDescription(
      "scale 2\nstock cylinder 20 30 x\nadd form 2 cone 30 0 0 +x 20 10 length 10\n"
      "add form 2 sphere -6 0 0 +x 16\n",
      error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  std::vector<PlvEntity> front = DrawView(*model, 0, 2, problems);
  EXPECT_TRUE(problems.empty());
  // The part runs from x -14 mm (the ball) to 40 mm (the taper's end): its centre is at 13 mm.
  EXPECT_TRUE(Has(front, {252, 34, 20, 54, 10, 0, 34, -20, 4, 2}));
  EXPECT_TRUE(Has(front, {252, 34, -20, 54, -10, 0, 34, -20, 4, 2}));
  EXPECT_TRUE(Has(front, {252, 54, -10, 54, 10, 0, 34, -20, 4, 2}));
  // The ball's circle, but for the piece inside the stock's end.
  EXPECT_TRUE(Has(front, {244, -38, 0, 16, 41, 319, -38, 0, 5, 2}));
  EXPECT_TRUE(Has(front, {249, -59, 0, 59, 0, 0, -26, -20, 2, 2}));
}

// An arc slot through a plate, seen from above: its two arcs about the centre given, a round end
// at each angle with its centre cross, and no centre line at the arc's own centre.
TEST(DrawView, AnArcSlotHasTwoArcsAndTwoRoundEnds) {
  std::string error;
  auto part = ParsePartDescription(
      "scale 2\nstock box 60 40 10\nobround arc 30 10 -1 +z 20 8 30 150 length 12\n", error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  std::vector<PlvEntity> top = DrawView(*model, 1, 2, problems);
  EXPECT_TRUE(problems.empty());
  // About (30, 10) mm, 20 px below the view's centre: radii 16 and 24 mm from 30 to 150 degrees.
  EXPECT_TRUE(Has(top, {244, 0, -20, 48, 30, 150, 0, -20, 4, 31}));
  EXPECT_TRUE(Has(top, {244, 0, -20, 32, 30, 150, 0, -20, 4, 31}));
  // The ends at (30 +- 17.3, 20) mm, each the outer half of a 4 mm circle, with its cross.
  EXPECT_TRUE(Has(top, {244, 35, 0, 8, 210, 30, 0, -20, 4, 31}));
  EXPECT_TRUE(Has(top, {244, -35, 0, 8, 150, 330, 0, -20, 4, 31}));
  EXPECT_TRUE(Has(top, {249, 35, -13, 35, 13, 0, 0, -20, 4, 31}));
  EXPECT_TRUE(Has(top, {249, -35, -13, -35, 13, 0, 0, -20, 4, 31}));
  EXPECT_EQ(top.size(), 12u);  // and the outline's four lines and the crosses' two others
}

// A boss along a direction of three numbers, square to a 45 degree incline: from the front (its
// axis in the view) its sides run at 45 degrees, and its centre line along them.
TEST(DrawView, AnInclinedBossFollowsItsAxis) {
  std::string error;
  auto part = ParsePartDescription(
      "scale 2\nstock box 40 20 40\nincline prism y 19 41 41 41 41 19\n"
      "boss cylinder 30 10 30 1 0 1 10 length 6\n",
      error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  std::vector<PlvEntity> front = DrawView(*model, 0, 2, problems);
  EXPECT_TRUE(problems.empty());
  // Based at (30, 30) mm on the incline, 20 px up and right of the view's centre; 5 mm across
  // its axis each way, 6 mm along it: its top from (21, 36) to (36, 21), its sides down to the
  // incline at (13, 27) and (27, 13).
  EXPECT_TRUE(Has(front, {252, 21, 36, 36, 21, 0, 27, 13, 5, 35}));
  EXPECT_TRUE(Has(front, {252, 13, 27, 21, 36, 0, 27, 13, 5, 35}));
  EXPECT_TRUE(Has(front, {252, 27, 13, 36, 21, 0, 27, 13, 5, 35}));
  EXPECT_TRUE(Has(front, {249, 16, 16, 32, 32, 0, 27, 13, 5, 35}));
}

// A view that does not fit the card says so, once, naming the view and the stroke's reach.
TEST(DrawView, AStrokePastTheBoundIsReportedOnce) {
  std::string error;
  auto part = ParsePartDescription("scale 2\nstock box 100 10 10\n", error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  DrawView(*model, 0, 2, problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("view F: a stroke reaches -100, beyond +-90 (reduce the scale):", 0),
            0u)
      << problems[0];
}

// A hidden circle that the snap lays on a visible one is not drawn: from above, the hole's
// 10 mm opening hides the 10.2 mm bore below it, both 10 pixels in radius.
TEST(DrawView, AHiddenCircleSnappedOntoAVisibleOneGoes) {
  std::string error;
  auto part = ParsePartDescription(
      "scale 2\nstock box 40 40 20\nhole at 20 20 20 axis -z d 10 through\n"
      "counterbore at 20 20 0 axis z d 10 cd 10.2 cdepth 5 through\n",
      error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  std::vector<std::string> problems;
  std::vector<PlvEntity> top = DrawView(*model, 1, 2, problems);
  int circles = 0;
  for (const PlvEntity& e : top)
    if (e.IsCircle() && e.w[1] == 0 && e.w[2] == 0 && e.w[3] == 10) {
      ++circles;
      EXPECT_EQ(e.kind(), kCircleContour);
    }
  EXPECT_EQ(circles, 1);
}

// Material added above the stock is cut by a "through" tool too, down to the stock's bottom.
TEST(BuildSolid, AThroughToolCrossesAddedMaterial) {
  std::string error;
  auto part = ParsePartDescription(
      "stock box 20 20 10\nboss box 0 0 10 20 20 20\nwindow prism z 5 5 15 5 15 15 5 15\n", error);
  ASSERT_TRUE(part) << error;
  auto model = BuildSolid(*part, error);
  ASSERT_TRUE(model) << error;
  GProp_GProps volume;
  BRepGProp::VolumeProperties(model->shape, volume);
  EXPECT_NEAR(volume.Mass(), 20 * 20 * 20 - 10 * 10 * 20, 1e-6);
}

// Three holes or more at one distance from a turned axis get a pitch circle; two do not.
TEST(BuildSolid, APitchCircleFromThreeHolesRoundTheAxis) {
  const std::string holes[] = {"hole at 10 0 10 axis -z d 3 through\n",
                               "hole at 0 10 10 axis -z d 3 through\n",
                               "hole at -10 0 10 axis -z d 3 through\n"};
  for (std::size_t count : {2u, 3u}) {
    std::string text = "stock cylinder 40 10 z\n";
    for (std::size_t k = 0; k < count; ++k) text += holes[k];
    std::string error;
    auto part = ParsePartDescription(text, error);
    ASSERT_TRUE(part) << error;
    auto model = BuildSolid(*part, error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->pitchCircles.size(), count == 3 ? 1u : 0u) << count << " holes";
    if (count == 3) {
      EXPECT_NEAR(model->pitchCircles[0].radius, 10, 1e-9);
      EXPECT_EQ(model->pitchCircles[0].feature, 1);
    }
  }
}

TEST(BuildSolid, ReportsAnEdgeThatIsNotThere) {
  std::string error;
  auto part = ParsePartDescription("stock box 40 40 40\nchamfer size 2 edge 20 20 20\n", error);
  ASSERT_TRUE(part) << error;
  EXPECT_FALSE(BuildSolid(*part, error));
  EXPECT_EQ(error, "line 2: chamfer: no edge near the point given");
}

}  // namespace
}  // namespace zr::tools
