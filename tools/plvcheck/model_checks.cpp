// Checks of meaning on the part's solid: rays for the holes, a raster of the meshed part for the
// outline, face normals for the dovetails, mass properties for the solids.
#include "plvcheck/model_checks.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GProp_PrincipalProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "plvmake/view_drawing.h"

namespace zr::tools {
namespace {

// Turns an axis index (0, 1 or 2) and a sign into a unit vector. gp_Dir normalises its input, so
// only the sign counts; a zero sign would leave a null vector, which gp_Dir refuses with an
// exception.
gp_Dir ToDir(const AxisDir& a) {
  double v[3] = {0, 0, 0};
  v[a.axis] = a.sign;
  return gp_Dir(v[0], v[1], v[2]);
}

std::string FeatureName(const Feature& f) {
  return "line " + std::to_string(f.line) + " (" + f.keyword + ")";
}

// The faces where lines parallel to a hole's axis, around it at radius r, first meet the part
// (or last leave it when `last`). Null faces where a line misses the part.
std::vector<TopoDS_Face> FacesMet(IntCurvesFace_ShapeIntersector& ix, const gp_Pnt& start,
                                  const gp_Dir& d, double r, bool last) {
  // The helper axis must not be parallel to d, or the cross product would be null and raise. For d
  // = (0, 0, 1) it is X, giving e1 = (0, 1, 0) and e2 = (-1, 0, 0), both square to the hole.
  gp_Dir u = std::fabs(d.Z()) > 0.9 ? gp_Dir(1, 0, 0) : gp_Dir(0, 0, 1);
  gp_Dir e1 = d.Crossed(u), e2 = d.Crossed(e1);
  std::vector<TopoDS_Face> out;
  // Eight lines, 45 degrees apart; k = 2 starts r away along e2.
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    gp_Pnt p = start.Translated(gp_Vec(e1) * (r * std::cos(a)) + gp_Vec(e2) * (r * std::sin(a)));
    // The range from 0 keeps only crossings ahead of the start point, so material behind the
    // opening does not count.
    ix.Perform(gp_Lin(p, d), 0, 1e4);
    if (!ix.IsDone() || ix.NbPnt() == 0) {
      // A miss is kept as a null face rather than skipped, so that AllOneFace fails on it.
      out.push_back(TopoDS_Face());
      continue;
    }
    // Crossings are numbered from 1 and must be sorted along the line before the first and last
    // mean nearest and farthest.
    ix.SortResult();
    out.push_back(ix.Face(last ? ix.NbPnt() : 1));
  }
  return out;
}

// Two faces on one plane or one cylinder: a boolean step can leave a flat face of the part in
// pieces (a web fused to a boss's base).
bool OneSurface(const TopoDS_Face& a, const TopoDS_Face& b) {
  if (a.IsSame(b)) return true;
  BRepAdaptor_Surface sa(a), sb(b);
  // IsParallel also accepts opposite directions, so two planes match whichever way their axes
  // point. The distance test then tells coplanar faces from merely parallel ones.
  if (sa.GetType() == GeomAbs_Plane && sb.GetType() == GeomAbs_Plane) {
    gp_Pln pa = sa.Plane(), pb = sb.Plane();
    return pa.Axis().Direction().IsParallel(pb.Axis().Direction(), 1e-9) &&
           pa.Distance(pb.Location()) < 1e-6;
  }
  // Equal radii and parallel axes are not enough: the second cylinder's origin must also lie on
  // the first one's axis line.
  if (sa.GetType() == GeomAbs_Cylinder && sb.GetType() == GeomAbs_Cylinder) {
    gp_Cylinder ca = sa.Cylinder(), cb = sb.Cylinder();
    return std::fabs(ca.Radius() - cb.Radius()) < 1e-6 &&
           ca.Axis().Direction().IsParallel(cb.Axis().Direction(), 1e-9) &&
           gp_Lin(ca.Axis()).Distance(cb.Location()) < 1e-6;
  }
  // Other kinds of surface, cones for instance, match only when they are the very same face.
  return false;
}

// Compares every face with the first. The null test comes before OneSurface, so a null first face
// is caught before its surface is asked for. An empty list would pass, but FacesMet always gives
// eight entries.
bool AllOneFace(const std::vector<TopoDS_Face>& faces) {
  for (const TopoDS_Face& f : faces)
    if (f.IsNull() || !OneSurface(f, faces.front())) return false;
  return true;
}

// Grid points of a view, one per pixel from -kHalf to kHalf, covered by the part's outline.
constexpr int kHalf = 100;
// A grid of 201 by 201 points stored row by row with the origin in the middle: (0, 0) is at index
// 100 * 201 + 100 = 20200. Points beyond the grid read as not covered, so a stroke that leaves it
// is reported.
struct Raster {
  std::vector<char> on = std::vector<char>((2 * kHalf + 1) * (2 * kHalf + 1), 0);
  bool At(int x, int y) const {
    return x >= -kHalf && x <= kHalf && y >= -kHalf && y <= kHalf &&
           on[(y + kHalf) * (2 * kHalf + 1) + x + kHalf];
  }
};

// Distance from a point to a segment, not to its endless line: t is clamped to the ends. From (5,
// 3) to the segment (0, 0)-(4, 0), t = 20 / 16 becomes 1 and the result is hypot(1, 3). A segment
// of no length counts as its first point.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0;
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Marks the grid points inside each projected triangle of the mesh or within `margin` of it.
Raster OutlineRaster(const SolidModel& m, int v, double scale, double margin) {
  // Vertices are measured from the part's centre along the view's two axes and scaled, which puts
  // them in the same pixel coordinates as the strokes.
  gp_Ax2 ax = ViewFrame(m, v);
  gp_Vec xd(ax.XDirection()), yd(ax.YDirection());
  Raster r;
  for (TopExp_Explorer e(m.shape, TopAbs_FACE); e.More(); e.Next()) {
    TopLoc_Location loc;
    // The triangles are those stored on the shape by the mesher, so meshing must come first; a
    // face without them adds nothing to the raster. `loc` holds the face's placement and has to be
    // applied to each node.
    Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(TopoDS::Face(e.Current()), loc);
    if (tri.IsNull()) continue;
    std::vector<std::array<double, 2>> pts;
    for (int i = 1; i <= tri->NbNodes(); ++i) {
      gp_Vec p(m.centre, tri->Node(i).Transformed(loc.Transformation()));
      pts.push_back({p.Dot(xd) * scale, p.Dot(yd) * scale});
    }
    for (int t = 1; t <= tri->NbTriangles(); ++t) {
      int n[3];
      tri->Triangle(t).Get(n[0], n[1], n[2]);
      const auto &a = pts[n[0] - 1], &b = pts[n[1] - 1], &c = pts[n[2] - 1];
      // Twice the signed area. Its sign tells the winding, and `side` uses it so that triangles
      // facing either way pass the same test.
      double area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
      int x0 = int(std::floor(std::min({a[0], b[0], c[0]}) - margin));
      int x1 = int(std::ceil(std::max({a[0], b[0], c[0]}) + margin));
      int y0 = int(std::floor(std::min({a[1], b[1], c[1]}) - margin));
      int y1 = int(std::ceil(std::max({a[1], b[1], c[1]}) + margin));
      for (int y = std::max(y0, -kHalf); y <= std::min(y1, kHalf); ++y) {
        for (int x = std::max(x0, -kHalf); x <= std::min(x1, kHalf); ++x) {
          auto side = [&](const std::array<double, 2>& p, const std::array<double, 2>& q) {
            return ((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])) * (area < 0 ? -1 : 1);
          };
          // A triangle seen edge on has no area, and its side tests would also give zero for
          // points on its line beyond its ends. It is therefore left to the distance test below.
          bool inside =
              std::fabs(area) > 1e-12 && side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0;
          if (!inside)
            inside = std::min({SegmentDistance(x, y, a[0], a[1], b[0], b[1]),
                               SegmentDistance(x, y, b[0], b[1], c[0], c[1]),
                               SegmentDistance(x, y, c[0], c[1], a[0], a[1])}) <= margin;
          if (inside) r.on[(y + kHalf) * (2 * kHalf + 1) + x + kHalf] = 1;
        }
      }
    }
  }
  return r;
}

// Points of a stroke about a pixel apart, ends included.
std::vector<std::array<double, 2>> StrokePoints(const PlvEntity& e) {
  std::vector<std::array<double, 2>> out;
  if (e.IsLine()) {
    double len = std::hypot(e.w[3] - e.w[1], e.w[4] - e.w[2]);
    // At least one step, so a line of no length gives two equal points instead of dividing by
    // zero. A length of 10 gives 11 points.
    int n = std::max(1, int(std::ceil(len)));
    for (int i = 0; i <= n; ++i)
      out.push_back(
          {e.w[1] + (e.w[3] - e.w[1]) * double(i) / n, e.w[2] + (e.w[4] - e.w[2]) * double(i) / n});
    return out;
  }
  double a1 = 0, a2 = 360;
  if (e.IsArc()) {
    // Brings both angles into 0..359, negative ones included, then makes the end larger than the
    // start. From 270 to 90 becomes 270 to 450, a sweep of 180; equal angles become a full turn.
    a1 = ((e.w[4] % 360) + 360) % 360, a2 = ((e.w[5] % 360) + 360) % 360;
    if (a2 <= a1) a2 += 360;
  }
  double r = e.w[3];
  // The arc's length in pixels sets the number of steps: a full circle of radius 10 is 62.8 long
  // and gets 63.
  int n = std::max(2, int(std::ceil((a2 - a1) * M_PI / 180 * r)));
  for (int i = 0; i <= n; ++i) {
    double t = (a1 + (a2 - a1) * i / n) * M_PI / 180;
    out.push_back({e.w[1] + r * std::cos(t), e.w[2] + r * std::sin(t)});
  }
  return out;
}

// Two faces that share an edge the solid encodes as a smooth join (a fillet and its face).
bool JoinedSmoothly(const SolidModel& m, const TopoDS_Face& a, const TopoDS_Face& b) {
  // Looks through the edges of `a` for one whose listed faces include `b`. One smooth shared edge
  // is enough, even if the two also meet at a sharp one. Index 0 means the edge is not in the map.
  for (TopExp_Explorer e(a, TopAbs_EDGE); e.More(); e.Next()) {
    const int i = m.edgeFaces.FindIndex(e.Current());
    if (i == 0) continue;
    for (const TopoDS_Shape& f : m.edgeFaces(i))
      if (f.IsSame(b) && BRep_Tool::Continuity(TopoDS::Edge(e.Current()), a, b) != GeomAbs_C0)
        return true;
  }
  return false;
}

}  // namespace

// Casts rays at the shape stored under the feature's own index in m.before, not at the finished
// solid, where the hole itself would be in the way. Stopping at the shorter list keeps both
// indexes valid.
Problems CheckHoles(const PartDescription& part, const SolidModel& m) {
  Problems out;
  for (std::size_t k = 0; k < part.features.size() && k < m.before.size(); ++k) {
    const Feature& f = part.features[k];
    if (f.op != FeatureOp::Hole) continue;
    const HoleSpec& h = f.hole;
    const TopoDS_Shape& before = m.before[k];
    const Vec3 hd = HoleDirection(h);
    gp_Dir d(hd[0], hd[1], hd[2]);
    gp_Pnt at(h.at[0], h.at[1], h.at[2]);
    // Two radii matter: `drill` is the bore that leaves the far side, `mouth` the opening, wider
    // for a counterbore or countersink. A tapped hole is tested at its tap drill size, not its
    // nominal diameter.
    double drill = (h.kind == HoleKind::Tapped ? TapDrillDiameter(h.diameter) : h.diameter) / 2;
    double mouth = h.kind == HoleKind::Counterbore || h.kind == HoleKind::Countersink
                       ? h.outerDiameter / 2
                       : drill;
    // The tools start a millimetre before the opening: that must be outside the part.
    gp_Pnt start = at.Translated(gp_Vec(d) * -1.0);
    BRepClass3d_SolidClassifier inside(before, start, 1e-6);
    IntCurvesFace_ShapeIntersector ix;
    ix.Load(before, 1e-6);
    // A start on the surface fails as well as one inside. The ray tests are skipped then, since
    // the first face met would no longer be the one the hole opens on.
    if (inside.State() != TopAbs_OUT) {
      out.push_back(FeatureName(f) + ": the hole starts inside the material");
      continue;
    }
    // Rays run at nine tenths of the radius, so they do not graze the rim: a mouth of diameter 10
    // is probed at 4.5 from the axis.
    if (!AllOneFace(FacesMet(ix, start, d, mouth * 0.9, false)))
      out.push_back(FeatureName(f) + ": the hole does not open on one face of the part");
    if (h.through && !AllOneFace(FacesMet(ix, start, d, drill * 0.9, true)))
      out.push_back(FeatureName(f) +
                    ": the through hole does not come out on one face of the part");
  }
  return out;
}

// Meshes the solid, rasters its silhouette in each of the six views and looks up points along each
// stroke. `scale` is pixels per model unit and must not be zero.
Problems CheckInsideOutline(const SolidModel& m, const PlvFile& file, double scale) {
  Problems out;
  // The deflection is divided by the scale so that the mesh strays about 0.05 pixel in the drawing
  // whatever the part's size; at scale 2 that is 0.025 in the model.
  BRepMesh_IncrementalMesh mesh(m.shape, 0.05 / scale, Standard_False, 0.2);
  for (int v = 0; v < 6; ++v) {
    // Strokes have whole-number coordinates and their points are rounded again for the lookup, up
    // to 0.71 pixel diagonally. The margin of 1.5 keeps strokes on the outline itself from being
    // reported.
    Raster r = OutlineRaster(m, v, scale, 1.5);
    for (const PlvEntity& e : file.views[v]) {
      // Centre lines run past the outline by convention.
      if (e.kind() == kLineAxis || e.kind() == kCircleAxis || e.kind() == kArcAxis) continue;
      for (const auto& p : StrokePoints(e)) {
        if (r.At(int(std::lround(p[0])), int(std::lround(p[1])))) continue;
        std::string words;
        for (int16_t w : e.w) words += " " + std::to_string(w);
        out.push_back(std::string("section ") + kViewLetters[v] +
                      ": stroke outside the part:" + words);
        // One problem a stroke, however many of its points lie outside.
        break;
      }
    }
  }
  return out;
}

// For each sharp edge, measures the angle between the outward normals of the faces around it at
// three points and reports the edge when the smallest is under kLeast. Normals 90 degrees apart
// mark a box's edge; near 0 the surface runs on almost unbroken.
Problems CheckNearTangentEdges(const PartDescription& part, const SolidModel& m) {
  Problems out;
  constexpr double kLeast = 1.0;   // degrees: a smaller turn reads as no edge at all
  constexpr double kReach = 0.01;  // mm: faces this close to an edge meet there
  // A feature's faces can meet through a sliver a hundred-thousandth wide (a corner of a web
  // given to four decimals pokes out of its boss): every face within reach of the edge counts.
  std::vector<TopoDS_Face> faces;
  std::vector<Bnd_Box> boxes;
  for (TopExp_Explorer e(m.shape, TopAbs_FACE); e.More(); e.Next()) {
    faces.push_back(TopoDS::Face(e.Current()));
    Bnd_Box b;
    BRepBndLib::Add(e.Current(), b);
    // The enlarged boxes are a cheap first sieve: a face whose box excludes the point cannot be
    // within reach, which spares the costly exact distance.
    b.Enlarge(kReach);
    boxes.push_back(b);
  }
  std::set<std::string> said;
  for (int i = 1; i <= m.edgeFaces.Extent(); ++i) {
    const TopTools_ListOfShape& own = m.edgeFaces(i);
    if (own.Extent() != 2) continue;
    const TopoDS_Edge edge = TopoDS::Edge(m.edgeFaces.FindKey(i));
    if (BRep_Tool::Continuity(edge, TopoDS::Face(own.First()), TopoDS::Face(own.Last())) !=
        GeomAbs_C0)
      continue;  // a smooth join: the drawing leaves it out
    BRepAdaptor_Curve c(edge);
    // Stays at 180, and so passes, when no pair of faces can be compared.
    double narrowest = 180;
    for (int k = 0; k < 3; ++k) {
      // Samples at 1/6, 1/2 and 5/6 of the parameter range, away from the ends, where faces that
      // merely share a corner would come into reach.
      const gp_Pnt p =
          c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * (k + 0.5) / 3);
      std::vector<std::pair<std::size_t, gp_Dir>> near;
      for (std::size_t j = 0; j < faces.size(); ++j) {
        if (boxes[j].IsOut(p)) continue;
        BRepExtrema_DistShapeShape d(BRepBuilderAPI_MakeVertex(p).Vertex(), faces[j]);
        if (!d.IsDone() || d.NbSolution() == 0 || d.Value() > kReach) continue;
        // The nearest point is often on the face's boundary: its parameters come from the surface.
        GeomAPI_ProjectPointOnSurf onSurface(d.PointOnShape2(1), BRep_Tool::Surface(faces[j]));
        if (onSurface.NbPoints() == 0) continue;
        Standard_Real u, v;
        onSurface.LowerDistanceParameters(u, v);
        BRepLProp_SLProps props(BRepAdaptor_Surface(faces[j]), u, v, 1, 1e-9);
        if (!props.IsNormalDefined()) continue;
        gp_Dir n = props.Normal();
        // The surface's own normal ignores the face's orientation; without this flip a reversed
        // face would give an angle measured against its inward side.
        if (faces[j].Orientation() == TopAbs_REVERSED) n.Reverse();
        near.push_back({j, n});
      }
      // Pieces of one surface and smoothly joined faces have normals that agree by design, so
      // those pairs must not lower the angle.
      for (std::size_t x = 0; x < near.size(); ++x)
        for (std::size_t y = x + 1; y < near.size(); ++y)
          if (!OneSurface(faces[near[x].first], faces[near[y].first]) &&
              !JoinedSmoothly(m, faces[near[x].first], faces[near[y].first]))
            narrowest = std::min(narrowest, near[x].second.Angle(near[y].second) * 180 / M_PI);
    }
    if (narrowest >= kLeast) continue;
    // Features are numbered from 1 here, so 1 means features[0]; a number outside the list is put
    // down to the stock.
    const int k = FeatureOfEdge(m, edge);
    const std::string who = k > 0 && k <= int(part.features.size())
                                ? FeatureName(part.features[std::size_t(k) - 1])
                                : std::string("the stock");
    char angle[32];
    std::snprintf(angle, sizeof angle, "%.2f", narrowest);
    const std::string problem = who + ": a line between faces that meet at " + angle +
                                " degrees (make them tangent, or give them a true edge)";
    // Edges of one feature with the same angle to two decimals give the same sentence, which is
    // said once.
    if (said.insert(problem).second) out.push_back(problem);
  }
  return out;
}

Problems CheckDovetails(const PartDescription& part, const SolidModel& m) {
  Problems out;
  for (std::size_t k = 0; k < part.features.size(); ++k) {
    const Feature& f = part.features[k];
    if (f.form != 45 || f.shapes.empty()) continue;
    gp_Dir along = ToDir(f.shapes[0].dir);
    std::vector<gp_Dir> normals;  // normals of the feature's flat faces across its length
    for (TopExp_Explorer e(m.shape, TopAbs_FACE); e.More(); e.Next()) {
      if (FeatureOfFace(m, e.Current()) != int(k) + 1) continue;
      BRepAdaptor_Surface s(TopoDS::Face(e.Current()));
      if (s.GetType() != GeomAbs_Plane) continue;
      gp_Dir n = s.Plane().Axis().Direction();
      // Keeps the faces that run along the dovetail; those closing its ends have normals with a
      // part along its length.
      if (std::fabs(n.Dot(along)) > 1e-6) continue;
      bool known = false;
      // Parallel faces with the same normal count once, so a flat face left in pieces does not add
      // directions.
      for (const gp_Dir& o : normals) known = known || o.Dot(n) > 1 - 1e-9;
      if (!known) normals.push_back(n);
    }
    // Some face is the roof: every other face of the dovetail turns away from the opening.
    bool undercut = false;
    // Tries each normal as the roof; one that fits is enough. Every other normal must lean more
    // than about 92.9 degrees away from it: walls at 90 degrees give 0 and fail, at 120 degrees
    // -0.5 and pass. At least two directions are needed, since a lone one would pass with nothing
    // to compare.
    for (const gp_Dir& roof : normals) {
      bool all = normals.size() >= 2;
      for (const gp_Dir& n : normals)
        if (!n.IsEqual(roof, 1e-9) && n.Dot(roof) > -0.05) all = false;
      undercut = undercut || all;
    }
    if (!undercut)
      out.push_back(FeatureName(f) + ": the dovetail is not wider at its roof than at its opening");
  }
  return out;
}

// Figures that do not depend on where the solid lies. Moments and sizes are sorted so that a part
// turned onto another axis, 40 x 20 x 30 instead of 20 x 30 x 40, gets the same signature.
SolidSignature SignatureOf(const SolidModel& m) {
  SolidSignature s;
  GProp_GProps volume, area;
  BRepGProp::VolumeProperties(m.shape, volume);
  BRepGProp::SurfaceProperties(m.shape, area);
  s.volume = volume.Mass();
  s.area = area.Mass();
  volume.PrincipalProperties().Moments(s.moments[0], s.moments[1], s.moments[2]);
  std::sort(s.moments, s.moments + 3);
  for (int i = 0; i < 3; ++i) s.sizes[i] = m.size[i];
  std::sort(s.sizes, s.sizes + 3);
  return s;
}

Problems CheckDistinctSolids(const std::vector<std::pair<std::string, SolidSignature>>& parts) {
  Problems out;
  // The tolerance is relative for large values and absolute below 1: a volume of 50000 may differ
  // by 5, a value of 0.5 by 0.0001.
  auto near = [](double a, double b) {
    return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a));
  };
  // Each pair is compared once, and volume, area, all three sizes and all three moments must
  // agree. Three equal parts give three problems.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) {
      const SolidSignature &a = parts[i].second, &b = parts[j].second;
      bool same = near(a.volume, b.volume) && near(a.area, b.area);
      for (int k = 0; k < 3; ++k)
        same = same && near(a.sizes[k], b.sizes[k]) && near(a.moments[k], b.moments[k]);
      if (same) out.push_back(parts[i].first + " and " + parts[j].first + " are the same solid");
    }
  }
  return out;
}

}  // namespace zr::tools
