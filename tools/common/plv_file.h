// The exercise file as the tools see it: six views of strokes and two perspective sets, with a
// writer of the fixed four-character fields and the program's reader behind ReadPlv.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise/exercise_file.h"  // the section letters, as the program reads them
#include "exercise/records.h"        // the stroke kinds

namespace zr::tools {

// One stroke: the ten words in file order (kind, x, y, x2|radius, y2|start, end, refX, refY,
// group, form).
struct PlvEntity {
  std::array<int16_t, 10> w{};
  int kind() const { return w[0]; }
  bool IsLine() const { return w[0] >= 249; }
  bool IsArc() const { return w[0] >= 241 && w[0] <= 244; }
  bool IsCircle() const { return w[0] >= 245 && w[0] <= 248; }
  int group() const { return w[8]; }
  int form() const { return w[9]; }
};

// One perspective item: a segment, or a centre item followed by its arc item (first value 99).
using PlvItem = std::array<int16_t, 4>;

// Sections in file order: the six views F O G U D A, then P and Q.
inline constexpr const auto& kViewLetters = kViewSectionLetters;
inline constexpr char kPerspectiveLetters[2] = {'P', 'Q'};

struct PlvFile {
  std::array<std::vector<PlvEntity>, 6> views;       // in the order of kViewLetters
  std::array<std::vector<PlvItem>, 2> perspectives;  // P, Q
};

// The file's bytes: each section letter on its own line, one stroke or item a line, CR LF.
std::string WritePlv(const PlvFile& file);

// Reads the sections with the exercise program's reader, so the tools see what the program reads.
// Views keep every slot up to the last stroke (an empty slot amid them included); perspective
// sets their items up to the end marker, set 2 as it stands in the file (unturned).
PlvFile ReadPlv(const std::string& bytes);

}  // namespace zr::tools
