// One screen rectangle type for every layout table, region and hit test.
#pragma once
#include <cstdint>

namespace zr {

// Both corners are inside the rectangle.
struct Rect {
  int16_t x1 = 0, y1 = 0;  // top-left corner
  int16_t x2 = 0, y2 = 0;  // bottom-right corner
  bool Contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
  // Inside and off the edges: a press on a button's outline does not count.
  bool StrictlyContains(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
  // From (left, top) to (left + w, top + h), the corners of a frame drawn at that size.
  static constexpr Rect Sized(int left, int top, int w, int h) {
    return Rect{static_cast<int16_t>(left), static_cast<int16_t>(top),
                static_cast<int16_t>(left + w), static_cast<int16_t>(top + h)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace zr
