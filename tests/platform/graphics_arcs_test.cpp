// Arcs in one walk against Arc called span by span: the same pixels for every radius, dash
// pattern, clip and write mode, spans that cross 0, touch, overlap or cover the whole circle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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

}  // namespace
}  // namespace zr
