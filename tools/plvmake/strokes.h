// Strokes of one view in millimetres before they are snapped to pixels: the curve fitting of
// projected pieces, and the cleaning that leaves every place of the drawing one stroke.
#pragma once
#include <TopoDS_Edge.hxx>
#include <vector>

namespace zr::tools {

enum class LineClass { Contour, Hidden, Thin, Axis };

// A segment or a circular arc in the view plane (millimetres, y up).
struct Prim {
  bool isArc = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // segment ends
  double cx = 0, cy = 0, r = 0;           // arc centre and radius
  double a1 = 0, a2 = 0;                  // arc angles in degrees, counter-clockwise from a1
                                          // (0 <= a1 < 360, a1 < a2 <= a1 + 360)
  bool IsFullCircle() const { return isArc && a2 - a1 >= 360 - 1e-6; }
};

struct RawStroke {
  LineClass cls = LineClass::Contour;
  int feature = 0;
  Prim prim;
};

// The circle of a cylindrical face whose axis points at the viewer.
struct EndOnCircle {
  double cx = 0, cy = 0, r = 0;  // centre and radius in the view plane (millimetres)
};

// Segments and arcs that follow a projected edge within `tolerance`. Circles seen edge-on come as
// straight polylines and become one segment over their whole extent; a curve that lies on one of
// `circles` becomes an arc of it; other curves are split until every piece is a segment or an arc.
std::vector<Prim> CurvePrims(const TopoDS_Edge& edge, double tolerance,
                             const std::vector<EndOnCircle>& circles = {});

// Merges collinear and concentric pieces of each line class and feature, takes hidden pieces away
// where a visible line lies, and gives a place drawn by two features to the later one. Pieces
// shorter than minLength are dropped.
std::vector<RawStroke> CleanStrokes(const std::vector<RawStroke>& in, double minLength);

}  // namespace zr::tools
