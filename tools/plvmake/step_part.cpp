// Reading and writing STEP solids, the side file that places a read solid and names its features,
// and the labelling of the solid's faces by those features.
#include "plvmake/step_part.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_Protocol.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <StepShape_ClosedShell.hxx>
#include <StepShape_Face.hxx>
#include <StepShape_HArray1OfFace.hxx>
#include <StepShape_ManifoldSolidBrep.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gp_Lin.hxx>
#include <sstream>
#include <vector>

#include "common/text_file.h"

namespace zr::tools {
namespace {

// OCCT's translators report to standard output; the tool says what matters itself.
void QuietTranslators() {
  static bool done = false;
  if (done) return;
  Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
  done = true;
}

// The turn from the file's axes to the views' (x right, y away from the front view's viewer, z
// up): a signed permutation, so that every coordinate is carried over exactly.
struct Turn {
  int from[3] = {0, 1, 2};  // the file's axis that becomes axis i
  int sign[3] = {1, 1, 1};
  bool Identity() const {
    for (int i = 0; i < 3; ++i)
      if (from[i] != i || sign[i] != 1) return false;
    return true;
  }
  Vec3 Point(const Vec3& p) const {
    Vec3 r{};
    for (int i = 0; i < 3; ++i) r[i] = sign[i] * p[from[i]];
    return r;
  }
  AxisDir Axis(const AxisDir& a) const {
    for (int i = 0; i < 3; ++i)
      if (from[i] == a.axis) return {i, sign[i] * a.sign};
    return a;
  }
};

Turn TurnOf(const Placement& p) {
  // The views' y is the front direction, z the up one, x their cross product y × z.
  Turn t;
  t.from[1] = p.front.axis, t.sign[1] = p.front.sign;
  t.from[2] = p.up.axis, t.sign[2] = p.up.sign;
  t.from[0] = 3 - p.front.axis - p.up.axis;
  // (y × z) along the remaining file axis: +1 when (front, up, rest) turn like (x, y, z).
  const bool even = (p.front.axis + 1) % 3 == p.up.axis;
  t.sign[0] = (even ? 1 : -1) * p.front.sign * p.up.sign;
  return t;
}

void TurnShape(const Turn& t, ShapeSpec& s) {
  switch (s.kind) {
    case ShapeKind::Box: {
      Vec3 a = t.Point(s.lo), b = t.Point(s.hi);
      for (int i = 0; i < 3; ++i) s.lo[i] = std::min(a[i], b[i]), s.hi[i] = std::max(a[i], b[i]);
      break;
    }
    case ShapeKind::Cylinder:
    case ShapeKind::Ring:
    case ShapeKind::Cone:
    case ShapeKind::Sphere:
      s.base = t.Point(s.base);
      s.dir = t.Axis(s.dir);
      s.vector = t.Point(s.vector);
      break;
    case ShapeKind::ArcSlot: {
      // Its angles are measured in the plane across the axis, from the first axis across it to
      // the second: each end's direction is turned and measured again in the new plane, and the
      // sweep runs the other way when the turn mirrors that plane.
      auto across = [](int a) { return std::array<int, 2>{a == 0 ? 1 : 0, a == 2 ? 1 : 2}; };
      const std::array<int, 2> was = across(s.dir.axis);
      const AxisDir axis = t.Axis(s.dir);
      const std::array<int, 2> now = across(axis.axis);
      auto turned = [&](double degrees) {
        const double a = degrees * M_PI / 180;
        Vec3 d{};
        d[was[0]] = std::cos(a), d[was[1]] = std::sin(a);
        const Vec3 r = t.Point(d);
        return std::atan2(r[now[1]], r[now[0]]) * 180 / M_PI;
      };
      const Vec3 e0 = t.Point([&] {
        Vec3 d{};
        d[was[0]] = 1;
        return d;
      }());
      const Vec3 e1 = t.Point([&] {
        Vec3 d{};
        d[was[1]] = 1;
        return d;
      }());
      const bool mirrored = e0[now[0]] * e1[now[1]] - e0[now[1]] * e1[now[0]] < 0;
      double a1 = turned(s.angle1), a2 = turned(s.angle2);
      if (mirrored) std::swap(a1, a2);
      while (a2 <= a1) a2 += 360;
      s.angle1 = a1, s.angle2 = a2;
      s.base = t.Point(s.base);
      s.dir = axis;
      break;
    }
    case ShapeKind::Plane:
      for (Vec3& p : s.points) p = t.Point(p);
      break;
    case ShapeKind::Prism: {
      // The outline's pairs are the coordinates across the axis, in the order x, y, z.
      auto across = [](int a) { return std::array<int, 2>{a == 0 ? 1 : 0, a == 2 ? 1 : 2}; };
      const std::array<int, 2> was = across(s.dir.axis);
      const AxisDir axis = t.Axis(s.dir);
      const std::array<int, 2> now = across(axis.axis);
      for (auto& q : s.polygon) {
        Vec3 p{};
        p[was[0]] = q[0], p[was[1]] = q[1];
        Vec3 r = t.Point(p);
        q = {r[now[0]], r[now[1]]};
      }
      const int sign = axis.sign * s.dir.sign;  // the extent's sign along the new axis
      const double from = sign * s.from, to = sign * s.to;
      s.from = std::min(from, to), s.to = std::max(from, to);
      s.dir = axis;
      break;
    }
  }
}

// The description's coordinates, given in the file's axes, into the views' axes.
void TurnDescription(const Turn& t, PartDescription& part) {
  part.stockAxis = t.Axis(part.stockAxis);
  for (Feature& f : part.features) {
    for (ShapeSpec& s : f.shapes) TurnShape(t, s);
    f.hole.at = t.Point(f.hole.at);
    f.hole.dir = t.Axis(f.hole.dir);
    f.hole.vector = t.Point(f.hole.vector);
    for (Vec3& p : f.edgePoints) p = t.Point(p);
  }
}

gp_Pnt ToPnt(const Vec3& v) {
  return gp_Pnt(v[0], v[1], v[2]);
}

// Points well inside a face, from a grid over its parameters (a finer one for a narrow face).
std::vector<gp_Pnt> InsidePoints(const TopoDS_Face& face) {
  std::vector<gp_Pnt> out;
  BRepAdaptor_Surface surface(face);
  double u0, u1, v0, v1;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  BRepTopAdaptor_FClass2d inside(face, 1e-9);
  for (int n : {5, 17}) {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        gp_Pnt2d uv(u0 + (u1 - u0) * (i + 0.5) / n, v0 + (v1 - v0) * (j + 0.5) / n);
        if (inside.Perform(uv) == TopAbs_IN) out.push_back(surface.Value(uv.X(), uv.Y()));
      }
    if (!out.empty()) break;
  }
  return out;
}

// Every face lying on one of the feature's tools (a sample of it on the tool's boundary) goes to
// the feature; false when the tools cannot be made.
bool ClaimToolFaces(const Feature& f, int label, const Vec3& lo, const Vec3& hi,
                    const std::vector<std::vector<gp_Pnt>>& samples, std::vector<int>& owner,
                    std::string& why) {
  std::vector<TopoDS_Shape> tools = FeatureTools(f, lo, hi, why);
  if (tools.empty()) return false;
  for (const TopoDS_Shape& tool : tools) {
    Bnd_Box box;
    BRepBndLib::Add(tool, box);
    box.Enlarge(1e-5);
    BRepClass3d_SolidClassifier classifier(tool);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      for (const gp_Pnt& p : samples[i]) {
        if (box.IsOut(p)) continue;
        classifier.Perform(p, 1e-6);
        if (classifier.State() == TopAbs_ON) {
          owner[i] = label;
          break;
        }
      }
    }
  }
  return true;
}

// Whether two faces lie on one surface: a dressing cut in two by a later feature (a rib across a
// fillet) is still one dressing.
bool OnOneSurface(const TopoDS_Face& a, const TopoDS_Face& b) {
  BRepAdaptor_Surface sa(a), sb(b);
  if (sa.GetType() != sb.GetType()) return false;
  const double eps = 1e-7;
  auto sameAxis = [eps](const gp_Ax1& x, const gp_Ax1& y) {
    return x.Direction().IsParallel(y.Direction(), 1e-9) && gp_Lin(x).Distance(y.Location()) < eps;
  };
  switch (sa.GetType()) {
    case GeomAbs_Plane:
      return sa.Plane().Axis().Direction().IsParallel(sb.Plane().Axis().Direction(), 1e-9) &&
             sa.Plane().Distance(sb.Plane().Location()) < eps;
    case GeomAbs_Cylinder:
      return sameAxis(sa.Cylinder().Axis(), sb.Cylinder().Axis()) &&
             std::fabs(sa.Cylinder().Radius() - sb.Cylinder().Radius()) < eps;
    case GeomAbs_Cone:
      return sameAxis(sa.Cone().Axis(), sb.Cone().Axis()) &&
             sa.Cone().Apex().Distance(sb.Cone().Apex()) < eps &&
             std::fabs(std::fabs(sa.Cone().SemiAngle()) - std::fabs(sb.Cone().SemiAngle())) < 1e-9;
    case GeomAbs_Torus:
      return sameAxis(sa.Torus().Axis(), sb.Torus().Axis()) &&
             sa.Torus().Location().Distance(sb.Torus().Location()) < eps &&
             std::fabs(sa.Torus().MajorRadius() - sb.Torus().MajorRadius()) < eps &&
             std::fabs(sa.Torus().MinorRadius() - sb.Torus().MinorRadius()) < eps;
    case GeomAbs_Sphere:
      return sa.Sphere().Location().Distance(sb.Sphere().Location()) < eps &&
             std::fabs(sa.Sphere().Radius() - sb.Sphere().Radius()) < eps;
    default:
      return BRep_Tool::Surface(a) == BRep_Tool::Surface(b);
  }
}

// A dressing's face near each of its edge points: a chamfer is flat (or a cone round a turned
// edge), a fillet curved, and it lies about 0.3 s to 0.7 s from the edge it replaced while its
// neighbours stand s away. The faces on that face's surface are the dressing's too.
bool ClaimDressedFaces(const Feature& f, int label, const TopTools_IndexedMapOfShape& faces,
                       std::vector<int>& owner, std::string& why) {
  for (const Vec3& p : f.edgePoints) {
    TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(ToPnt(p));
    int best = 0;
    double nearest = 1e100;
    for (int i = 1; i <= faces.Extent(); ++i) {
      const GeomAbs_SurfaceType kind = BRepAdaptor_Surface(TopoDS::Face(faces(i))).GetType();
      const bool fits = f.op == FeatureOp::Chamfer ? kind == GeomAbs_Plane || kind == GeomAbs_Cone
                                                   : kind != GeomAbs_Plane;
      if (!fits) continue;
      BRepExtrema_DistShapeShape dist(v, faces(i));
      if (dist.IsDone() && dist.Value() < nearest - 1e-9) nearest = dist.Value(), best = i;
    }
    if (best == 0 || nearest > f.size) return (why = "no face near the edge point given"), false;
    for (int i = 1; i <= faces.Extent(); ++i)
      if (OnOneSurface(TopoDS::Face(faces(best)), TopoDS::Face(faces(i)))) owner[i - 1] = label;
  }
  return true;
}

// A STEP file holds each loop of a face as a cycle, edge after edge the way it runs; Open
// CASCADE's modelling lists a loop's edges in the order its steps made them, which the drawing
// follows (and, where two circles tie for a reference point, the first one wins). So the writer
// names each face whose loops it cannot write in their own order with that order, "W:E,E;W:E"
// (for each loop, which of the file's loops and which of its edges, an apex's edge of no
// length matched whichever way round it comes back), and the reader puts them back: a part written
// and read again draws the same strokes in the same order.
constexpr char kOrderMark[] = "loops ";

std::vector<TopoDS_Shape> Children(const TopoDS_Shape& s) {
  std::vector<TopoDS_Shape> out;
  for (TopoDS_Iterator it(s); it.More(); it.Next()) out.push_back(it.Value());
  return out;
}

// One use of an edge in a loop: its way and where it runs, to the bit after a full-precision
// round trip.
bool SameUse(const TopoDS_Shape& a, const TopoDS_Shape& b) {
  // A cone's apex is an edge of no length, which comes back either way round.
  const bool point =
      BRep_Tool::Degenerated(TopoDS::Edge(a)) && BRep_Tool::Degenerated(TopoDS::Edge(b));
  if (a.Orientation() != b.Orientation() && !point) return false;
  BRepAdaptor_Curve ca(TopoDS::Edge(a)), cb(TopoDS::Edge(b));
  for (double t : {0.0, 0.37, 1.0}) {
    gp_Pnt pa = ca.Value(ca.FirstParameter() + t * (ca.LastParameter() - ca.FirstParameter()));
    gp_Pnt pb = cb.Value(cb.FirstParameter() + t * (cb.LastParameter() - cb.FirstParameter()));
    if (pa.Distance(pb) > 1e-9) return false;
  }
  return true;
}

// The order record of one face: how `read`'s loops and edges list as `made`'s do; "" when they
// already do, or when they cannot be matched.
std::string LoopOrder(const TopoDS_Shape& made, const TopoDS_Shape& read) {
  const std::vector<TopoDS_Shape> madeLoops = Children(made), readLoops = Children(read);
  if (madeLoops.size() != readLoops.size()) return "";
  std::string order;
  bool same = true;
  std::vector<bool> loopTaken(readLoops.size(), false);
  for (const TopoDS_Shape& loop : madeLoops) {
    const std::vector<TopoDS_Shape> edges = Children(loop);
    bool found = false;
    for (std::size_t w = 0; w < readLoops.size() && !found; ++w) {
      const std::vector<TopoDS_Shape> other = Children(readLoops[w]);
      if (loopTaken[w] || other.size() != edges.size()) continue;
      std::string list;
      std::vector<bool> taken(other.size(), false);
      bool all = true;
      for (std::size_t i = 0; i < edges.size() && all; ++i) {
        std::size_t j = 0;
        while (j < other.size() && (taken[j] || !SameUse(edges[i], other[j]))) ++j;
        if (j == other.size())
          all = false;
        else
          taken[j] = true, list += (i ? "," : "") + std::to_string(j), same = same && i == j;
      }
      if (!all) continue;
      found = loopTaken[w] = true;
      same = same && w == static_cast<std::size_t>(&loop - madeLoops.data());
      order += (order.empty() ? "" : ";") + std::to_string(w) + ":" + list;
    }
    if (!found) return "";
  }
  return same ? "" : order;
}

// The faces of the file's one solid, in the order the reader makes them.
Handle(StepShape_HArray1OfFace) FileFaces(const Handle(StepData_StepModel) & model) {
  Handle(StepShape_HArray1OfFace) faces;
  for (int i = 1; i <= model->NbEntities(); ++i) {
    Handle(StepShape_ManifoldSolidBrep) brep =
        Handle(StepShape_ManifoldSolidBrep)::DownCast(model->Value(i));
    if (brep.IsNull() || brep->Outer().IsNull()) continue;
    if (!faces.IsNull()) return {};  // several solids: no record applies
    faces = brep->Outer()->CfsFaces();
  }
  return faces;
}

// The face with its loops and edges in the recorded order; the face itself when the record does
// not fit it.
TopoDS_Shape FaceInOrder(const TopoDS_Shape& face, const std::string& record) {
  const std::vector<TopoDS_Shape> loops = Children(face);
  BRep_Builder builder;
  TopoDS_Shape out = face.EmptyCopied();
  std::istringstream in(record);
  std::string item;
  // Every loop once, every edge of it once: a record that says otherwise is not this face's.
  std::vector<bool> loopUsed(loops.size(), false);
  while (std::getline(in, item, ';')) {
    std::size_t w = 0, colon = item.find(':');
    if (colon == std::string::npos || (w = std::stoul(item.substr(0, colon))) >= loops.size() ||
        loopUsed[w])
      return face;
    loopUsed[w] = true;
    const std::vector<TopoDS_Shape> edges = Children(loops[w]);
    std::vector<bool> edgeUsed(edges.size(), false);
    TopoDS_Wire wire;
    builder.MakeWire(wire);
    std::istringstream list(item.substr(colon + 1));
    std::string e;
    std::size_t count = 0;
    while (std::getline(list, e, ',')) {
      const std::size_t j = std::stoul(e);
      if (j >= edges.size() || edgeUsed[j]) return face;
      edgeUsed[j] = true;
      builder.Add(wire, edges[j]);
      ++count;
    }
    if (count != edges.size()) return face;
    wire.Closed(loops[w].Closed());
    builder.Add(out, wire);
  }
  return std::find(loopUsed.begin(), loopUsed.end(), false) == loopUsed.end() ? out : face;
}

// The solid with the faces the file names in their recorded order.
TopoDS_Shape InRecordedOrder(const TopoDS_Shape& solid, const Handle(StepData_StepModel) & model) {
  Handle(StepShape_HArray1OfFace) named = FileFaces(model);
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(solid, TopAbs_FACE, faces);
  if (named.IsNull() || named->Length() != faces.Extent()) return solid;
  BRepTools_ReShape reshape;
  bool any = false;
  for (int i = 1; i <= faces.Extent(); ++i) {
    Handle(TCollection_HAsciiString) name = named->Value(i)->Name();
    const std::string text = name.IsNull() ? "" : name->ToCString();
    if (text.rfind(kOrderMark, 0) != 0) continue;
    const TopoDS_Shape face = faces(i).Oriented(TopAbs_FORWARD);
    TopoDS_Shape ordered;
    try {
      ordered = FaceInOrder(face, text.substr(sizeof kOrderMark - 1));
    } catch (const std::exception&) {
      continue;  // a name of another making: the file's own order stays
    }
    reshape.Replace(face, ordered);
    any = true;
  }
  return any ? reshape.Apply(solid) : solid;
}

}  // namespace

std::optional<SideFile> ParseSideFile(const std::string& text, std::string& error) {
  SideFile side;
  // The placement and the name are this file's own lines; the rest is read as a description, so
  // their lines are left empty there and the line numbers stay.
  std::istringstream in(text);
  std::string line, rest;
  int lineNo = 0;
  int placementLine = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream words(line.substr(0, line.find('#')));
    std::string key, value, extra;
    words >> key >> value >> extra;
    if (key != "front" && key != "up" && key != "name") {
      rest += line + "\n";
      continue;
    }
    rest += "\n";
    if (!extra.empty()) return fail("unexpected '" + extra + "' after " + key);
    if (key == "name") {
      bool ok = value.size() >= 1 && value.size() <= 8 &&
                std::string("FMD").find(value[0]) != std::string::npos;
      for (char c : value) ok = ok && std::isalnum(static_cast<unsigned char>(c));
      if (!ok)
        return fail("name needs the series F, M or D and at most 8 letters and digits in all");
      side.name = value;
      continue;
    }
    AxisDir& axis = key == "front" ? side.placement.front : side.placement.up;
    if (!ParseAxis(value, axis)) return fail(key + " needs a direction: x, -x, y, -y, z or -z");
    placementLine = lineNo;
  }
  if (side.placement.front.axis == side.placement.up.axis) {
    lineNo = placementLine;
    return fail("front and up must be square to each other");
  }
  std::optional<PartDescription> part = ParsePartDescription(rest, error, true);
  if (!part) return std::nullopt;
  side.part = std::move(*part);
  return side;
}

std::optional<TopoDS_Shape> ReadStepSolid(const std::string& path, std::string& error) {
  QuietTranslators();
  // A STEP file opens with its own keyword (after a byte-order mark or blanks, at most); anything
  // else is not given to the reader. The reader reads the file itself, whatever its size.
  std::error_code ec;
  std::ifstream file(path, std::ios::binary);
  if (!std::filesystem::is_regular_file(path, ec) || !file)
    return (error = "cannot read: not a file that can be read"), std::nullopt;
  char head[64] = {};
  file.read(head, sizeof head - 1);
  std::string start(head, static_cast<std::size_t>(file.gcount()));
  if (start.rfind("\xEF\xBB\xBF", 0) == 0) start.erase(0, 3);
  start.erase(0, start.find_first_not_of(" \t\r\n"));
  if (start.rfind("ISO-10303-21;", 0) != 0)
    return (error = "is not a STEP file (it must start with ISO-10303-21;)"), std::nullopt;
  STEPControl_Reader reader;
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
    return (error = "is not a STEP file that can be read"), std::nullopt;
  reader.TransferRoots();
  TopoDS_Shape all = reader.OneShape();
  int solids = 0;
  TopoDS_Shape solid;
  for (TopExp_Explorer e(all, TopAbs_SOLID); !all.IsNull() && e.More(); e.Next(), ++solids)
    solid = e.Current();
  if (solids == 0)
    return (error = "holds no solid (a part is one closed solid, not faces or curves)"),
           std::nullopt;
  if (solids > 1)
    return (error = "holds " + std::to_string(solids) + " solids: one part a file, in one piece"),
           std::nullopt;
  return InRecordedOrder(solid, reader.StepModel());
}

namespace {

// The STEP text of a translated model, every number with 17 significant digits (the writer's
// own keep 12 decimals) so that every double reads back as itself.
std::string StepText(const Handle(StepData_StepModel) & model) {
  StepData_StepWriter out(model);
  out.FloatWriter().SetFormat("%.17G");
  out.SendModel(Handle(StepData_Protocol)::DownCast(model->Protocol()));
  std::ostringstream text;
  return out.Print(text) ? text.str() : std::string();
}

}  // namespace

std::string WriteStepSolid(const TopoDS_Shape& shape, const std::string& path) {
  QuietTranslators();
  STEPControl_Writer writer;
  if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
    return "the solid cannot be translated";
  Handle(StepData_StepModel) model = writer.Model();
  std::string text = StepText(model);
  if (text.empty()) return "the STEP text could not be made";
  // Read back at once, each face's loops are compared with the solid's; the faces whose order
  // the file cannot hold get their order as their name.
  STEPControl_Reader reader;
  std::istringstream in(text);
  Handle(StepShape_HArray1OfFace) named = FileFaces(model);
  if (reader.ReadStream("solid.step", in) == IFSelect_RetDone && reader.TransferRoots() &&
      !named.IsNull()) {
    TopTools_IndexedMapOfShape made, read;
    TopExp::MapShapes(shape, TopAbs_FACE, made);
    TopExp::MapShapes(reader.OneShape(), TopAbs_FACE, read);
    if (made.Extent() != named->Length() || read.Extent() != named->Length())
      return "the solid's faces do not come back one for one";
    for (int i = 1; i <= made.Extent(); ++i) {
      // As the solid holds them: a face may come back turned over, its surface with it.
      const std::string order = LoopOrder(made(i), read(i));
      if (!order.empty())
        named->Value(i)->SetName(new TCollection_HAsciiString((kOrderMark + order).c_str()));
    }
    text = StepText(model);
  }
  return WriteFileAtomically(path, text);
}

std::optional<SolidModel> ModelOfStepPart(const TopoDS_Shape& solid, const SideFile& side,
                                          std::string& error) {
  const Turn turn = TurnOf(side.placement);
  PartDescription part = side.part;
  TopoDS_Shape shape = solid;
  if (!turn.Identity()) {
    gp_Trsf t;
    double m[3][3] = {};
    for (int i = 0; i < 3; ++i) m[i][turn.from[i]] = turn.sign[i];
    t.SetValues(m[0][0], m[0][1], m[0][2], 0, m[1][0], m[1][1], m[1][2], 0, m[2][0], m[2][1],
                m[2][2], 0);
    shape = BRepBuilderAPI_Transform(solid, t, Standard_True).Shape();
    TurnDescription(turn, part);
  }
  Bnd_Box box;
  BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  const Vec3 lo{x0, y0, z0}, hi{x1, y1, z1};

  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  std::vector<std::vector<gp_Pnt>> samples;
  for (int i = 1; i <= faces.Extent(); ++i) samples.push_back(InsidePoints(TopoDS::Face(faces(i))));
  std::vector<int> owner(faces.Extent(), 0);
  // In the description's order, so that where two features claim a face the later one has it.
  for (std::size_t k = 0; k < part.features.size(); ++k) {
    const Feature& f = part.features[k];
    const int label = static_cast<int>(k) + 1;
    std::string why;
    const bool done = f.op == FeatureOp::Chamfer || f.op == FeatureOp::Fillet
                          ? ClaimDressedFaces(f, label, faces, owner, why)
                          : ClaimToolFaces(f, label, lo, hi, samples, owner, why);
    if (!done && why.empty()) why = "its shapes could not be made";
    if (done && std::find(owner.begin(), owner.end(), label) == owner.end())
      why = "no face of the solid lies on it";
    if (!why.empty()) {
      error = "line " + std::to_string(f.line) + ": " + f.keyword + ": " + why;
      return std::nullopt;
    }
  }
  TopTools_DataMapOfShapeInteger labels;
  for (int i = 1; i <= faces.Extent(); ++i) labels.Bind(faces(i), owner[i - 1]);
  return ModelOfSolid(part, shape, labels);
}

}  // namespace zr::tools
