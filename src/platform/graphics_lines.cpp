// Lines of the graphics library: line style, Bresenham lines with their 16-bit pattern, the
// current position and rectangles.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/graphics.h"

namespace zr {

namespace {

// Products of two coordinate differences need more than 64 bits when the coordinates are huge.
__extension__ using Wide = __int128;

int64_t Saturate(int64_t v) {
  return std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

void Graphics::SetLineStyle(LineStyle style, uint16_t pattern) {
  line_.style = style;
  switch (style) {
    case LineStyle::Solid:
      line_.pattern = kSolidPattern;
      break;
    case LineStyle::Dotted:
      line_.pattern = kDottedPattern;
      break;
    case LineStyle::User:
      line_.pattern = pattern;
      break;
  }
}

// The line is walked along its major axis: pixel k lies at major coordinate a1 + k·sa and minor
// coordinate b1 + sb·floor((2·k·m + n) / 2n), n and m the major and minor lengths, which is the
// classic integer Bresenham walk. Clipping only narrows the range of k along the major axis (and
// each pixel is tested against the clip rectangle), so at most one screen-width of steps is
// taken whatever the coordinates, and pixel k keeps its pattern bit.
void Graphics::DrawLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint16_t pattern,
                        int64_t firstK, int64_t lastK) {
  ClipRect clip = CurrentClip();
  int64_t dx = x2 - x1;
  int64_t dy = y2 - y1;
  bool xMajor = std::llabs(dx) >= std::llabs(dy);
  int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);
  int64_t m = xMajor ? std::llabs(dy) : std::llabs(dx);
  int64_t a = xMajor ? x1 : y1;
  int64_t b = xMajor ? y1 : x1;
  int64_t sa = (xMajor ? dx : dy) < 0 ? -1 : 1;
  int64_t sb = (xMajor ? dy : dx) < 0 ? -1 : 1;
  int64_t aLow = xMajor ? clip.left : clip.top;
  int64_t aHigh = xMajor ? clip.right : clip.bottom;

  int64_t kLow = sa > 0 ? aLow - a : a - aHigh;
  int64_t kHigh = sa > 0 ? aHigh - a : a - aLow;
  int64_t kStart = std::max({firstK, kLow, int64_t{0}});
  int64_t kEnd = std::min({lastK, kHigh, n});
  if (kStart > kEnd) return;

  // Minor offset and remainder at kStart.
  int64_t twoN = 2 * n;
  int64_t offset = 0;
  int64_t remainder = 0;
  if (n > 0) {
    Wide numerator = Wide{2} * kStart * m + n;
    offset = static_cast<int64_t>(numerator / twoN);
    remainder = static_cast<int64_t>(numerator % twoN);
  }
  a += sa * kStart;
  b += sb * offset;
  for (int64_t k = kStart; k <= kEnd; ++k) {
    if ((pattern >> (15 - (k & 15))) & 1U) {
      if (xMajor)
        Plot(clip, a, b, colour_, writeMode_);
      else
        Plot(clip, b, a, colour_, writeMode_);
    }
    a += sa;
    remainder += 2 * m;
    if (remainder >= twoN) {
      remainder -= twoN;
      b += sb;
    }
  }
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  DrawLine(AbsX(x1), AbsY(y1), AbsX(x2), AbsY(y2), line_.pattern, 0,
           std::numeric_limits<int64_t>::max());
  Touch();
}

void Graphics::MoveTo(int x, int y) {
  cpX_ = x;
  cpY_ = y;
}

void Graphics::MoveRel(int dx, int dy) {
  cpX_ = Saturate(cpX_ + dx);
  cpY_ = Saturate(cpY_ + dy);
}

void Graphics::LineTo(int x, int y) {
  DrawLine(view_.x1 + cpX_, view_.y1 + cpY_, AbsX(x), AbsY(y), line_.pattern, 0,
           std::numeric_limits<int64_t>::max());
  cpX_ = x;
  cpY_ = y;
  Touch();
}

void Graphics::LineRel(int dx, int dy) {
  LineTo(static_cast<int>(Saturate(cpX_ + dx)), static_cast<int>(Saturate(cpY_ + dy)));
}

void Graphics::Rectangle(int x1, int y1, int x2, int y2) {
  Touch();
  int64_t left = AbsX(std::min(x1, x2));
  int64_t right = AbsX(std::max(x1, x2));
  int64_t top = AbsY(std::min(y1, y2));
  int64_t bottom = AbsY(std::max(y1, y2));
  constexpr int64_t kAll = std::numeric_limits<int64_t>::max();
  uint16_t pattern = line_.pattern;
  DrawLine(left, top, right, top, pattern, 0, kAll);
  if (bottom == top) return;
  DrawLine(left, bottom, right, bottom, pattern, 0, kAll);
  // The sides leave out the corner pixels the rows already drew, so Xor sets each pixel once.
  int64_t height = bottom - top;
  DrawLine(left, top, left, bottom, pattern, 1, height - 1);
  if (right != left) DrawLine(right, top, right, bottom, pattern, 1, height - 1);
}

}  // namespace zr
