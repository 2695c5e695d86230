// The default 8×8 font: 256 glyphs of code page 850, drawn for this program (see
// fonts/font8x8_glyphs.inc), with the accented letters and box-drawing characters built from parts.
#pragma once
#include <array>
#include <cstdint>

namespace zr {

// Rows top to bottom; bit 7 is the leftmost column.
using Glyph8x8 = std::array<uint8_t, 8>;

const Glyph8x8& Font8x8Glyph(uint8_t code);

}  // namespace zr
