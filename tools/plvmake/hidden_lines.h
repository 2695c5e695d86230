// Exact hidden-line removal of the part for one direction of view: every visible or hidden piece
// of edge or silhouette, with the feature that made it.
#pragma once
#include <TopoDS_Edge.hxx>
#include <gp_Ax2.hxx>
#include <vector>

#include "plvmake/solid_model.h"

namespace zr::tools {

// One piece of the projected drawing: a 3D edge lying in the plane z = 0 of the view's frame.
struct HlrPiece {
  TopoDS_Edge edge;         // projected geometry, coordinates in the view frame (millimetres)
  bool visible = true;      // visible, or hidden behind material
  bool silhouette = false;  // outline of a curved face rather than an edge of the part
  int feature = 0;          // the feature that made it
};

// Runs the hidden-line removal. frame: origin, direction towards the viewer, drawing x axis.
// Tangent lines between smoothly joined faces are left out, and so are seams, except where a
// seam lies on the silhouette of its face.
std::vector<HlrPiece> HiddenLinePieces(const SolidModel& m, const gp_Ax2& frame);

}  // namespace zr::tools
