// Lines of the graphics library: line style, Bresenham lines with their 16-bit pattern, the
// current position and rectangles.
#include <algorithm>
#include <cstddef>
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

// Writes `count` pixels of a row or a column from `p`, `step` apart, each where the turning
// pattern's bit 15 is set.
template <bool kXor>
void WalkSpan(uint8_t* p, int64_t count, std::ptrdiff_t step, uint16_t bits, uint8_t colour) {
  for (int64_t i = 0;; ++i) {
    if (bits & 0x8000U) *p = kXor ? static_cast<uint8_t>((*p ^ colour) & 0x0F) : colour;
    if (i + 1 == count) return;
    bits = static_cast<uint16_t>((bits << 1) | (bits >> 15));
    p += step;
  }
}

// Writes `count` pixels from `p` one major step apart, a minor step whenever the remainder
// reaches twoN, each where the turning pattern's bit 15 is set.
template <bool kXor>
void Walk(uint8_t* p, int64_t count, std::ptrdiff_t majorStep, std::ptrdiff_t minorStep,
          int64_t remainder, int64_t twoM, int64_t twoN, uint16_t bits, uint8_t colour) {
  for (int64_t i = 0;; ++i) {
    if (bits & 0x8000U) *p = kXor ? static_cast<uint8_t>((*p ^ colour) & 0x0F) : colour;
    if (i + 1 == count) return;
    bits = static_cast<uint16_t>((bits << 1) | (bits >> 15));
    p += majorStep;
    remainder += twoM;
    if (remainder >= twoN) {
      remainder -= twoN;
      p += minorStep;
    }
  }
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
// classic integer Bresenham walk. The minor coordinate never decreases with k, so the clip
// rectangle narrows the range of k on both axes once, and the pixels of that range are written
// without a test: at most one screen-width of steps is taken whatever the coordinates, and pixel k
// keeps its pattern bit (the pattern counts the pixels clipped away too).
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
  int64_t bLow = xMajor ? clip.top : clip.left;
  int64_t bHigh = xMajor ? clip.bottom : clip.right;

  int64_t kLow = sa > 0 ? aLow - a : a - aHigh;
  int64_t kHigh = sa > 0 ? aHigh - a : a - aLow;
  int64_t kStart = std::max({firstK, kLow, int64_t{0}});
  int64_t kEnd = std::min({lastK, kHigh, n});
  if (kStart > kEnd) return;

  // The minor offsets the clip allows, [tLow, tHigh]; the offset of pixel k is at least t from
  // k = ceil((2nt − n) / 2m) on, and at most t up to k = floor((2nt + n − 1) / 2m).
  int64_t tLow = sb > 0 ? bLow - b : b - bHigh;
  int64_t tHigh = sb > 0 ? bHigh - b : b - bLow;
  if (tHigh < 0) return;
  if (m == 0) {
    if (tLow > 0) return;
  } else {
    Wide twoM = Wide{2} * m;
    if (tLow > 0) {
      Wide first = (Wide{2} * n * tLow - n + twoM - 1) / twoM;
      if (first > kEnd) return;
      kStart = std::max(kStart, static_cast<int64_t>(first));
    }
    Wide last = (Wide{2} * n * tHigh + n - 1) / twoM;
    if (last < kStart) return;
    if (last < kEnd) kEnd = static_cast<int64_t>(last);
  }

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
  const int64_t x = xMajor ? a : b;
  const int64_t y = xMajor ? b : a;
  uint8_t* p = pixels_.data() + y * kScreenWidth + x;
  const std::ptrdiff_t majorStep = xMajor ? sa : sa * kScreenWidth;
  const std::ptrdiff_t minorStep = xMajor ? sb * kScreenWidth : sb;
  const int64_t count = kEnd - kStart + 1;
  // The pattern turned so that its bit 15 belongs to pixel kStart.
  const int shift = static_cast<int>(kStart & 15);
  uint16_t bits = static_cast<uint16_t>((pattern << shift) | (pattern >> ((16 - shift) & 15)));
  const bool solid = pattern == kSolidPattern;
  const bool xorMode = writeMode_ == WriteMode::Xor;
  const uint8_t colour = colour_;

  // Rows and columns are spans; a solid row is one fill.
  if (m == 0 && solid && !xorMode) {
    if (majorStep == 1) {
      std::fill(p, p + count, colour);
      return;
    }
    if (majorStep == -1) {
      std::fill(p - (count - 1), p + 1, colour);
      return;
    }
  }
  if (m == 0 && xorMode) {
    WalkSpan<true>(p, count, majorStep, bits, colour);
  } else if (m == 0) {
    WalkSpan<false>(p, count, majorStep, bits, colour);
  } else if (xorMode) {
    Walk<true>(p, count, majorStep, minorStep, remainder, 2 * m, twoN, bits, colour);
  } else {
    Walk<false>(p, count, majorStep, minorStep, remainder, 2 * m, twoN, bits, colour);
  }
}

void Graphics::Line(int x1, int y1, int x2, int y2) {
  DrawLine(AbsX(x1), AbsY(y1), AbsX(x2), AbsY(y2), line_.pattern, 0,
           std::numeric_limits<int64_t>::max());
  // A line's pixels lie between the rows of its ends.
  TouchRows(std::min(AbsY(y1), AbsY(y2)), std::max(AbsY(y1), AbsY(y2)));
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
  TouchRows(std::min(view_.y1 + cpY_, AbsY(y)), std::max(view_.y1 + cpY_, AbsY(y)));
  cpX_ = x;
  cpY_ = y;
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
