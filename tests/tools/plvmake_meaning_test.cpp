// The content checker's checks of meaning: each fixture part fails the check made for its fault,
// and a part made right passes them all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "plvcheck/content_checks.h"
#include "plvcheck/model_checks.h"
#include "plvmake/view_drawing.h"

namespace zr::tools {
namespace {

struct Made {
  PartDescription part;
  SolidModel model;
  PlvFile file;
  std::string text;  // the exercise file's bytes
};

// A part description modelled and drawn as the authoring tool does it.
Made MakeFrom(const std::string& path, const std::string& name) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  Made m;
  auto part = ParsePartDescription(ss.str(), error);
  EXPECT_TRUE(part) << name << ": " << error;
  if (!part) return m;
  m.part = *part;
  auto model = BuildSolid(m.part, error);
  EXPECT_TRUE(model) << name << ": " << error;
  if (!model) return m;
  m.model = *model;
  std::vector<std::string> problems;
  for (int v = 0; v < 6; ++v) m.file.views[v] = DrawView(m.model, v, m.part.scale, problems);
  m.text = WritePlv(m.file);
  return m;
}

Made Make(const std::string& name) {
  return MakeFrom(std::string(ZR_FIXTURES) + "/parts/" + name + ".part", name);
}

bool Mentions(const Problems& p, const std::string& words) {
  for (const std::string& s : p)
    if (s.find(words) != std::string::npos) return true;
  return false;
}

std::string Join(const Problems& p) {
  std::string s;
  for (const std::string& x : p) s += x + "\n";
  return s;
}

TEST(MeaningChecks, AThroughHoleThatStartsInsideTheMaterial) {
  Made m = Make("HOLEIN");
  EXPECT_TRUE(
      Mentions(CheckHoles(m.part, m.model), "line 6 (hole): the hole starts inside the material"));
}

TEST(MeaningChecks, AHoleOnARidgeAndItsThreadPastTheIncline) {
  Made m = Make("RIDGE");
  EXPECT_TRUE(
      Mentions(CheckHoles(m.part, m.model), "line 6 (tapped): the hole does not open on one face"));
  Problems outside = CheckInsideOutline(m.model, m.file, m.part.scale);
  // Seen from either side, the thread line on the incline's side rises above the incline.
  EXPECT_TRUE(Mentions(outside, "section G: stroke outside the part: 250")) << Join(outside);
  EXPECT_TRUE(Mentions(outside, "section D: stroke outside the part: 250")) << Join(outside);
  EXPECT_FALSE(Mentions(outside, "section F:")) << Join(outside);
}

TEST(MeaningChecks, AThroughHoleThatComesOutOnTwoFaces) {
  Made m = Make("EXITTWO");
  Problems p = CheckHoles(m.part, m.model);
  EXPECT_TRUE(Mentions(p, "line 6 (hole): the through hole does not come out on one face"))
      << Join(p);
  EXPECT_FALSE(Mentions(p, "does not open")) << Join(p);
}

TEST(MeaningChecks, ADovetailWithoutUndercut) {
  Made m = Make("DOVEOPEN");
  EXPECT_TRUE(
      Mentions(CheckDovetails(m.part, m.model), "line 5 (dovetail): the dovetail is not wider"));
}

// A web whose tangent points are given to four decimals meets its bosses at a few tenths of a
// degree: the tool draws a line there, the checker refuses it; at full precision both are right.
TEST(MeaningChecks, AWebNearlyTangentToItsBosses) {
  Made near = Make("NEARTAN");
  Problems p = CheckNearTangentEdges(near.part, near.model);
  EXPECT_TRUE(Mentions(p, "line 6 (rib): a line between faces that meet at 0.")) << Join(p);
  Made exact = MakeFrom(std::string(ZR_DATA) + "/parts/D16.part", "D16");
  EXPECT_TRUE(CheckNearTangentEdges(exact.part, exact.model).empty())
      << Join(CheckNearTangentEdges(exact.part, exact.model));
  // Sharp edges of a block and a turned part are no tangencies.
  for (const Made& m : {Make("SAMEA"), Make("PINHOLE")})
    EXPECT_TRUE(CheckNearTangentEdges(m.part, m.model).empty());
}

TEST(MeaningChecks, DrillAndThreadOnePixelApart) {
  Made m = Make("CLOSE");
  EXPECT_TRUE(Mentions(CheckLegibility(m.text), "two strokes 1.00 px apart"));
}

// An M12 at 2 px/mm leaves one blank pixel between drill and thread; an M18 leaves two.
TEST(MeaningChecks, DrillAndThreadTwoPixelsApart) {
  Made m = Make("CLOSE12");
  EXPECT_TRUE(Mentions(CheckLegibility(m.text), "two strokes 2.00 px apart"))
      << Join(CheckLegibility(m.text));
}

// Strokes of two features need 4 px between them, strokes of one feature 2 px.
TEST(MeaningChecks, StrokesOfTwoFeaturesThreePixelsApart) {
  Made m = Make("SAMEA");
  const PlvEntity* line = nullptr;
  for (const PlvEntity& e : m.file.views[0])
    if (e.kind() == kLineContour && e.w[2] == e.w[4] && line == nullptr) line = &e;
  ASSERT_NE(line, nullptr);
  for (int apart : {2, 3, 4}) {
    for (bool sameGroup : {true, false}) {
      PlvFile f = m.file;
      PlvEntity near = *line;
      near.w[2] = near.w[4] = static_cast<int16_t>(line->w[2] - apart);
      // Another feature: another group with its own reference point and form.
      if (!sameGroup) near.w[8] = 90, near.w[9] = 24;
      f.views[0].push_back(near);
      const bool refused = Mentions(CheckLegibility(WritePlv(f)), "section F: two strokes");
      EXPECT_EQ(refused, !sameGroup && apart < 4) << apart << " px, same group " << sameGroup;
    }
  }
}

// A half bore's centre cross stops a few pixels past the face the bore opens on; a centre line
// drawn farther is refused.
TEST(MeaningChecks, ACentreLineFarPastTheOutline) {
  Made m = Make("HALFBORE");
  Problems p = CheckLegibility(m.text);
  EXPECT_TRUE(p.empty()) << Join(p);
  PlvFile f = m.file;
  bool lengthened = false;
  for (PlvEntity& e : f.views[0]) {
    if (e.kind() != kLineAxis || e.w[1] != e.w[3] || lengthened) continue;
    const int16_t top = std::max(e.w[2], e.w[4]);
    EXPECT_LE(top, 24 + 6);  // the top face is 24 px above the view's centre
    (e.w[2] > e.w[4] ? e.w[2] : e.w[4]) = static_cast<int16_t>(top + 4);
    lengthened = true;
  }
  ASSERT_TRUE(lengthened);
  EXPECT_TRUE(Mentions(CheckLegibility(WritePlv(f)),
                       "section F: a centre line runs more than 6 px past the outline"));
}

// The rounded corners of a pocket are quarters of cylinders, not holes: no centre cross on them,
// while the holes beside keep theirs.
TEST(ViewDrawing, NoCentreCrossOnAPocketsRoundedCorners) {
  Made m = MakeFrom(std::string(ZR_DATA) + "/parts/M18.part", "M18");
  int pocketAxes = 0, holeAxes = 0;
  for (const PlvEntity& e : m.file.views[1]) {
    if (e.kind() != kLineAxis) continue;
    (e.group() == kFirstFeatureGroup ? pocketAxes : holeAxes) += 1;
  }
  EXPECT_EQ(pocketAxes, 0);
  EXPECT_EQ(holeAxes, 4);  // two holes, two lines each
}

// Four holes round a flange's axis: their pitch circle, a chain line, where the axis is seen
// end-on, owned by the first hole, whose reference point stays the hole's centre.
TEST(ViewDrawing, HolesRoundAnAxisGetTheirPitchCircle) {
  Made m = MakeFrom(std::string(ZR_DATA) + "/parts/M20.part", "M20");
  for (int v = 0; v < 6; ++v) {
    int circles = 0;
    for (const PlvEntity& e : m.file.views[v]) {
      if (e.kind() != kCircleAxis) continue;
      ++circles;
      EXPECT_EQ(e.w[3], 60);  // 30 mm at 2 px/mm
      EXPECT_EQ(e.group(), kFirstFeatureGroup + 2);
      EXPECT_NE(e.w[6] == 0 && e.w[7] == 0, true) << "the reference point moved to the axis";
    }
    EXPECT_EQ(circles, v == 1 || v == 3 ? 1 : 0) << "view " << v;
  }
}

// A true hexagon from round bar keeps no cylinder of its stock, and keeps the stock's axis: the
// centre cross spans the hexagon, stopping 5 px past its flats (36 mm across at 2 px/mm).
TEST(ViewDrawing, AHexagonCutFromBarKeepsItsAxis) {
  Made m = MakeFrom(std::string(ZR_DATA) + "/parts/M10.part", "M10");
  int across = 0;
  for (const PlvEntity& e : m.file.views[1])
    if (e.kind() == kLineAxis && e.w[2] == e.w[4]) across = std::abs(e.w[3] - e.w[1]);
  EXPECT_EQ(across, 2 * (36 + 5));
}

// Centre lines are cut to the part's box along their own line: an oblique one keeps its slope.
TEST(ViewDrawing, ACentreLineCutToTheBoxKeepsItsDirection) {
  struct Case {
    double in[4];
    bool kept;
    double out[4];
  };
  const Case cases[] = {
      {{-50, 0, 50, 0}, true, {-40, 0, 40, 0}},        // across: cut at both sides
      {{0, -10, 0, 10}, true, {0, -10, 0, 10}},        // inside: as it was
      {{-60, -60, 60, 60}, true, {-30, -30, 30, 30}},  // oblique: cut where it leaves the box
      {{-20, 0, 40, 30}, true, {-20, 0, 40, 30}},      // oblique, inside
      {{50, 0, 60, 10}, false, {}},                    // wholly outside
  };
  for (const Case& c : cases) {
    double v[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
    ASSERT_EQ(ClipToBox(v, 40, 30), c.kept) << c.in[0] << " " << c.in[1];
    if (!c.kept) continue;
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k], c.out[k], 1e-9) << c.in[0] << " " << c.in[1];
  }
}

TEST(MeaningChecks, StrokesOfOnePixel) {
  Made m = Make("SAMEA");
  PlvFile f = m.file;
  PlvEntity dot = f.views[1][0];
  dot.w[3] = static_cast<int16_t>(dot.w[1] + 1), dot.w[4] = dot.w[2];
  f.views[1].push_back(dot);
  EXPECT_TRUE(Mentions(CheckLegibility(WritePlv(f)), "section O: stroke shorter than 2 px"));
}

// The tool leaves out what would be a stroke of a pixel, the ends of a half-millimetre chamfer; its
// long edges, a pixel apart, are still there for the checker to refuse.
TEST(ViewDrawing, NoStrokeOfOnePixel) {
  Made m = Make("SHORT");
  Problems p = CheckLegibility(m.text);
  EXPECT_FALSE(Mentions(p, "shorter than 2 px")) << Join(p);
  EXPECT_TRUE(Mentions(p, "section F: two strokes 1.00 px apart")) << Join(p);
}

TEST(MeaningChecks, OneSolidDescribedTwice) {
  Made a = Make("SAMEA"), b = Make("SAMEB"), c = Make("HOLEIN");
  Problems p = CheckDistinctSolids({{"SAMEA", SignatureOf(a.model)},
                                    {"SAMEB", SignatureOf(b.model)},
                                    {"HOLEIN", SignatureOf(c.model)}});
  ASSERT_EQ(p.size(), 1u) << Join(p);
  EXPECT_EQ(p[0], "SAMEA and SAMEB are the same solid");
}

TEST(MeaningChecks, AHiddenStrokeOnAVisibleOne) {
  Made m = Make("SAMEA");
  PlvFile f = m.file;
  for (const PlvEntity& e : m.file.views[0]) {
    if (e.kind() != kLineContour) continue;
    PlvEntity h = e;
    h.w[0] = kLineHidden;
    h.w[3] = static_cast<int16_t>((e.w[1] + e.w[3]) / 2),
    h.w[4] = static_cast<int16_t>((e.w[2] + e.w[4]) / 2);
    f.views[0].push_back(h);
    break;
  }
  EXPECT_TRUE(
      Mentions(CheckLegibility(WritePlv(f)), "section F: a hidden stroke on a visible one"));
}

TEST(MeaningChecks, APartMadeRightPassesThemAll) {
  Made m = Make("SAMEA");
  EXPECT_TRUE(CheckHoles(m.part, m.model).empty());
  EXPECT_TRUE(CheckDovetails(m.part, m.model).empty());
  EXPECT_TRUE(CheckNearTangentEdges(m.part, m.model).empty());
  EXPECT_TRUE(CheckLegibility(m.text).empty()) << Join(CheckLegibility(m.text));
  EXPECT_TRUE(CheckInsideOutline(m.model, m.file, m.part.scale).empty());
}

// A cross hole in a pin meets the pin's cylinder on its circle seen end-on and on its outline seen
// from the side: neither view may show a chord beside the circle or a dash on the outline.
TEST(ViewDrawing, ACrossHoleInAPinLeavesCleanViews) {
  for (const Made& m :
       {Make("PINHOLE"), MakeFrom(std::string(ZR_DATA) + "/parts/M09.part", "M09")}) {
    Problems p = CheckLegibility(m.text);
    EXPECT_TRUE(p.empty()) << Join(p);
    EXPECT_TRUE(CheckHoles(m.part, m.model).empty());
    // Pieces of one circle left to one group are one arc: none ends where another of them starts.
    for (int v = 0; v < 6; ++v)
      for (const PlvEntity& a : m.file.views[v])
        for (const PlvEntity& b : m.file.views[v])
          if (&a != &b && a.IsArc() && b.IsArc() && a.kind() == b.kind() &&
              a.group() == b.group() && a.w[1] == b.w[1] && a.w[2] == b.w[2] && a.w[3] == b.w[3]) {
            EXPECT_NE(a.w[5], b.w[4]) << "view " << v << ": arcs of one group that meet";
          }
  }
}

}  // namespace
}  // namespace zr::tools
