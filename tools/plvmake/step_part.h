// A teacher's own part: a solid read from a STEP file, placed and split into features by a short
// side file in the part description's words; and a solid written out as STEP.
#pragma once
#include <TopoDS_Shape.hxx>
#include <optional>
#include <string>

#include "plvmake/part_description.h"
#include "plvmake/solid_model.h"

namespace zr::tools {

// How the file's part stands in the views: the direction the front view looks along and the
// direction that is up in it, both principal directions of the file's axes.
struct Placement {
  AxisDir front{1, 1};
  AxisDir up{2, 1};
};

// The side file: the placement, the exercise's name when given, and a part description without
// its solid (the stock line is optional; the features say which faces are whose).
struct SideFile {
  Placement placement;
  std::string name;  // e.g. "D25"; empty when the side file does not say
  PartDescription part;
};

// Parses a side file; on failure nullopt with "line N: reason" in error.
std::optional<SideFile> ParseSideFile(const std::string& text, std::string& error);

// The one solid of a STEP file, in millimetres; nullopt with the reason in error when the file is
// not STEP or holds no solid or several.
std::optional<TopoDS_Shape> ReadStepSolid(const std::string& path, std::string& error);

// Writes the shape as STEP with every number at full precision, so that reading it back gives the
// same geometry to the last bit. "" on success, else the reason.
std::string WriteStepSolid(const TopoDS_Shape& shape, const std::string& path);

// The model of the file's solid: turned into the views' axes, each face given to the latest
// feature of the side file that made it (a face lying on the feature's tool, or the face nearest
// a chamfer's or fillet's edge point); faces no feature claims are the stock's.
std::optional<SolidModel> ModelOfStepPart(const TopoDS_Shape& solid, const SideFile& side,
                                          std::string& error);

}  // namespace zr::tools
