// The content checker's checks of what a drawing means, made on the part's 3D model: holes that
// really run through, strokes inside the part's outline, no line between nearly tangent faces,
// dovetails with their undercut, and no two parts that are one solid.
#pragma once
#include <string>
#include <vector>

#include "common/plv_file.h"
#include "plvcheck/content_checks.h"
#include "plvmake/part_description.h"
#include "plvmake/solid_model.h"

namespace zr::tools {

// Every hole enters the part through one material face (one plane or cylinder), from outside; a
// through hole also leaves it through one face.
Problems CheckHoles(const PartDescription& part, const SolidModel& m);

// Every stroke of every view but the centre lines lies within a pixel and a half of the part's
// outline seen from that side.
Problems CheckInsideOutline(const SolidModel& m, const PlvFile& file, double scale);

// Every edge the drawing draws as a line (one not encoded as a smooth join) parts faces that meet
// at 1 degree or more: faces nearly tangent, from a tangent point given to a few decimals, would
// show a line where the reader expects none.
Problems CheckNearTangentEdges(const PartDescription& part, const SolidModel& m);

// A dovetail (form 45) overhangs: its flanks lean over its roof, so that it is wider at the roof
// than at the opening.
Problems CheckDovetails(const PartDescription& part, const SolidModel& m);

// What tells one solid from another whatever its orientation and however it was described:
// volume, area, principal moments of inertia and sizes.
struct SolidSignature {
  double volume = 0;       // mm3
  double area = 0;         // mm2
  double moments[3] = {};  // principal moments of inertia, smallest first
  double sizes[3] = {};    // bounding box sizes, smallest first
};
SolidSignature SignatureOf(const SolidModel& m);

// Pairs of named parts that are the same solid.
Problems CheckDistinctSolids(const std::vector<std::pair<std::string, SolidSignature>>& parts);

}  // namespace zr::tools
