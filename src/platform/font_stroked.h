// The small stroked font: vector glyphs of code page 850 in font units, from the Hershey simplex
// roman strokes (fonts/hershey_simplex.inc) plus composed and hand-made glyphs.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace zr {

// Font units: y downwards, the capitals from kStrokedCapitalTop down to the baseline
// kStrokedBaseline, the small letters from -5, descenders down to 16; '-' and the box-drawing
// lines lie on y = 0.
inline constexpr int kStrokedCapitalTop = -12;
inline constexpr int kStrokedBaseline = 9;
// A glyph drawn from the 8×8 font maps each of its columns to this many units across and each
// row to kBitmapRowUnits down from the capitals' top.
inline constexpr double kBitmapColumnUnits = 2.5;
inline constexpr double kBitmapRowUnits = 3.0;

struct StrokePoint {
  double x = 0;  // font units, rightwards from the glyph's origin
  double y = 0;  // font units, downwards, baseline at kStrokedBaseline
};

// Font units taken off every advance: the simplex glyphs are drawn for wide spacing, and the
// program's labels are sized for a tighter one (6.2 pixels a character at size 4, every form
// name inside its label).
inline constexpr int kStrokedTracking = 4;

struct StrokedGlyph {
  int left = 0;                                   // left bound
  int right = 0;                                  // right bound
  std::vector<std::vector<StrokePoint>> strokes;  // polylines; a single point is one dot
  bool bitmap = false;                            // drawn as the scaled 8×8 glyph instead
  int Advance() const { return right - left - kStrokedTracking; }
};

const StrokedGlyph& StrokedFontGlyph(uint8_t code);

}  // namespace zr
