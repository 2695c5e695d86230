// The teachers' part description: units, the stock, and the features in machining order, read from
// one small text file per part (documented in docs/authoring.md).
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zr::tools {

using Vec3 = std::array<double, 3>;

// A principal direction: axis 0..2 (x, y, z) and a sign.
struct AxisDir {
  int axis = 2;  // 0 x, 1 y, 2 z
  int sign = 1;  // +1 or -1
};

enum class ShapeKind { Box, Cylinder, Prism, Ring, Plane, Cone, Sphere, ArcSlot };

// One primitive solid of a feature, in part coordinates (millimetres, x right, y back, z up).
struct ShapeSpec {
  ShapeKind kind = ShapeKind::Box;
  Vec3 lo{}, hi{};             // box corners
  Vec3 base{};                 // cylinder, cone: centre of the start face; sphere: centre
  AxisDir dir;                 // cylinder, cone: direction from the start face (sphere: its
                               // axis, for the centre line); prism: extrusion axis
  double diameter = 0;         // cylinder, sphere; ring: inner diameter; cone: at the start
  double outerDiameter = 0;    // ring: outer diameter; cone: at the end
  double length = 0;           // cylinder; 0 with throughLength means "through the stock"
  bool throughLength = false;  // cylinder runs to the far side of the stock
  std::vector<std::array<double, 2>> polygon;  // prism outline in the plane across dir.axis
  double from = 0, to = 0;                     // prism extent along dir.axis
  bool prismThrough = true;                    // prism extent is the stock's (plus a margin)
  bool oblique = false;                        // cylinder: along `vector`, of no principal axis
  Vec3 vector{};                               // oblique cylinder: unit direction from the start
  double radius = 0;                           // arc slot: radius of its middle line
  double angle1 = 0, angle2 = 0;               // arc slot: from angle1 to angle2, degrees from
                                               // the first axis across dir towards the second
  std::array<Vec3, 3> points{};                // plane: three points of it; the side towards
                                               // (p2 - p1) x (p3 - p1) is cut away
};

// Thread: an external thread marked on the part's turned surface; it cuts nothing.
enum class FeatureOp { Cut, Add, Chamfer, Fillet, Hole, Thread };

enum class HoleKind { Plain, Counterbore, Countersink, Tapped };

// A hole and its dressings, drilled from `at` along `dir` into the material.
struct HoleSpec {
  HoleKind kind = HoleKind::Plain;
  Vec3 at{};                 // centre of the opening
  AxisDir dir;               // drilling direction (into the part) when along x, y or z
  bool oblique = false;      // drilled along `vector`, a direction of no principal axis
  Vec3 vector{};             // oblique: unit drilling direction
  double diameter = 0;       // drill diameter (tapped: nominal thread diameter)
  bool through = true;       // runs out of the part
  double depth = 0;          // blind holes: depth of the cylindrical part
  double outerDiameter = 0;  // counterbore or countersink diameter
  double outerDepth = 0;     // counterbore depth
  double threadDepth = 0;    // tapped blind holes: useful thread length (0: depth of the hole)
};

// One machining step. `form` is the form code shown to the pupil for every stroke it makes.
struct Feature {
  std::string keyword;  // the word the author wrote (step, hole, fillet, ...)
  FeatureOp op = FeatureOp::Cut;
  int form = 51;                  // form code 1..52
  std::vector<ShapeSpec> shapes;  // Cut/Add: the primitives cut away or added
  HoleSpec hole;                  // Hole; Thread: at the free end, along dir into the part
  double size = 0;                // Chamfer length or fillet radius
  std::vector<Vec3> edgePoints;   // Chamfer/Fillet: one point near each edge to dress
  int line = 0;                   // line of the description, for messages
};

struct PartDescription {
  std::string title;             // free text of the author (UTF-8), not written to the exercise
  double scale = 2.0;            // pixels per millimetre in the six views
  bool stockIsCylinder = false;  // stock kind
  Vec3 stockSize{};              // box: x, y, z sizes from the origin
  AxisDir stockAxis;             // cylinder: axis direction, base centred on the origin
  double stockDiameter = 0, stockLength = 0;
  int stockForm = 1;  // form of the stock's strokes
  std::vector<Feature> features;
};

// Parses a description; on failure returns nullopt and puts "line N: reason" into error. Where
// the solid comes from elsewhere the stock line may be left out (a block of form 1 then).
std::optional<PartDescription> ParsePartDescription(const std::string& text, std::string& error,
                                                    bool stockOptional = false);

// A principal direction written x, y, z, +x, -z, ...
bool ParseAxis(const std::string& word, AxisDir& out);

// Unit drilling direction of a hole, principal or oblique.
Vec3 HoleDirection(const HoleSpec& h);

// Unit direction of a shape from its start face, principal or oblique.
Vec3 ShapeDirection(const ShapeSpec& s);

// Default form code of a feature keyword, 0 for a word that is not a feature.
int DefaultForm(const std::string& keyword);

}  // namespace zr::tools
