// The exercise file as the tools see it: six views of strokes and two perspective sets, with a
// writer of the fixed four-character fields and a reader that follows the program's rules.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise/records.h"  // the stroke kinds, as the program reads them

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
inline constexpr char kViewLetters[6] = {'F', 'O', 'G', 'U', 'D', 'A'};
inline constexpr char kPerspectiveLetters[2] = {'P', 'Q'};

struct PlvFile {
  std::array<std::vector<PlvEntity>, 6> views;       // in the order of kViewLetters
  std::array<std::vector<PlvItem>, 2> perspectives;  // P, Q
};

// The file's bytes: each section letter on its own line, one stroke or item a line, CR LF.
std::string WritePlv(const PlvFile& file);

// Reads the sections the way the exercise program does (first occurrence of each letter, four
// characters a number, line ends skipped anywhere). Views keep their entities up to the first
// empty slot; perspective sets their items up to the end marker.
PlvFile ReadPlv(const std::string& bytes);

}  // namespace zr::tools
