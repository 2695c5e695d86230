// Filling in the graphics library: fill settings, bars and the flood fill.
#include <algorithm>
#include <vector>

#include "platform/graphics.h"

namespace zr {

void Graphics::SetFillStyle(FillStyle style, int colour) {
  fill_.style = style;
  fill_.colour = static_cast<uint8_t>(colour & 0x0F);
}

void Graphics::Bar(int x1, int y1, int x2, int y2) {
  Touch();
  uint8_t colour = fill_.style == FillStyle::Solid ? fill_.colour : uint8_t{0};
  FillRect(CurrentClip(), AbsX(std::min(x1, x2)), AbsY(std::min(y1, y2)), AbsX(std::max(x1, x2)),
           AbsY(std::max(y1, y2)), colour);
}

// Scan-line fill over 4-connected neighbours with an explicit stack. A separate mark of the
// pixels already filled keeps it finite when the fill colour is also found inside the region.
void Graphics::FloodFill(int x, int y, int border) {
  Touch();
  ClipRect clip = CurrentClip();
  int64_t seedX = AbsX(x);
  int64_t seedY = AbsY(y);
  if (!clip.Contains(seedX, seedY)) return;
  auto borderColour = static_cast<uint8_t>(border & 0x0F);
  uint8_t colour = fill_.style == FillStyle::Solid ? fill_.colour : uint8_t{0};
  int64_t width = clip.right - clip.left + 1;
  int64_t height = clip.bottom - clip.top + 1;
  std::vector<uint8_t> filled(static_cast<std::size_t>(width * height), 0);
  auto at = [&](int64_t px, int64_t py) {
    return pixels_[static_cast<std::size_t>(py * kScreenWidth + px)];
  };
  auto mark = [&](int64_t px, int64_t py) -> uint8_t& {
    return filled[static_cast<std::size_t>((py - clip.top) * width + (px - clip.left))];
  };
  auto open = [&](int64_t px, int64_t py) { return !mark(px, py) && at(px, py) != borderColour; };
  if (!open(seedX, seedY)) return;

  struct Seed {
    int64_t x, y;
  };
  std::vector<Seed> stack{{seedX, seedY}};
  while (!stack.empty()) {
    Seed s = stack.back();
    stack.pop_back();
    if (!open(s.x, s.y)) continue;
    int64_t left = s.x;
    while (left > clip.left && open(left - 1, s.y)) --left;
    int64_t right = s.x;
    while (right < clip.right && open(right + 1, s.y)) ++right;
    for (int64_t px = left; px <= right; ++px) {
      mark(px, s.y) = 1;
      Plot(clip, px, s.y, colour, WriteMode::Copy);
    }
    // One seed for each run of open pixels in the rows above and below.
    for (int64_t ny : {s.y - 1, s.y + 1}) {
      if (ny < clip.top || ny > clip.bottom) continue;
      bool inRun = false;
      for (int64_t px = left; px <= right; ++px) {
        bool isOpen = open(px, ny);
        if (isOpen && !inRun) stack.push_back({px, ny});
        inRun = isOpen;
      }
    }
  }
}

}  // namespace zr
