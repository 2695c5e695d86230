// Reads the hidden-line data structure directly instead of through the shape converter, because
// only the data structure still knows which edge and face of the part each piece came from.
#include "plvmake/hidden_lines.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <HLRAlgo_EdgeIterator.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_Data.hxx>
#include <HLRBRep_FaceIterator.hxx>
#include <HLRBRep_ShapeBounds.hxx>
#include <HLRTopoBRep_OutLiner.hxx>
#include <TopoDS.hxx>
#include <cmath>

namespace zr::tools {
namespace {

// Pass kinds of the converter: 2 the outlines of curved faces, 5 the sharp edges.
constexpr int kOutlinePass = 2;
constexpr int kSharpPass = 5;

// The indices are 1-based positions in the hidden-line data, so HiddenLinePieces can look them up
// in the edge and face maps once all passes are done.
struct RawPiece {
  TopoDS_Edge edge;
  bool visible;
  int pass;
  int edgeIndex;
  int faceIndex;  // 0 when the piece was not met through a face
};

// One edge can give several pieces, one for each parameter interval of its status that is visible
// or hidden, so pieces of the same edge share its index. Intervals that give no geometry are
// dropped.
void DrawEdge(HLRBRep_EdgeData& ed, int ie, int iface, bool visible, int pass,
              std::vector<RawPiece>& out) {
  HLRAlgo_EdgeIterator it;
  Standard_Real s, e;
  Standard_ShortReal ts, te;
  if (visible) {
    for (it.InitVisible(ed.Status()); it.MoreVisible(); it.NextVisible()) {
      it.Visible(s, ts, e, te);
      TopoDS_Edge E = HLRBRep::MakeEdge(ed.Geometry(), s, e);
      if (!E.IsNull()) out.push_back({E, true, pass, ie, iface});
    }
  } else {
    for (it.InitHidden(ed.Status()); it.MoreHidden(); it.NextHidden()) {
      it.Hidden(s, ts, e, te);
      TopoDS_Edge E = HLRBRep::MakeEdge(ed.Geometry(), s, e);
      if (!E.IsNull()) out.push_back({E, false, pass, ie, iface});
    }
  }
}

// The converter's walk over faces and edges for one pass, keeping the indices.
void CollectPass(const Handle(HLRBRep_Data) & ds, int pass, bool visible,
                 std::vector<RawPiece>& out) {
  const int ne = ds->NbEdges(), nf = ds->NbFaces();
  // Switched off again at the end; an early return in between would leave the shared projector
  // scaled for the next pass.
  ds->Projector().Scaled(Standard_True);
  for (int ie = 1; ie <= ne; ++ie) {
    HLRBRep_EdgeData& ed = ds->EDataArray().ChangeValue(ie);
    // Used and HideCount live in the shared data and survive a pass, so each pass resets them.
    // Edges not selected, or seen end-on, start as used and are skipped by both loops.
    if (ed.Selected() && !ed.Vertical()) {
      ed.Used(Standard_False);
      ed.HideCount(0);
    } else {
      ed.Used(Standard_True);
    }
  }
  for (int iface = 1; iface <= nf; ++iface) {
    HLRBRep_FaceIterator itf;
    for (itf.InitEdge(ds->FDataArray().ChangeValue(iface)); itf.MoreEdge(); itf.NextEdge()) {
      const int ie = itf.Edge();
      HLRBRep_EdgeData& ed = ds->EDataArray().ChangeValue(ie);
      if (ed.Used()) continue;
      // The outline pass takes only lines inside a face. The sharp pass takes the rest, except iso
      // lines and smooth joins that are not an outline of this face.
      bool draw = pass == kOutlinePass
                      ? itf.Internal()
                      : !(itf.IsoLine() || itf.Internal() || (ed.Rg1Line() && !itf.OutLine()));
      if (draw) {
        DrawEdge(ed, ie, iface, visible, pass, out);
        // An edge is met again through its other face; the mark keeps it from being drawn twice.
        ed.Used(Standard_True);
      } else if (pass == kOutlinePass && ed.Rg1Line() && !itf.OutLine()) {
        // A smooth join refused by its first face stays open, with HideCount at 1, so that a
        // second face may still draw it; a second refusal closes it.
        if (ed.HideCount() > 0)
          ed.Used(Standard_True);
        else
          ed.HideCount(ed.HideCount() + 1);
      } else {
        ed.Used(Standard_True);
      }
    }
  }
  // Edges that no face led to are still unused here; they are drawn with face index 0.
  if (pass == kSharpPass) {
    for (int ie = 1; ie <= ne; ++ie) {
      HLRBRep_EdgeData& ed = ds->EDataArray().ChangeValue(ie);
      if (!ed.Used() && !ed.Rg1Line()) DrawEdge(ed, ie, 0, visible, pass, out);
      ed.Used(Standard_True);
    }
  }
  ds->Projector().Scaled(Standard_False);
}

// A seam is kept only where the face turns edge-on to the viewer along it.
bool SeamOnSilhouette(const TopoDS_Edge& edge, const TopoDS_Face& face,
                      const gp_Dir& towardsViewer) {
  // Tests the normal at the middle of the seam only. For an upright cylinder with its seam at +x,
  // a viewer along y gives a dot product of 0 and the seam stays; a viewer along x gives 1 and it
  // goes.
  Standard_Real f, l;
  Handle(Geom2d_Curve) pc = BRep_Tool::CurveOnSurface(edge, face, f, l);
  if (pc.IsNull()) return false;
  gp_Pnt2d uv = pc->Value((f + l) / 2);
  BRepAdaptor_Surface s(face);
  gp_Pnt p;
  gp_Vec du, dv;
  s.D1(uv.X(), uv.Y(), p, du, dv);
  gp_Vec n = du.Crossed(dv);
  if (n.Magnitude() < 1e-12) return false;
  return std::fabs(n.Normalized().Dot(gp_Vec(towardsViewer))) < 1e-6;
}

// Sets face as soon as the edge has exactly one face, even if the answer is then false, so read it
// only after true.
bool IsSeam(const SolidModel& m, const TopoDS_Shape& edge, TopoDS_Face& face) {
  int i = m.edgeFaces.FindIndex(edge);
  if (i == 0) return false;
  const TopTools_ListOfShape& faces = m.edgeFaces(i);
  if (faces.Extent() != 1) return false;
  face = TopoDS::Face(faces.First());
  return BRep_Tool::IsClosed(TopoDS::Edge(edge), face);
}

}  // namespace

std::vector<HlrPiece> HiddenLinePieces(const SolidModel& m, const gp_Ax2& frame) {
  Handle(HLRBRep_Algo) algo = new HLRBRep_Algo();
  algo->Add(m.shape);
  algo->Projector(HLRAlgo_Projector(frame));
  algo->Update();
  algo->Hide();
  Handle(HLRBRep_Data) ds = algo->DataStructure();
  HLRTopoBRep_Data& topo = algo->ShapeBounds(1).Shape()->DataStructure();

  std::vector<RawPiece> raw;
  for (bool visible : {true, false})
    for (int pass : {kSharpPass, kOutlinePass}) CollectPass(ds, pass, visible, raw);

  std::vector<HlrPiece> out;
  for (const RawPiece& r : raw) {
    const TopoDS_Shape& src = ds->EdgeMap().FindKey(r.edgeIndex);
    // An edge that is not the part's own is traced back through the outliner's record of new and
    // old shapes.
    TopoDS_Shape original = m.edges.Contains(src) ? src : topo.NewSOldS(src);
    HlrPiece p;
    p.edge = r.edge;
    p.visible = r.visible;
    if (!original.IsNull() && m.edges.Contains(original)) {
      TopoDS_Face face;
      if (IsSeam(m, original, face)) {
        if (!SeamOnSilhouette(TopoDS::Edge(original), face, frame.Direction())) continue;
        p.silhouette = true;
      }
      p.feature = FeatureOfEdge(m, original);
    } else if (r.faceIndex > 0) {
      // No edge of the part lies behind this piece, so it is an outline and takes the feature of
      // its face.
      p.silhouette = true;
      p.feature = FeatureOfFace(m, topo.NewSOldS(ds->FaceMap().FindKey(r.faceIndex)));
    } else {
      continue;  // a piece that belongs to nothing of the part
    }
    if (p.feature < 0) p.feature = 0;
    out.push_back(p);
  }
  return out;
}

}  // namespace zr::tools
