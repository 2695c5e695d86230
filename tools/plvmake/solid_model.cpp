// Building the part: stock, then each feature as a boolean step or a dressing of edges, carrying
// the face labels through the modelling history of every step.
#include "plvmake/solid_model.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Pln.hxx>

namespace zr::tools {
namespace {

gp_Dir ToDir(const AxisDir& a) {
  double v[3] = {0, 0, 0};
  v[a.axis] = a.sign;
  return gp_Dir(v[0], v[1], v[2]);
}
gp_Dir ToDir(const Vec3& v) {
  return gp_Dir(v[0], v[1], v[2]);
}
gp_Pnt ToPnt(const Vec3& v) {
  return gp_Pnt(v[0], v[1], v[2]);
}

void LabelFaces(const TopoDS_Shape& s, int label, TopTools_DataMapOfShapeInteger& m) {
  for (TopExp_Explorer e(s, TopAbs_FACE); e.More(); e.Next()) m.Bind(e.Current(), label);
}

// Carries the labels through one modelling step. Faces the history does not explain are new faces
// of this step, so they take its label.
TopTools_DataMapOfShapeInteger Propagate(BRepBuilderAPI_MakeShape& op,
                                         const TopTools_DataMapOfShapeInteger& in,
                                         const TopTools_ListOfShape& generatedFrom, int label) {
  TopTools_IndexedMapOfShape result;
  TopExp::MapShapes(op.Shape(), TopAbs_FACE, result);
  TopTools_DataMapOfShapeInteger out;
  // A face made of faces of two features (coplanar faces fused) keeps the later feature whatever
  // the order of the map, which follows memory addresses and changes from run to run.
  auto bind = [&out](const TopoDS_Shape& f, int value) {
    if (!out.IsBound(f))
      out.Bind(f, value);
    else if (out.Find(f) < value)
      out.ChangeFind(f) = value;
  };
  for (TopTools_DataMapIteratorOfDataMapOfShapeInteger it(in); it.More(); it.Next()) {
    if (op.IsDeleted(it.Key())) continue;
    TopTools_ListOfShape mods = op.Modified(it.Key());  // a copy: the list is reused inside
    if (mods.IsEmpty()) {
      if (result.Contains(it.Key())) bind(it.Key(), it.Value());
    } else {
      for (const TopoDS_Shape& m : mods)
        if (result.Contains(m)) bind(m, it.Value());
    }
  }
  for (const TopoDS_Shape& s : generatedFrom) {
    TopTools_ListOfShape gen = op.Generated(s);
    for (const TopoDS_Shape& f : gen)
      if (result.Contains(f)) out.Bind(f, label);
  }
  for (int i = 1; i <= result.Extent(); ++i)
    if (!out.IsBound(result(i))) out.Bind(result(i), label);
  return out;
}

// Bounds of the stock, used to make "through" tools long enough.
struct Extent {
  Vec3 lo{}, hi{};
  double Diagonal() const {
    double s = 0;
    for (int i = 0; i < 3; ++i) s += (hi[i] - lo[i]) * (hi[i] - lo[i]);
    return std::sqrt(s);
  }
};

TopoDS_Shape MakeCylinder(const gp_Pnt& base, const gp_Dir& dir, double radius, double length) {
  return BRepPrimAPI_MakeCylinder(gp_Ax2(base, dir), radius, length).Shape();
}

// The direction at `angle` (radians) in the plane across the axis, from its first axis to its
// second (x -> (y, z), y -> (x, z), z -> (x, y)).
gp_Vec ArcSlotDirection(const AxisDir& dir, double angle) {
  const int u = dir.axis == 0 ? 1 : 0, v = dir.axis == 2 ? 1 : 2;
  double c[3] = {0, 0, 0};
  c[u] = std::cos(angle), c[v] = std::sin(angle);
  return gp_Vec(c[0], c[1], c[2]);
}

// Centres of an arc slot's two round ends, on its start face.
std::array<gp_Pnt, 2> ArcSlotEnds(const ShapeSpec& s) {
  std::array<gp_Pnt, 2> ends;
  const double angles[2] = {s.angle1, s.angle2};
  for (int k = 0; k < 2; ++k)
    ends[k] = ToPnt(s.base).Translated(ArcSlotDirection(s.dir, angles[k] * M_PI / 180) * s.radius);
  return ends;
}

std::optional<TopoDS_Shape> MakeShape(const ShapeSpec& s, const Extent& ext, std::string& error) {
  const double margin = 1.0;
  const double through = ext.Diagonal() * 2 + 10;
  switch (s.kind) {
    case ShapeKind::Box:
      return BRepPrimAPI_MakeBox(ToPnt(s.lo), ToPnt(s.hi)).Shape();
    case ShapeKind::Cylinder:
    case ShapeKind::Ring: {
      gp_Dir d = ToDir(ShapeDirection(s));
      gp_Pnt base = ToPnt(s.base);
      double length = s.throughLength ? through : s.length;
      if (s.kind == ShapeKind::Cylinder) return MakeCylinder(base, d, s.diameter / 2, length);
      TopoDS_Shape outer = MakeCylinder(base, d, s.outerDiameter / 2, length);
      TopoDS_Shape inner = MakeCylinder(base.Translated(gp_Vec(d) * -margin), d, s.diameter / 2,
                                        length + 2 * margin);
      BRepAlgoAPI_Cut ring(outer, inner);
      if (!ring.IsDone()) return (error = "ring could not be built"), std::nullopt;
      return ring.Shape();
    }
    case ShapeKind::Cone:
      return BRepPrimAPI_MakeCone(gp_Ax2(ToPnt(s.base), ToDir(s.dir)), s.diameter / 2,
                                  s.outerDiameter / 2, s.length)
          .Shape();
    case ShapeKind::Sphere:
      // Its poles on the axis given, so that the seam lies along the turned axis it sits on.
      return BRepPrimAPI_MakeSphere(gp_Ax2(ToPnt(s.base), ToDir(s.dir)), s.diameter / 2).Shape();
    case ShapeKind::ArcSlot: {
      // The ring of the slot's width, kept within the sector of its angles, and a round end at
      // each of them.
      const gp_Dir d = ToDir(s.dir);
      const double length = s.throughLength ? through : s.length;
      const gp_Pnt base = ToPnt(s.base);
      const gp_Pnt start = base.Translated(gp_Vec(d) * -margin);
      const double half = s.diameter / 2;
      TopoDS_Shape outer = MakeCylinder(base, d, s.radius + half, length);
      TopoDS_Shape inner = MakeCylinder(start, d, s.radius - half, length + 2 * margin);
      BRepAlgoAPI_Cut ring(outer, inner);
      BRepBuilderAPI_MakePolygon sector;
      sector.Add(start);
      const double reach = 2 * (s.radius + s.diameter);
      for (int k = 0; k <= 4; ++k) {
        const double a = (s.angle1 + (s.angle2 - s.angle1) * k / 4) * M_PI / 180;
        sector.Add(start.Translated(ArcSlotDirection(s.dir, a) * reach));
      }
      sector.Close();
      BRepBuilderAPI_MakeFace face(sector.Wire(), Standard_True);
      if (!ring.IsDone() || !face.IsDone()) return (error = "arc could not be built"), std::nullopt;
      TopoDS_Shape wedge =
          BRepPrimAPI_MakePrism(face.Face(), gp_Vec(d) * (length + 2 * margin)).Shape();
      BRepAlgoAPI_Common arc(ring.Shape(), wedge);
      if (!arc.IsDone()) return (error = "arc could not be built"), std::nullopt;
      TopoDS_Shape slot = arc.Shape();
      for (const gp_Pnt& end : ArcSlotEnds(s)) {
        BRepAlgoAPI_Fuse joined(slot, MakeCylinder(end, d, half, length));
        if (!joined.IsDone()) return (error = "arc could not be built"), std::nullopt;
        slot = joined.Shape();
      }
      return slot;
    }
    case ShapeKind::Plane: {
      // Everything on one side of the plane, as a slab larger than the part.
      gp_Pnt p1 = ToPnt(s.points[0]);
      gp_Vec n = gp_Vec(p1, ToPnt(s.points[1])).Crossed(gp_Vec(p1, ToPnt(s.points[2])));
      gp_Pln plane(p1, gp_Dir(n));
      BRepBuilderAPI_MakeFace face(plane, -through, through, -through, through);
      if (!face.IsDone()) return (error = "plane could not be built"), std::nullopt;
      return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(plane.Axis().Direction()) * through).Shape();
    }
    case ShapeKind::Prism: {
      int a = s.dir.axis;
      int u = a == 0 ? 1 : 0, v = a == 2 ? 1 : 2;  // plane axes: x->(y,z), y->(x,z), z->(x,y)
      double from = s.prismThrough ? ext.lo[a] - margin : s.from;
      double to = s.prismThrough ? ext.hi[a] + margin : s.to;
      BRepBuilderAPI_MakePolygon poly;
      for (const auto& p : s.polygon) {
        double c[3];
        c[a] = from;
        c[u] = p[0];
        c[v] = p[1];
        poly.Add(gp_Pnt(c[0], c[1], c[2]));
      }
      poly.Close();
      if (!poly.IsDone()) return (error = "prism outline is not a polygon"), std::nullopt;
      BRepBuilderAPI_MakeFace face(poly.Wire(), Standard_True);
      if (!face.IsDone()) return (error = "prism outline is not a flat face"), std::nullopt;
      double dv[3] = {0, 0, 0};
      dv[a] = to - from;
      return BRepPrimAPI_MakePrism(face.Face(), gp_Vec(dv[0], dv[1], dv[2])).Shape();
    }
  }
  return std::nullopt;
}

// Tools of a hole, started one millimetre outside the opening so that no face of the tool lies
// on the part's surface.
std::vector<TopoDS_Shape> MakeHoleTools(const HoleSpec& h, const Extent& ext) {
  std::vector<TopoDS_Shape> tools;
  const double outside = 1.0;
  gp_Dir d = ToDir(HoleDirection(h));
  gp_Pnt at = ToPnt(h.at);
  gp_Pnt start = at.Translated(gp_Vec(d) * -outside);
  double drill = h.kind == HoleKind::Tapped ? TapDrillDiameter(h.diameter) : h.diameter;
  double r = drill / 2;
  if (h.through) {
    tools.push_back(MakeCylinder(start, d, r, ext.Diagonal() * 2 + 10));
  } else {
    tools.push_back(MakeCylinder(start, d, r, h.depth + outside));
    // Drill point of 118 degrees: the cone's height is r / tan(59 deg).
    double tip = r / std::tan(59.0 * M_PI / 180.0);
    gp_Pnt bottom = at.Translated(gp_Vec(d) * h.depth);
    tools.push_back(BRepPrimAPI_MakeCone(gp_Ax2(bottom, d), r, 0, tip).Shape());
  }
  if (h.kind == HoleKind::Counterbore) {
    tools.push_back(MakeCylinder(start, d, h.outerDiameter / 2, h.outerDepth + outside));
  } else if (h.kind == HoleKind::Countersink) {
    // 90 degrees: the radius falls by one millimetre for each millimetre of depth.
    double big = h.outerDiameter / 2 + outside;
    tools.push_back(BRepPrimAPI_MakeCone(gp_Ax2(start, d), big, r, big - r).Shape());
  }
  return tools;
}

TopoDS_Edge NearestEdge(const TopoDS_Shape& shape, const Vec3& p, double& distance) {
  TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(ToPnt(p));
  TopoDS_Edge best;
  distance = 1e100;
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndUniqueAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  for (int i = 1; i <= edgeFaces.Extent(); ++i) {
    // A seam is no edge of the part's form and cannot be dressed.
    const TopTools_ListOfShape& faces = edgeFaces(i);
    if (faces.Extent() == 1 &&
        BRep_Tool::IsClosed(TopoDS::Edge(edgeFaces.FindKey(i)), TopoDS::Face(faces.First())))
      continue;
    BRepExtrema_DistShapeShape dist(v, edgeFaces.FindKey(i));
    if (dist.IsDone() && dist.Value() < distance - 1e-9) {
      distance = dist.Value();
      best = TopoDS::Edge(edgeFaces.FindKey(i));
    }
  }
  return best;
}

// Extent along the axis and largest radius of the feature's turned faces lying on that axis.
bool MeasureAxis(const SolidModel& m, FeatureAxis& axis) {
  bool found = false;
  double t0 = 1e100, t1 = -1e100, radius = 0, turn = 0;
  gp_Lin line(axis.point, axis.dir);
  for (TopExp_Explorer e(m.shape, TopAbs_FACE); e.More(); e.Next()) {
    if (FeatureOfFace(m, e.Current()) != axis.feature) continue;
    BRepAdaptor_Surface s(TopoDS::Face(e.Current()));
    gp_Ax1 ax;
    if (s.GetType() == GeomAbs_Cylinder)
      ax = s.Cylinder().Axis();
    else if (s.GetType() == GeomAbs_Cone)
      ax = s.Cone().Axis();
    else if (s.GetType() == GeomAbs_Sphere)
      ax = s.Sphere().Position().Axis();
    else
      continue;
    if (!ax.Direction().IsParallel(axis.dir, 1e-9) || line.Distance(ax.Location()) > 1e-6) continue;
    turn += s.LastUParameter() - s.FirstUParameter();
    for (TopExp_Explorer ee(e.Current(), TopAbs_EDGE); ee.More(); ee.Next()) {
      BRepAdaptor_Curve c(TopoDS::Edge(ee.Current()));
      for (int k = 0; k <= 16; ++k) {
        gp_Pnt p = c.Value(c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * k / 16);
        double t = gp_Vec(axis.point, p).Dot(gp_Vec(axis.dir));
        t0 = std::min(t0, t);
        t1 = std::max(t1, t);
        radius = std::max(radius, line.Distance(p));
        found = true;
      }
    }
  }
  axis.t0 = t0;
  axis.t1 = t1;
  axis.radius = radius;
  // A rounded corner (a quarter of a cylinder, in a pocket's corner) is no hole: it gets no
  // centre line, or four corners would read as four holes. A half bore or a rounded end keeps it,
  // and so does turned stock however much of it is cut away.
  return found && t1 - t0 > 1e-6 && (axis.feature == 0 || turn > M_PI - 1e-6);
}

double Snap6(double v) {
  return std::round(v * 1e6) / 1e6;
}

// The stock as a shape, with its extent and, for turned stock, its axis.
TopoDS_Shape MakeStock(const PartDescription& part, Extent& ext, std::vector<FeatureAxis>& axes) {
  if (part.stockIsCylinder) {
    gp_Dir d = ToDir(part.stockAxis);
    TopoDS_Shape shape = MakeCylinder(gp::Origin(), d, part.stockDiameter / 2, part.stockLength);
    for (int i = 0; i < 3; ++i) {
      ext.lo[i] = -part.stockDiameter / 2;
      ext.hi[i] = part.stockDiameter / 2;
    }
    ext.lo[part.stockAxis.axis] = std::min(0.0, part.stockLength * part.stockAxis.sign);
    ext.hi[part.stockAxis.axis] = std::max(0.0, part.stockLength * part.stockAxis.sign);
    axes.push_back({0, gp::Origin(), d});
    return shape;
  }
  ext.hi = part.stockSize;
  return BRepPrimAPI_MakeBox(part.stockSize[0], part.stockSize[1], part.stockSize[2]).Shape();
}

// A chamfer or fillet step: the edges nearest the feature's points dressed, their new faces
// labelled with the feature.
bool DressEdges(const Feature& f, int label, TopoDS_Shape& shape,
                TopTools_DataMapOfShapeInteger& labels, std::string& why) {
  BRepFilletAPI_MakeChamfer chamfer(shape);
  BRepFilletAPI_MakeFillet fillet(shape);
  TopTools_ListOfShape dressed;
  for (const Vec3& p : f.edgePoints) {
    double distance = 0;
    TopoDS_Edge e = NearestEdge(shape, p, distance);
    if (e.IsNull() || distance > 0.5) return (why = "no edge near the point given"), false;
    dressed.Append(e);
    if (f.op == FeatureOp::Chamfer)
      chamfer.Add(f.size, e);
    else
      fillet.Add(f.size, e);
  }
  BRepBuilderAPI_MakeShape& op = f.op == FeatureOp::Chamfer
                                     ? static_cast<BRepBuilderAPI_MakeShape&>(chamfer)
                                     : static_cast<BRepBuilderAPI_MakeShape&>(fillet);
  op.Build();
  if (!op.IsDone()) return (why = "the edges could not be dressed"), false;
  labels = Propagate(op, labels, dressed, label);
  shape = op.Shape();
  return true;
}

// A boolean step: the feature's tools (a hole's drill, or its shapes) cut away or added, their
// faces labelled with the feature, their turned axes kept.
bool CombineTools(const Feature& f, int label, Extent& ext, TopoDS_Shape& shape,
                  TopTools_DataMapOfShapeInteger& labels, std::vector<FeatureAxis>& axes,
                  std::string& why) {
  TopTools_ListOfShape tools;
  if (f.op == FeatureOp::Hole) {
    for (const TopoDS_Shape& t : MakeHoleTools(f.hole, ext)) tools.Append(t);
    axes.push_back({label, ToPnt(f.hole.at), ToDir(HoleDirection(f.hole))});
  } else {
    for (const ShapeSpec& s : f.shapes) {
      std::optional<TopoDS_Shape> t = MakeShape(s, ext, why);
      if (!t) return false;
      tools.Append(*t);
      if (s.kind == ShapeKind::Cylinder || s.kind == ShapeKind::Ring || s.kind == ShapeKind::Cone ||
          s.kind == ShapeKind::Sphere)
        axes.push_back({label, ToPnt(s.base), ToDir(ShapeDirection(s))});
      if (s.kind == ShapeKind::ArcSlot)
        for (const gp_Pnt& end : ArcSlotEnds(s)) axes.push_back({label, end, ToDir(s.dir)});
    }
  }
  for (const TopoDS_Shape& t : tools) LabelFaces(t, label, labels);
  TopTools_ListOfShape args;
  args.Append(shape);
  BRepAlgoAPI_Cut cut;
  BRepAlgoAPI_Fuse fuse;
  BRepAlgoAPI_BooleanOperation& op = f.op == FeatureOp::Add
                                         ? static_cast<BRepAlgoAPI_BooleanOperation&>(fuse)
                                         : static_cast<BRepAlgoAPI_BooleanOperation&>(cut);
  op.SetArguments(args);
  op.SetTools(tools);
  op.Build();
  if (!op.IsDone() || op.HasErrors()) return (why = "the boolean step failed"), false;
  labels = Propagate(op, labels, TopTools_ListOfShape(), label);
  shape = op.Shape();
  if (f.op == FeatureOp::Add) {
    // Material added past the stock widens what a through tool must cross.
    Bnd_Box b;
    BRepBndLib::AddOptimal(shape, b, Standard_False, Standard_False);
    double x0, y0, z0, x1, y1, z1;
    b.Get(x0, y0, z0, x1, y1, z1);
    ext.lo = {x0, y0, z0};
    ext.hi = {x1, y1, z1};
  }
  return true;
}

// The finished shape into the model with its labels, its edge maps, and its bounding box.
void SetShape(const TopoDS_Shape& shape, const TopTools_DataMapOfShapeInteger& labels,
              SolidModel& m) {
  // Faces joined smoothly by a boolean step (a rounded end added to a block, a web tangent to a
  // boss) meet on tangent edges, which the drawing leaves out as it does for fillets.
  BRepLib::EncodeRegularity(shape, 1e-4);
  m.shape = shape;
  m.faceFeature = labels;
  TopExp::MapShapes(shape, TopAbs_EDGE, m.edges);
  TopExp::MapShapesAndUniqueAncestors(shape, TopAbs_EDGE, TopAbs_FACE, m.edgeFaces);
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  double lo[3] = {Snap6(x0), Snap6(y0), Snap6(z0)}, hi[3] = {Snap6(x1), Snap6(y1), Snap6(z1)};
  m.centre = gp_Pnt((lo[0] + hi[0]) / 2, (lo[1] + hi[1]) / 2, (lo[2] + hi[2]) / 2);
  for (int i = 0; i < 3; ++i) m.size[i] = hi[i] - lo[i];
}

// The turned axes that the finished part still shows, measured on it.
void KeepAxes(const PartDescription& part, std::vector<FeatureAxis>& axes, SolidModel& m) {
  for (FeatureAxis& a : axes) {
    if (MeasureAxis(m, a)) {
      m.axes.push_back(a);
    } else if (a.feature == 0) {
      // Turned stock cut all round (a hexagon from round bar) keeps its axis over its length.
      a.t0 = 0, a.t1 = part.stockLength, a.radius = part.stockDiameter / 2;
      m.axes.push_back(a);
    }
  }
}

// A pitch circle for every three holes or more at one distance from a turned axis.
void FindPitchCircles(const PartDescription& part, SolidModel& m) {
  for (const FeatureAxis& turned : m.axes) {
    if (turned.feature != 0 && part.features[turned.feature - 1].op == FeatureOp::Hole) continue;
    gp_Lin line(turned.point, turned.dir);
    std::vector<const FeatureAxis*> holes;
    for (const FeatureAxis& h : m.axes)
      if (h.feature > 0 && part.features[h.feature - 1].op == FeatureOp::Hole &&
          h.dir.IsParallel(turned.dir, 1e-9) && line.Distance(h.point) > 1e-6)
        holes.push_back(&h);
    for (const FeatureAxis* first : holes) {
      const double r = line.Distance(first->point);
      int count = 0;
      for (const FeatureAxis* h : holes) count += std::fabs(line.Distance(h->point) - r) < 1e-6;
      if (count < 3) continue;
      gp_Pnt c = turned.point.Translated(
          gp_Vec(turned.dir) * gp_Vec(turned.point, first->point).Dot(gp_Vec(turned.dir)));
      bool known = false;
      for (const PitchCircle& o : m.pitchCircles)
        known =
            known || (std::fabs(o.radius - r) < 1e-6 && gp_Lin(o.centre, o.dir).Distance(c) < 1e-6);
      if (!known) m.pitchCircles.push_back({first->feature, c, turned.dir, r});
    }
  }
}

// The thread mark of every tapped hole, a through one threaded over the length of its axis.
void MarkThreads(const PartDescription& part, SolidModel& m) {
  for (std::size_t k = 0; k < part.features.size(); ++k) {
    const Feature& f = part.features[k];
    if (f.op == FeatureOp::Thread) {
      // The root is drawn at the tapping drill's size: the same depth of thread as inside.
      m.threads.push_back({static_cast<int>(k) + 1, ToPnt(f.hole.at), ToDir(f.hole.dir),
                           f.hole.diameter / 2, TapDrillDiameter(f.hole.diameter) / 2, f.hole.depth,
                           false, true});
      continue;
    }
    if (f.op != FeatureOp::Hole || f.hole.kind != HoleKind::Tapped) continue;
    ThreadMark t;
    t.feature = static_cast<int>(k) + 1;
    t.opening = ToPnt(f.hole.at);
    t.dir = ToDir(HoleDirection(f.hole));
    t.nominalRadius = f.hole.diameter / 2;
    t.drillRadius = TapDrillDiameter(f.hole.diameter) / 2;
    t.through = f.hole.through;
    t.length = f.hole.threadDepth > 0 ? f.hole.threadDepth : f.hole.depth;
    for (const FeatureAxis& a : m.axes)
      if (a.feature == t.feature && t.through) t.length = a.t1 - std::max(0.0, a.t0);
    m.threads.push_back(t);
  }
}

// The axes the description names, in its order: turned stock's, then each hole's and each
// turned shape's.
std::vector<FeatureAxis> DescribedAxes(const PartDescription& part) {
  std::vector<FeatureAxis> axes;
  if (part.stockIsCylinder) axes.push_back({0, gp::Origin(), ToDir(part.stockAxis)});
  for (std::size_t k = 0; k < part.features.size(); ++k) {
    const Feature& f = part.features[k];
    const int label = static_cast<int>(k) + 1;
    if (f.op == FeatureOp::Hole)
      axes.push_back({label, ToPnt(f.hole.at), ToDir(HoleDirection(f.hole))});
    if (f.op != FeatureOp::Cut && f.op != FeatureOp::Add) continue;
    for (const ShapeSpec& s : f.shapes)
      if (s.kind == ShapeKind::Cylinder || s.kind == ShapeKind::Ring)
        axes.push_back({label, ToPnt(s.base), ToDir(s.dir)});
  }
  return axes;
}

}  // namespace

std::vector<TopoDS_Shape> FeatureTools(const Feature& f, const Vec3& lo, const Vec3& hi,
                                       std::string& error) {
  Extent ext{lo, hi};
  if (f.op == FeatureOp::Hole) return MakeHoleTools(f.hole, ext);
  std::vector<TopoDS_Shape> tools;
  for (const ShapeSpec& s : f.shapes) {
    std::optional<TopoDS_Shape> t = MakeShape(s, ext, error);
    if (!t) return {};
    tools.push_back(*t);
  }
  return tools;
}

SolidModel ModelOfSolid(const PartDescription& part, const TopoDS_Shape& shape,
                        const TopTools_DataMapOfShapeInteger& labels) {
  SolidModel m;
  m.forms.push_back(part.stockForm);
  for (const Feature& f : part.features) m.forms.push_back(f.form);
  SetShape(shape, labels, m);
  std::vector<FeatureAxis> axes = DescribedAxes(part);
  KeepAxes(part, axes, m);
  FindPitchCircles(part, m);
  MarkThreads(part, m);
  return m;
}

double TapDrillDiameter(double nominal) {
  return std::round(nominal * 0.85 * 10) / 10;
}

bool MirrorSymmetric(const SolidModel& m, int axis) {
  double n[3] = {0, 0, 0};
  n[axis] = 1;
  gp_Trsf mirror;
  mirror.SetMirror(gp_Ax2(m.centre, gp_Dir(n[0], n[1], n[2])));
  TopoDS_Shape image = BRepBuilderAPI_Transform(m.shape, mirror, Standard_True).Shape();
  BRepAlgoAPI_Common common(m.shape, image);
  if (!common.IsDone() || common.HasErrors()) return false;
  GProp_GProps whole, shared;
  BRepGProp::VolumeProperties(m.shape, whole);
  BRepGProp::VolumeProperties(common.Shape(), shared);
  return std::fabs(whole.Mass() - shared.Mass()) <= 1e-7 * whole.Mass();
}

int FeatureOfFace(const SolidModel& m, const TopoDS_Shape& face) {
  return m.faceFeature.IsBound(face) ? m.faceFeature.Find(face) : -1;
}

int FeatureOfEdge(const SolidModel& m, const TopoDS_Shape& edge) {
  int i = m.edgeFaces.FindIndex(edge);
  if (i == 0) return -1;
  int best = -1;
  for (const TopoDS_Shape& f : m.edgeFaces(i)) best = std::max(best, FeatureOfFace(m, f));
  return best;
}

std::optional<SolidModel> BuildSolid(const PartDescription& part, std::string& error) {
  SolidModel m;
  Extent ext;
  std::vector<FeatureAxis> axes;
  TopoDS_Shape shape = MakeStock(part, ext, axes);
  TopTools_DataMapOfShapeInteger labels;
  LabelFaces(shape, 0, labels);
  m.forms.push_back(part.stockForm);

  for (std::size_t k = 0; k < part.features.size(); ++k) {
    const Feature& f = part.features[k];
    const int label = static_cast<int>(k) + 1;
    m.forms.push_back(f.form);
    m.before.push_back(shape);
    std::string why;
    if (f.op == FeatureOp::Thread) continue;  // drawn by convention, the solid as it was
    const bool done = f.op == FeatureOp::Chamfer || f.op == FeatureOp::Fillet
                          ? DressEdges(f, label, shape, labels, why)
                          : CombineTools(f, label, ext, shape, labels, axes, why);
    if (!done) {
      error = "line " + std::to_string(f.line) + ": " + f.keyword + ": " + why;
      return std::nullopt;
    }
  }

  SetShape(shape, labels, m);
  KeepAxes(part, axes, m);
  FindPitchCircles(part, m);
  MarkThreads(part, m);
  return m;
}

}  // namespace zr::tools
