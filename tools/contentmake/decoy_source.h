// The decoy shapes' source: one shape a block, its strokes in plain numbers.
#pragma once
#include <string>

namespace zr::tools {

// "shape FORM LIMIT" starts a shape; "line KIND x1 y1 x2 y2", "circle KIND x y r" and
// "arc KIND x y r a1 a2" add strokes. Writes the records with shape keys 1, 2, ... and the
// reference point of each shape at its first point.
bool MakeDecoyFile(const std::string& source, std::string& out, std::string& error);

}  // namespace zr::tools
