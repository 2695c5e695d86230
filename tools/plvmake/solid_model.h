// The part as an Open CASCADE solid, built feature by feature, with every face labelled by the
// feature that made it and the axes and threads that the drawing adds by convention.
#pragma once
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <optional>
#include <string>
#include <vector>

#include "plvmake/part_description.h"

namespace zr::tools {

// A centre line of a turned feature: the axis over the feature's length, and its largest radius.
struct FeatureAxis {
  int feature = 0;        // 0 stock, k the k-th feature (1-based)
  gp_Pnt point;           // a point of the axis
  gp_Dir dir;             // its direction
  double t0 = 0, t1 = 0;  // extent of the feature's turned faces along dir, from point
  double radius = 0;      // largest radius of those faces
};

// The conventional representation of a tapped hole, drawn over the drilled hole, or of an
// external thread, drawn over the turned surface it is cut on.
struct ThreadMark {
  int feature = 0;           // the tapped hole or the thread
  gp_Pnt opening;            // centre of the opening (external: of the free end)
  gp_Dir dir;                // into the material
  double nominalRadius = 0;  // thread radius
  double drillRadius = 0;    // tapping drill radius (external: the thread's root radius)
  double length = 0;         // useful thread length from the opening
  bool through = true;       // threaded from end to end
  bool external = false;     // on a stud or bolt, not in a hole
};

// Holes spaced round a turned axis (three or more at one distance from it): the chain-line
// circle through their centres, drawn where the axis is seen end-on.
struct PitchCircle {
  int feature = 0;  // the first of the holes, which owns the circle
  gp_Pnt centre;    // on the turned axis, in the plane of that hole's opening
  gp_Dir dir;       // the axis
  double radius = 0;
};

struct SolidModel {
  TopoDS_Shape shape;                                   // the finished part
  TopTools_DataMapOfShapeInteger faceFeature;           // face -> feature (0 stock)
  TopTools_IndexedMapOfShape edges;                     // every edge of the part
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;  // edge -> its faces
  gp_Pnt centre;                                        // centre of the part's bounding box
  double size[3] = {0, 0, 0};                           // bounding box sizes
  std::vector<FeatureAxis> axes;
  std::vector<ThreadMark> threads;
  std::vector<PitchCircle> pitchCircles;
  std::vector<int> forms;            // form of feature k at k (0: the stock)
  std::vector<TopoDS_Shape> before;  // the part before feature k, at k - 1
};

// Builds the solid; on failure returns nullopt with the reason in error.
std::optional<SolidModel> BuildSolid(const PartDescription& part, std::string& error);

// The shapes a cut, add or hole feature cuts away or adds, "through" ones long enough to cross
// the box lo..hi; empty with the reason in error when one cannot be made.
std::vector<TopoDS_Shape> FeatureTools(const Feature& f, const Vec3& lo, const Vec3& hi,
                                       std::string& error);

// The model of a finished solid made elsewhere (read from a file), its faces labelled with the
// features of the description: the description gives the forms, the centre lines, the threads
// and the pitch circles, as it does for a solid it builds.
SolidModel ModelOfSolid(const PartDescription& part, const TopoDS_Shape& shape,
                        const TopTools_DataMapOfShapeInteger& labels);

// Feature of an edge: the latest feature among its faces (a feature wins over the stock), -1 if
// the edge is not one of the part's.
int FeatureOfEdge(const SolidModel& m, const TopoDS_Shape& edge);
int FeatureOfFace(const SolidModel& m, const TopoDS_Shape& face);

// Whether the part is its own mirror image in the plane through its centre square to the given
// axis (0 x, 1 y, 2 z): then each point drawn has its twin across the view's centre.
bool MirrorSymmetric(const SolidModel& m, int axis);

// Diameter of the tapping drill drawn for a thread of the given nominal diameter.
double TapDrillDiameter(double nominal);

}  // namespace zr::tools
