// Arcs in one walk against Arc called span by span: the same pixels for every radius, dash
// pattern, clip and write mode, spans that cross 0, touch, overlap or cover the whole circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics.h"

namespace zr {
namespace {

struct Lcg {
  uint64_t s = 987654321;
  int Next(int lo, int hi) {  // lo..hi
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<int>((s >> 33) % static_cast<uint64_t>(hi - lo + 1));
  }
};

// The first pixel where two screens differ, as "x,y a/b", or "" when they are the same.
std::string FirstDifference(const Graphics& a, const Graphics& b) {
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i)
    if (a.Pixels()[i] != b.Pixels()[i])
      return std::to_string(i % kScreenWidth) + "," + std::to_string(i / kScreenWidth) + " " +
             std::to_string(a.Pixels()[i]) + "/" + std::to_string(b.Pixels()[i]);
  return "";
}

void Prepare(Graphics& g, int vx, int vy, Clip clip, WriteMode mode) {
  g.InitGraph();
  for (int y = 0; y < kScreenHeight; y += 3)
    for (int x = 0; x < kScreenWidth; x += 2) g.PutPixel(x, y, (x + y) & 15);
  g.SetViewPort(vx, vy, 639, 479, clip);
  g.SetColor(11);
  g.SetWriteMode(mode);
}

TEST(GraphicsArcs, OneWalkDrawsWhatArcDrawsSpanBySpan) {
  Lcg r;
  for (int round = 0; round < 400; ++round) {
    const int radius = round < 20 ? round - 2 : r.Next(0, round % 5 == 0 ? 900 : 260);
    const int vx = r.Next(0, 300), vy = r.Next(0, 200);
    const Clip clip = r.Next(0, 1) ? Clip::On : Clip::Off;
    const WriteMode mode = r.Next(0, 1) ? WriteMode::Xor : WriteMode::Copy;
    const int x = r.Next(-200, 500), y = r.Next(-200, 400);
    // Dashes as the drawings make them, or arbitrary spans, some touching or overlapping.
    std::vector<Graphics::ArcSpan> spans;
    if (r.Next(0, 1)) {
      int a = r.Next(-400, 400);
      const int end = a + r.Next(1, 400);
      const int dash = r.Next(0, 12), step = dash + r.Next(0, 10);
      while (a < end && spans.size() < 200) {
        spans.push_back({a, a + dash});
        a += std::max(1, step);
      }
    } else {
      for (int k = r.Next(1, 6); k > 0; --k) {
        const int a = r.Next(-720, 720);
        spans.push_back({a, r.Next(0, 4) == 0 ? a + 360 * r.Next(-1, 2) : a + r.Next(-370, 370)});
      }
    }
    Graphics one, each;
    Prepare(one, vx, vy, clip, mode);
    Prepare(each, vx, vy, clip, mode);
    one.Arcs(x, y, radius, spans);
    for (const auto& s : spans) each.Arc(x, y, s.start, s.end, radius);
    ASSERT_EQ(FirstDifference(one, each), "")
        << "round " << round << " radius " << radius << " centre " << x + vx << "," << y + vy
        << " spans " << spans.size() << " first " << spans[0].start << ".." << spans[0].end;
  }
}

TEST(GraphicsArcs, AFullDashedCircleOnScreen) {
  // The hidden-line pattern of a full circle of radius 100 in the middle of the screen.
  std::vector<Graphics::ArcSpan> spans;
  for (int a = 0; a < 360; a += 5) spans.push_back({a, a + 3});
  Graphics one, each;
  Prepare(one, 0, 0, Clip::On, WriteMode::Copy);
  Prepare(each, 0, 0, Clip::On, WriteMode::Copy);
  one.Arcs(320, 240, 100, spans);
  for (const auto& s : spans) each.Arc(320, 240, s.start, s.end, 100);
  EXPECT_EQ(FirstDifference(one, each), "");
}

// Spans of a dash chain along [start, end] at a radius, placed as the drawings place theirs: the
// chain's lengths (on, off, on, off, ...) are pixels along the circle, each end rounded to a
// whole degree.
std::vector<Graphics::ArcSpan> DashChain(int start, int end, int radius,
                                         const std::vector<int>& chain) {
  const double length = radius * (end - start) * std::numbers::pi / 180.0;
  const double degreesPerPixel = (end - start) / std::max(1.0, length);
  auto at = [&](int k) { return start + static_cast<int>(std::lround(k * degreesPerPixel)); };
  std::vector<Graphics::ArcSpan> spans;
  int k = 0;
  while (at(k) < end) {
    for (std::size_t i = 0; i + 1 < chain.size() && at(k) < end; i += 2) {
      spans.push_back({at(k), std::min(end, at(k + chain[i]))});
      k += chain[i] + chain[i + 1];
    }
  }
  return spans;
}

TEST(GraphicsArcs, EveryRadiusUpTo300MatchesArcSpanBySpan) {
  // Ranges that start or end on the axes and diagonals (0 too, from below), cross 0, go below it,
  // are a degree or two long, or all but a degree of the circle.
  const std::vector<std::pair<int, int>> ranges = {
      {0, 360}, {0, 90},   {45, 135},  {350, 370},   {-30, 30},  {89, 91},
      {1, 360}, {46, 405}, {270, 405}, {-360, -180}, {135, 315}, {300, 360},
  };
  // Chains in pixels: the hidden and axis patterns, dashes that touch, dashes that overlap (the
  // off length taking them back), single pixels, and one span over the whole range.
  const std::vector<std::vector<int>> chains = {
      {5, 3}, {10, 5, 2, 6}, {3, 0}, {6, -2}, {0, 4}, {1 << 20, 0},
  };
  const std::size_t combinations = ranges.size() * (chains.size() + 1) * 2;

  // The background both screens start from for every case: a pattern that XOR shows up on.
  Graphics blank;
  blank.InitGraph();
  for (int y = 0; y < kScreenHeight; y += 3)
    for (int x = 0; x < kScreenWidth; x += 2) blank.PutPixel(x, y, (x + y) & 15);
  const std::vector<uint8_t> background = blank.GetImage(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  Graphics one, each;
  one.InitGraph();
  each.InitGraph();

  for (int radius = 1; radius <= 300; ++radius) {
    for (std::size_t c = 0; c < combinations; ++c) {
      // Every combination at the small radii, where a dash spans many degrees and the walk has
      // few columns; a changing share of them further out.
      if (radius > 40 && (c + static_cast<std::size_t>(radius)) % 40 != 0) continue;
      const auto [start, end] = ranges[c % ranges.size()];
      const std::size_t chain = c / ranges.size() % (chains.size() + 1);
      const WriteMode mode =
          c / ranges.size() / (chains.size() + 1) == 0 ? WriteMode::Copy : WriteMode::Xor;
      std::vector<Graphics::ArcSpan> spans;
      if (chain < chains.size()) {
        spans = DashChain(start, end, radius, chains[chain]);
      } else {
        // The whole circle under a few dashes.
        spans = DashChain(start, end, radius, {4, 9});
        spans.push_back({start, start + 360});
      }
      // Mostly whole on the screen; every third case in a viewport that cuts it.
      const bool cut = c % 3 == 0;
      const int vx = cut ? 250 : 0, vy = cut ? 150 : 0;
      const int x = cut ? 40 : 320, y = cut ? 60 : 240;
      for (Graphics* g : {&one, &each}) {
        g->SetViewPort(0, 0, kScreenWidth - 1, kScreenHeight - 1, Clip::On);
        g->SetWriteMode(WriteMode::Copy);
        g->PutImage(0, 0, background, WriteMode::Copy);
        g->SetViewPort(vx, vy, kScreenWidth - 1, kScreenHeight - 1, Clip::On);
        g->SetColor(11);
        g->SetWriteMode(mode);
      }
      one.Arcs(x, y, radius, spans);
      for (const auto& s : spans) each.Arc(x, y, s.start, s.end, radius);
      if (!std::equal(one.Pixels(), one.Pixels() + kScreenWidth * kScreenHeight, each.Pixels()))
        FAIL() << "radius " << radius << " range " << start << ".." << end << " chain " << chain
               << (mode == WriteMode::Xor ? " xor" : " copy") << (cut ? " cut" : "") << ": "
               << FirstDifference(one, each);
    }
  }
}

}  // namespace
}  // namespace zr
