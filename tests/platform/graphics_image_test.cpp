// GetImage and PutImage against their pixel-by-pixel definition (GetPixel, PutPixel and the XOR
// rule), over rectangles that cross every edge of the screen and of a clipping viewport.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/graphics.h"

namespace zr {
namespace {

// A small deterministic generator, so every run draws the same cases.
struct Lcg {
  uint64_t s = 12345;
  int Next(int lo, int hi) {  // lo..hi
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<int>((s >> 33) % static_cast<uint64_t>(hi - lo + 1));
  }
};

void Fill(Graphics& g, Lcg& r) {
  g.SetViewPort(0, 0, kScreenWidth - 1, kScreenHeight - 1, Clip::On);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) g.PutPixel(x, y, r.Next(0, 15));
}

std::vector<uint8_t> Screen(const Graphics& g) {
  return std::vector<uint8_t>(g.Pixels(), g.Pixels() + kScreenWidth * kScreenHeight);
}

TEST(GraphicsImageRows, GetAndPutGiveThePixelsOfTheirDefinition) {
  Lcg r;
  Graphics fast, slow;
  fast.InitGraph();
  slow.InitGraph();
  for (int round = 0; round < 200; ++round) {
    Fill(fast, r);
    slow.SetViewPort(0, 0, kScreenWidth - 1, kScreenHeight - 1, Clip::On);
    slow.PutImage(0, 0, fast.GetImage(0, 0, kScreenWidth - 1, kScreenHeight - 1), WriteMode::Copy);
    ASSERT_EQ(Screen(fast), Screen(slow));
    // A viewport, clipped or not, and a rectangle anywhere near or across its edges.
    const int vx = r.Next(0, 600), vy = r.Next(0, 440);
    const Clip clip = r.Next(0, 1) ? Clip::On : Clip::Off;
    fast.SetViewPort(vx, vy, r.Next(vx, 639), r.Next(vy, 479), clip);
    slow.SetViewPort(fast.GetViewSettings().x1, fast.GetViewSettings().y1,
                     fast.GetViewSettings().x2, fast.GetViewSettings().y2, clip);
    const int x1 = r.Next(-700, 700), y1 = r.Next(-500, 500);
    const int x2 = x1 + r.Next(-40, 40), y2 = y1 + r.Next(-40, 40);

    const std::vector<uint8_t> image = fast.GetImage(x1, y1, x2, y2);
    ASSERT_EQ(image.size(), Graphics::ImageSize(x1, y1, x2, y2));
    const int w = image[0] | (image[1] << 8), h = image[2] | (image[3] << 8);
    const int left = std::min(x1, x2), top = std::min(y1, y2);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(image[4 + static_cast<std::size_t>(y) * w + x], slow.GetPixel(left + x, top + y))
            << "round " << round << " at " << x << "," << y;

    // Put a patch with bytes beyond the four colour bits somewhere near the viewport.
    std::vector<uint8_t> patch = image;
    for (std::size_t i = 4; i < patch.size(); ++i) patch[i] = static_cast<uint8_t>(r.Next(0, 255));
    const WriteMode mode = r.Next(0, 1) ? WriteMode::Xor : WriteMode::Copy;
    const int px = r.Next(-60, 680), py = r.Next(-60, 520);
    fast.PutImage(px, py, patch, mode);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int v = patch[4 + static_cast<std::size_t>(y) * w + x] & 15;
        const int old = slow.GetPixel(px + x, py + y);
        slow.PutPixel(px + x, py + y, mode == WriteMode::Xor ? (old ^ v) : v);
      }
    ASSERT_EQ(Screen(fast), Screen(slow)) << "round " << round;
  }
}

}  // namespace
}  // namespace zr
