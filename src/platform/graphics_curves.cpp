// Circles and arcs of the graphics library: the midpoint circle, and arcs as the circle's pixels
// selected by their direction.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/graphics.h"

namespace zr {

namespace {

// The y the midpoint algorithm reaches at column x of the octant from 90° down to 45°: the
// largest y with x² + (y − ½)² < r², that is x² + y² − y < r² in integers (r ≥ 1). Computing it
// directly lets the walk start anywhere, so only the columns that can reach the clip rectangle
// are visited. Returns -1 when no y qualifies (x = r).
int64_t MidpointY(int64_t x, int64_t r) {
  int64_t limit = r * r - x * x;  // y² − y must stay below this
  if (limit <= 0) return -1;
  auto y = static_cast<int64_t>((1.0L + std::sqrt(1.0L + 4.0L * static_cast<long double>(limit))) /
                                2.0L);
  while (y > 0 && y * y - y >= limit) --y;
  while ((y + 1) * (y + 1) - (y + 1) < limit) ++y;
  return y;
}

int Modulo360(int angle) {
  int a = angle % 360;
  return a < 0 ? a + 360 : a;
}

struct Interval {
  int64_t low, high;
};

}  // namespace

void Graphics::Circle(int x, int y, int radius) {
  Touch();
  if (radius < 0) return;
  DrawCircle(AbsX(x), AbsY(y), radius, 0, 360, true);
}

void Graphics::Arc(int x, int y, int startAngle, int endAngle, int radius) {
  Touch();
  if (radius < 0) return;
  int64_t cx = AbsX(x);
  int64_t cy = AbsY(y);
  if (startAngle == endAngle) {
    // No span: the one pixel at that angle.
    double a = Modulo360(startAngle) * std::numbers::pi / 180.0;
    Plot(CurrentClip(), cx + std::llround(radius * std::cos(a)),
         cy - std::llround(radius * std::sin(a)), colour_, writeMode_);
    return;
  }
  if ((int64_t{endAngle} - startAngle) % 360 == 0) {
    DrawCircle(cx, cy, radius, 0, 360, true);
    return;
  }
  int start = Modulo360(startAngle);
  int end = Modulo360(endAngle);
  if (end < start) end += 360;
  DrawCircle(cx, cy, radius, start, end, false);
}

void Graphics::DrawCircle(int64_t cx, int64_t cy, int64_t radius, int startAngle, int endAngle,
                          bool full) {
  ClipRect clip = CurrentClip();
  if (radius == 0) {
    Plot(clip, cx, cy, colour_, writeMode_);
    return;
  }
  // Direction of an offset (screen y downwards) in degrees counter-clockwise from +x, tested
  // against [start, end] with a little slack so that the exact axis and diagonal pixels count.
  auto inArc = [&](int64_t dx, int64_t dy) {
    if (full) return true;
    double a =
        std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
    if (a < 0) a += 360.0;
    constexpr double kSlack = 1e-9;
    if (a + kSlack < startAngle) a += 360.0;
    return a <= endAngle + kSlack;
  };
  auto plot = [&](int64_t dx, int64_t dy) {
    if (inArc(dx, dy)) Plot(clip, cx + dx, cy + dy, colour_, writeMode_);
  };

  // Column x of the octant walk gives the images (±x, ±y) and (±y, ±x). One of them can be on
  // the clip rectangle only if cx ± x lies in its columns or cy ± x in its rows: at most four
  // screen-wide intervals of x, whatever the radius.
  std::array<Interval, 4> candidates = {{
      {clip.left - cx, clip.right - cx},
      {cx - clip.right, cx - clip.left},
      {clip.top - cy, clip.bottom - cy},
      {cy - clip.bottom, cy - clip.top},
  }};
  std::sort(candidates.begin(), candidates.end(),
            [](const Interval& p, const Interval& q) { return p.low < q.low; });
  int64_t next = 0;  // first column not yet walked
  for (const Interval& interval : candidates) {
    int64_t low = std::max(interval.low, next);
    int64_t high = std::min(interval.high, radius);
    for (int64_t x = low; x <= high; ++x) {
      int64_t y = MidpointY(x, radius);
      if (x > y) return;  // past the diagonal: the octant is done
      // The eight mirror images of (x, y), each pixel once: on the axes (x = 0) and on the
      // diagonal (x = y) the images coincide in pairs.
      if (x == 0) {
        plot(0, -y);
        plot(0, y);
        plot(y, 0);
        plot(-y, 0);
      } else if (x == y) {
        plot(x, -y);
        plot(-x, -y);
        plot(x, y);
        plot(-x, y);
      } else {
        plot(x, -y);
        plot(-x, -y);
        plot(x, y);
        plot(-x, y);
        plot(y, -x);
        plot(-y, -x);
        plot(y, x);
        plot(-y, x);
      }
    }
    next = std::max(next, high + 1);
  }
}

}  // namespace zr
