// The geometry of the working screen that several operations share: the tool buttons, the
// quadrants of the drawing area, the grid cells, the taquet rectangles, the preparation box and
// the form-name label. Region set-up, drawing and hit tests all read these tables.
#pragma once
#include <array>
#include <cstdint>

#include "toolkit/rect.h"

namespace zr {

// The tool buttons of the title band, from left to right.
enum class ToolButton : uint8_t {
  UndoLast,         // undo the last paste
  UndoChoice,       // undo an earlier paste
  UndoAll,          // erase all
  CleanDraft,       // "Mise au net"
  ProjectionLines,  // correspondence lines
  Perspective,      // the perspective window
  Pause,            // pause
  Check,            // drawing check
};
inline constexpr int kToolButtonCount = 8;

struct ToolButtonLayout {
  ToolButton id;   // which button
  uint8_t region;  // its screen region, 10..17
  int16_t x;       // left column; every button is at y 18, 25 pixels square
};
inline constexpr int kToolButtonY = 18;
inline constexpr int kToolButtonSize = 25;
inline constexpr std::array<ToolButtonLayout, kToolButtonCount> kToolButtons = {{
    {ToolButton::UndoLast, 10, 430},
    {ToolButton::UndoChoice, 11, 455},
    {ToolButton::UndoAll, 17, 480},
    {ToolButton::CleanDraft, 14, 505},
    {ToolButton::ProjectionLines, 15, 530},
    {ToolButton::Perspective, 12, 561},
    {ToolButton::Pause, 16, 586},
    {ToolButton::Check, 13, 611},
}};
constexpr const ToolButtonLayout& ToolButtonOf(ToolButton id) {
  return kToolButtons[static_cast<std::size_t>(id)];
}
constexpr Rect ToolButtonRect(const ToolButtonLayout& b) {
  return {b.x, kToolButtonY, static_cast<int16_t>(b.x + kToolButtonSize - 1),
          static_cast<int16_t>(kToolButtonY + kToolButtonSize)};
}

// The four quadrants of the drawing area, regions 5..8: top left, top right, bottom left, right.
inline constexpr std::array<Rect, 4> kQuadrants = {
    {{16, 69, 206, 259}, {220, 69, 410, 259}, {16, 273, 206, 463}, {220, 273, 410, 463}}};
// Quadrant q (5..8).
constexpr const Rect& QuadrantRect(int q) {
  return kQuadrants[static_cast<std::size_t>(q < 5 ? 0 : q > 8 ? 3 : q - 5)];
}

// The origins of the views, screen pixels: x of view positions 1 and 3 (quadrants 5 and 7) and of
// 2 and 4, y of positions 1 and 2 and of 3 and 4.
inline constexpr int16_t kOriginLeftX = 106, kOriginRightX = 320;
inline constexpr int16_t kOriginTopY = 159, kOriginBottomY = 373;

// Grid cells 18..33, four a row: 46 × 48 each, 52 apart across and 54 down.
inline constexpr int kFirstCell = 18, kLastCell = 33;
constexpr Rect GridCellRect(int cell) {
  const int col = (cell - kFirstCell) % 4, row = (cell - kFirstCell) / 4;
  return {static_cast<int16_t>(432 + 52 * col), static_cast<int16_t>(264 + 54 * row),
          static_cast<int16_t>(478 + 52 * col), static_cast<int16_t>(312 + 54 * row)};
}

// The rectangle of taquet k (1..4) at its position: x for the top taquets 1 and 3, y for the left
// taquets 2 and 4.
constexpr Rect TaquetRect(int k, int position) {
  if (k == 1 || k == 3)
    return {static_cast<int16_t>(position - 4), 45, static_cast<int16_t>(position + 4), 54};
  return {0, static_cast<int16_t>(position - 4), 9, static_cast<int16_t>(position + 4)};
}

// The preparation box, region 9.
inline constexpr Rect kPreparationBoxRect{432, 64, 634, 253};
// The window box at the left of the title band, region 34.
inline constexpr Rect kWindowBoxRect{1, 1, 25, 17};
// The form-name label above the preparation box, region 38 while the names are shown.
inline constexpr Rect kFormNameRect{480, 51, 586, 63};

}  // namespace zr
