// The thirteen pointer shapes, stored as pictures and silhouettes with a hot spot.
#pragma once
#include <array>
#include <cstdint>

namespace zr {

// One pointer shape: 16 rows of 16 columns, bit 15 the leftmost.
struct CursorShape {
  std::array<uint16_t, 16> picture{};     // pixels of the drawn shape
  std::array<uint16_t, 16> silhouette{};  // pixels the pointer covers (picture plus border)
  uint8_t hotX = 0;                       // hot spot column
  uint8_t hotY = 0;                       // hot spot row
};

struct CursorShapes {
  CursorShape arrow, moveFree, moveVertical, moveHorizontal, moveSlot, taquetH, taquetV, rotate,
      pick, handUp, handLeft, square, none;
};

// Fills the thirteen shapes; moveSlot starts as a copy of moveFree.
void InitCursorShapes(CursorShapes& shapes);

}  // namespace zr
