// The pictures drawn once from pen strokes on a grey square and captured, and the two positions of
// the balance of the message box, drawn so at start-up.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace zr {

struct Ui;
class Graphics;

enum class Pen : uint8_t { Line, Pixel, Rect, Fill };

// One stroke of a picture; a Pixel or a Fill uses only (x1, y1). A Fill stops at its own colour.
struct PenStroke {
  Pen pen;
  uint8_t colour;
  int8_t x1, y1, x2, y2;
};

// Short makers for the stroke tables: a line, a pixel, a rectangle outline, a flood fill.
namespace pen {
constexpr PenStroke Stroke(Pen pen, int c, int x1, int y1, int x2, int y2) {
  return {pen,
          static_cast<uint8_t>(c),
          static_cast<int8_t>(x1),
          static_cast<int8_t>(y1),
          static_cast<int8_t>(x2),
          static_cast<int8_t>(y2)};
}
constexpr PenStroke L(int c, int x1, int y1, int x2, int y2) {
  return Stroke(Pen::Line, c, x1, y1, x2, y2);
}
constexpr PenStroke P(int c, int x, int y) {
  return Stroke(Pen::Pixel, c, x, y, 0, 0);
}
constexpr PenStroke R(int c, int x1, int y1, int x2, int y2) {
  return Stroke(Pen::Rect, c, x1, y1, x2, y2);
}
constexpr PenStroke F(int c, int x, int y) {
  return Stroke(Pen::Fill, c, x, y, 0, 0);
}
}  // namespace pen

struct PictureFrame {
  int ground;          // the grey square goes from (0, 0) to (ground, ground)
  int x1, y1, x2, y2;  // what is captured
};

// Draws the strokes in order over the grey square at the top-left corner of the screen and
// captures the frame's rectangle. The caller saves the painter state.
std::vector<uint8_t> DrawAndCapture(Graphics& g, const PictureFrame& frame,
                                    std::span<const PenStroke> strokes);

struct Pictures {
  std::vector<uint8_t> balanceLeft;   // 35×27, the left pan down
  std::vector<uint8_t> balanceRight;  // 35×27, the right pan down
};

// Draws each balance picture at the top-left corner of the screen and captures it.
void BuildBalancePictures(Ui& ui);

}  // namespace zr
