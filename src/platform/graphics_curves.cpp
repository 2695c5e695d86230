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

// The degree sector (d, d + 1) of an image at t strictly between two whole degrees (wholeT -1
// and 45 name the sectors just outside the image's range), as d + 360: an index into three
// turns of sectors, so that no remainder is needed.
std::size_t SectorOf(const Image& im, int wholeT) {
  return static_cast<std::size_t>(360 + (im.sign > 0 ? im.base + wholeT : im.base - wholeT - 1));
}

}  // namespace

// What a set of spans covers: for each open degree sector (d, d + 1) how many spans hold it, and
// the spans themselves for the pixels that lie on a whole degree.
struct Graphics::ArcCover {
  std::array<uint16_t, 3 * 360> sectors{};  // spans holding sector d, at d, d + 360 and d + 720
  std::vector<std::pair<int, int>> arcs;    // start 0..359, end above it
  int full = 0;                             // spans that are the whole circle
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
  cover.arcs.reserve(spans.size());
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
    for (int d = start; d < end; ++d) {
      const auto k = static_cast<std::size_t>(d >= 360 ? d - 360 : d);
      ++cover.sectors[k];
      ++cover.sectors[k + 360];
      ++cover.sectors[k + 720];
    }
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
  const double toRad = std::numbers::pi / 180.0;
  for (std::size_t i = 0; i < kImages.size(); ++i) {
    auto covered = [&](int t) {
      return cover.full > 0 || cover.sectors[SectorOf(kImages[i], t)] > 0;
    };
    int firstT = -1;
    while (firstT <= 45 && !covered(firstT)) ++firstT;
    if (firstT > 45) continue;
    int lastT = 45;
    while (!covered(lastT)) --lastT;
    used[i] = true;
    lowX = firstT <= 0
               ? 0
               : std::min(lowX, static_cast<int64_t>(std::floor(static_cast<double>(radius) *
                                                                std::sin(firstT * toRad))) -
                                    2);
    highX = lastT >= 44
                ? radius
                : std::max(highX, static_cast<int64_t>(std::ceil(static_cast<double>(radius) *
                                                                 std::sin((lastT + 1) * toRad))) +
                                      2);
  }
  if (highX < 0) return;
  lowX = std::max<int64_t>(lowX, 0);

  auto plot = [&](std::size_t image, int64_t dx, int64_t dy, int wholeT, int nearT) {
    if (!used[image]) return;
    int holding = cover.full;
    if (nearT >= 0) {
      // On (or within a hair of) whole degree d: only spans that reach d - 1..d + 1 can hold
      // the pixel, and for those Arc's own test decides.
      const Image& im = kImages[image];
      const int d = (im.base + im.sign * nearT) % 360;
      for (const auto& [start, end] : cover.arcs) {
        const int lifted = d < start - 1 ? d + 360 : d;
        if (lifted <= end + 1 && InArc(dx, dy, start, end)) ++holding;
      }
    } else {
      holding += cover.sectors[SectorOf(kImages[image], wholeT)];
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
  // tan of each whole degree 0..45: t = atan(x / y) grows along the walk, so its whole part is
  // found by moving up this table.
  static const std::array<double, 46> kTan = [] {
    std::array<double, 46> t{};
    for (std::size_t d = 0; d < t.size(); ++d)
      t[d] = std::tan(static_cast<double>(d) * std::numbers::pi / 180.0);
    return t;
  }();
  // Within this much of tan d (relative to y), t may be within 1e-9 degree of d, where Arc's own
  // slack decides: those pixels take Arc's own test.
  constexpr double kNearDegree = 1e-9;
  int wholeT = 0;
  int64_t next = lowX;
  for (const Interval& interval : candidates) {
    int64_t low = std::max(interval.low, next);
    int64_t high = std::min({interval.high, radius, highX});
    for (int64_t x = low; x <= high; ++x) {
      int64_t y = MidpointY(x, radius);
      if (x > y) return;
      // Every image shares t = atan(x / y); away from a whole degree its sector is certain, on
      // one the test is Arc's own.
      const auto fx = static_cast<double>(x), fy = static_cast<double>(y);
      while (wholeT < 45 && fx >= kTan[static_cast<std::size_t>(wholeT + 1)] * fy) ++wholeT;
      // The whole degree t lies on, if any (-1: strictly between two).
      int nearT = -1;
      if (std::abs(fx - kTan[static_cast<std::size_t>(wholeT)] * fy) <= kNearDegree * fy)
        nearT = wholeT;
      else if (wholeT < 45 &&
               std::abs(kTan[static_cast<std::size_t>(wholeT + 1)] * fy - fx) <= kNearDegree * fy)
        nearT = wholeT + 1;
      auto image = [&](std::size_t i) {
        const Image& im = kImages[i];
        plot(i, im.xFromX * x + im.xFromY * y, im.yFromX * x + im.yFromY * y, wholeT, nearT);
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
