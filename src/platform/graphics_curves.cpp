// Circles and arcs of the graphics library: the midpoint circle, and arcs as the circle's pixels
// selected by their direction.
#include <algorithm>
#include <array>
#include <bit>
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
// and 45 name the sectors just outside the image's range), as d + 1: the images' sectors run
// from d = -1 to d = 360, which a cover holds with those two ends repeated, so that no remainder
// is needed.
std::size_t SectorOf(const Image& im, int wholeT) {
  return static_cast<std::size_t>(1 + (im.sign > 0 ? im.base + wholeT : im.base - wholeT - 1));
}

// One bit for each sector of SectorOf.
struct SectorBits {
  std::array<uint64_t, 6> words{};

  bool Test(std::size_t k) const { return ((words[k / 64] >> (k % 64)) & 1) != 0; }
  // Sets (or flips) the bits of the sectors from..to-1 (0 <= from <= to <= 360), a word at a
  // time, so that a span costs the same whatever its length.
  void Mark(int from, int to, bool flip) {
    for (int k = from + 1; k < to + 1;) {
      const int word = k / 64, first = k % 64;
      const int last = std::min(to + 1 - word * 64, 64);  // one past the last bit in this word
      const uint64_t mask =
          (last == 64 ? ~uint64_t{0} : (uint64_t{1} << last) - 1) & ~((uint64_t{1} << first) - 1);
      if (flip)
        words[static_cast<std::size_t>(word)] ^= mask;
      else
        words[static_cast<std::size_t>(word)] |= mask;
      k = word * 64 + last;
    }
  }
  // Repeats sector 359 as -1 and sector 0 as 360.
  void Wrap() {
    const auto copy = [&](std::size_t to, std::size_t from) {
      const uint64_t bit = uint64_t{1} << (to % 64);
      words[to / 64] = Test(from) ? words[to / 64] | bit : words[to / 64] & ~bit;
    };
    copy(0, 360);
    copy(361, 1);
  }
};

}  // namespace

// What a set of spans covers: for each open degree sector (d, d + 1) whether any span holds it
// and whether an odd number do (all a pixel's drawing needs in copy and XOR mode), and the spans
// themselves for the pixels that lie on a whole degree.
struct Graphics::ArcCover {
  SectorBits any;                         // some span holds the sector
  SectorBits odd;                         // an odd number of spans hold it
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
    // A pixel strictly inside sector d is in [start, end] exactly when d is in start..end-1:
    // one run of sectors, or two when the span crosses 0.
    auto mark = [&](int from, int to) {
      cover.any.Mark(from, to, false);
      cover.odd.Mark(from, to, true);
    };
    mark(start, std::min(end, 360));
    if (end > 360) mark(0, end - 360);
  }
  if (cover.full == 0 && cover.arcs.empty()) return;
  cover.any.Wrap();
  cover.odd.Wrap();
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
    auto covered = [&](int t) { return cover.full > 0 || cover.any.Test(SectorOf(kImages[i], t)); };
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

  // Copy mode: once is as good as many times. XOR: an even count gives the pixel back.
  const bool xorMode = writeMode_ == WriteMode::Xor;
  auto drawn = [&](int holding) { return xorMode ? (holding & 1) != 0 : holding > 0; };
  // Which images draw their pixels strictly inside the sectors of whole degree t, one bit each:
  // it changes only when t passes a whole degree, not at every column.
  const SectorBits& held = xorMode ? cover.odd : cover.any;
  auto sectorMask = [&](int t) {
    unsigned mask = 0;
    for (std::size_t i = 0; i < kImages.size(); ++i)
      if (used[i] && drawn(cover.full + (held.Test(SectorOf(kImages[i], t)) ? 1 : 0)))
        mask |= 1u << i;
    return mask;
  };
  // A pixel on (or within a hair of) whole degree nearT of its image: only spans that reach
  // d - 1..d + 1 can hold it, and for those Arc's own test decides. Exactly on d (the axes and
  // the diagonals) its direction is within far less than that test's slack of d, so the test
  // is d's own place in [start, end].
  auto nearPlot = [&](std::size_t image, int64_t dx, int64_t dy, int nearT, bool exact) {
    if (!used[image]) return;
    const Image& im = kImages[image];
    const int d = (im.base + im.sign * nearT) % 360;
    int holding = cover.full;
    for (const auto& [start, end] : cover.arcs) {
      if (exact) {
        if ((d < start ? d + 360 : d) <= end) ++holding;
      } else {
        const int lifted = d < start - 1 ? d + 360 : d;
        if (lifted <= end + 1 && InArc(dx, dy, start, end)) ++holding;
      }
    }
    if (drawn(holding)) Plot(clip, cx + dx, cy + dy, colour_, writeMode_);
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
  int maskT = -1;  // the whole degree of mask
  unsigned mask = 0;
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
      if (nearT < 0 && maskT != wholeT) {
        mask = sectorMask(wholeT);
        maskT = wholeT;
      }
      // The eight mirror images of (x, y), each pixel once: on the axes (x = 0) and on the
      // diagonal (x = y) they coincide in pairs, and images 0, 2, 4, 5 or 0..3 stand for them.
      const bool exact = x == 0 || x == y;  // t is exactly 0 or 45
      const unsigned images = x == 0 ? 0b110101u : x == y ? 0b1111u : 0xFFu;
      for (unsigned left = nearT >= 0 ? images : images & mask; left != 0; left &= left - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(left));
        const Image& im = kImages[i];
        const int64_t dx = im.xFromX * x + im.xFromY * y, dy = im.yFromX * x + im.yFromY * y;
        if (nearT >= 0)
          nearPlot(i, dx, dy, nearT, exact);
        else
          Plot(clip, cx + dx, cy + dy, colour_, writeMode_);
      }
    }
    next = std::max(next, high + 1);
  }
}

}  // namespace zr
