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

// Whether the direction of an offset (screen y downwards), in degrees counter-clockwise from +x,
// lies in [start, end] (start in 0..359, end above it by less than 360), with a little slack so
// that the exact axis and diagonal pixels count.
bool InArc(int64_t dx, int64_t dy, int startAngle, int endAngle) {
  double a =
      std::atan2(static_cast<double>(-dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
  if (a < 0) a += 360.0;
  constexpr double kSlack = 1e-9;
  if (a + kSlack < startAngle) a += 360.0;
  return a <= endAngle + kSlack;
}

// The eight images of column x of the octant walk (screen offsets from (x, y)), each with the
// direction it has: base + sign × t degrees, where t = atan(x / y) runs from 0 to 45.
struct Image {
  int xFromX, xFromY, yFromX, yFromY;  // offset = (xFromX·x + xFromY·y, yFromX·x + yFromY·y)
  int base, sign;                      // direction in degrees
};
constexpr std::array<Image, 8> kImages = {{
    {1, 0, 0, -1, 90, -1},    // (x, -y)
    {-1, 0, 0, -1, 90, 1},    // (-x, -y)
    {1, 0, 0, 1, 270, 1},     // (x, y)
    {-1, 0, 0, 1, 270, -1},   // (-x, y)
    {0, 1, -1, 0, 0, 1},      // (y, -x)
    {0, -1, -1, 0, 180, -1},  // (-y, -x)
    {0, 1, 1, 0, 360, -1},    // (y, x)
    {0, -1, 1, 0, 180, 1},    // (-y, x)
}};

// The degree sector (d, d + 1), 0..359, of an image at t strictly between two whole degrees
// (wholeT -1 and 45 name the sectors just outside the image's range).
int SectorOf(const Image& im, int wholeT) {
  const int d = im.sign > 0 ? im.base + wholeT : im.base - wholeT - 1;
  return (d % 360 + 360) % 360;
}

}  // namespace

// What a set of spans covers: for each open degree sector (d, d + 1) how many spans hold it, and
// the spans themselves for the pixels that lie on a whole degree.
struct Graphics::ArcCover {
  std::array<uint16_t, 360> sectors{};    // spans holding each sector
  std::vector<std::pair<int, int>> arcs;  // start 0..359, end above it
  int full = 0;                           // spans that are the whole circle
};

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
  auto inArc = [&](int64_t dx, int64_t dy) { return full || InArc(dx, dy, startAngle, endAngle); };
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

namespace zr {

void Graphics::Arcs(int x, int y, int radius, std::span<const ArcSpan> spans) {
  Touch();
  if (radius < 0) return;
  ArcCover cover;
  for (const ArcSpan& s : spans) {
    // A single pixel, a point circle: Arc's own way.
    if (s.start == s.end || radius == 0) {
      Arc(x, y, s.start, s.end, radius);
      continue;
    }
    if ((int64_t{s.end} - s.start) % 360 == 0) {
      ++cover.full;
      continue;
    }
    int start = Modulo360(s.start);
    int end = Modulo360(s.end);
    if (end < start) end += 360;
    cover.arcs.emplace_back(start, end);
    // A pixel strictly inside sector d is in [start, end] exactly when d is in start..end-1.
    for (int d = start; d < end; ++d) ++cover.sectors[static_cast<std::size_t>(d % 360)];
  }
  if (cover.full == 0 && cover.arcs.empty()) return;
  DrawArcCover(AbsX(x), AbsY(y), radius, cover);
}

void Graphics::DrawArcCover(int64_t cx, int64_t cy, int64_t radius, const ArcCover& cover) {
  ClipRect clip = CurrentClip();
  // Which images hold any covered sector, or touch one at the ends of their range (where their
  // pixels lie on the whole degree between), and the columns those sectors can reach: the image
  // at t lies near column r·sin t, so a margin of two columns holds every pixel of its sectors.
  std::array<bool, 8> used{};
  int64_t lowX = radius, highX = -1;
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    int firstT = 0, lastT = 0;
    bool any = false;
    for (int t = -1; t <= 45; ++t) {
      if (cover.full == 0 && cover.sectors[static_cast<std::size_t>(SectorOf(kImages[i], t))] == 0)
        continue;
      if (!any) firstT = t;
      any = true;
      lastT = t;
    }
    if (!any) continue;
    used[i] = true;
    const double toRad = std::numbers::pi / 180.0;
    lowX = std::min(lowX, static_cast<int64_t>(
                              std::floor(static_cast<double>(radius) * std::sin(firstT * toRad))) -
                              2);
    highX = std::max(highX, static_cast<int64_t>(std::ceil(static_cast<double>(radius) *
                                                           std::sin((lastT + 1) * toRad))) +
                                2);
  }
  if (highX < 0) return;
  lowX = std::max<int64_t>(lowX, 0);

  auto plot = [&](std::size_t image, int64_t dx, int64_t dy, int wholeT, bool onDegree) {
    if (!used[image]) return;
    int holding = cover.full;
    if (onDegree) {
      for (const auto& [start, end] : cover.arcs) holding += InArc(dx, dy, start, end) ? 1 : 0;
    } else {
      holding += cover.sectors[static_cast<std::size_t>(SectorOf(kImages[image], wholeT))];
    }
    // Copy mode: once is as good as many times. XOR: an even count gives the pixel back.
    if (writeMode_ == WriteMode::Xor ? (holding & 1) != 0 : holding > 0)
      Plot(clip, cx + dx, cy + dy, colour_, writeMode_);
  };

  // The columns of DrawCircle's walk, restricted to those the spans can reach.
  std::array<Interval, 4> candidates = {{
      {clip.left - cx, clip.right - cx},
      {cx - clip.right, cx - clip.left},
      {clip.top - cy, clip.bottom - cy},
      {cy - clip.bottom, cy - clip.top},
  }};
  std::sort(candidates.begin(), candidates.end(),
            [](const Interval& p, const Interval& q) { return p.low < q.low; });
  int64_t next = lowX;
  for (const Interval& interval : candidates) {
    int64_t low = std::max(interval.low, next);
    int64_t high = std::min({interval.high, radius, highX});
    for (int64_t x = low; x <= high; ++x) {
      int64_t y = MidpointY(x, radius);
      if (x > y) return;
      // Every image shares t; away from a whole degree its sector is certain, on one the test
      // is Arc's own.
      const double t =
          std::atan2(static_cast<double>(x), static_cast<double>(y)) * 180.0 / std::numbers::pi;
      const double whole = std::round(t);
      const bool onDegree = std::abs(t - whole) < 1e-6;
      const int wholeT = static_cast<int>(std::floor(t));
      auto image = [&](std::size_t i) {
        const Image& im = kImages[i];
        plot(i, im.xFromX * x + im.xFromY * y, im.yFromX * x + im.yFromY * y, wholeT, onDegree);
      };
      if (x == 0) {
        image(0);  // (0, -y)
        image(2);  // (0, y)
        image(4);  // (y, 0)
        image(5);  // (-y, 0)
      } else if (x == y) {
        image(0);
        image(1);
        image(2);
        image(3);
      } else {
        for (std::size_t i = 0; i < kImages.size(); ++i) image(i);
      }
    }
    next = std::max(next, high + 1);
  }
}

}  // namespace zr
