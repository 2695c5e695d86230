// The canvas picture: changed rectangle, RGBA conversion and putImageData.
#include "platform/web/canvas_picture.h"

#include <emscripten.h>

#include <algorithm>

namespace zr {

// Keeps a copy of the last frame shown and compares each new one with it, so that only the
// rectangle around the differences is converted from palette indices to RGBA and put on the
// canvas. An unchanged frame ends there. The RGBA buffer lasts between calls, and pixels outside
// the rectangle keep their earlier values.
ChangedRect FindChangedRect(const Frame& before, const Frame& after) {
  if (before.colours != after.colours) return {0, 0, kScreenWidth, kScreenHeight};
  int top = kScreenHeight, bottom = -1, left = kScreenWidth, right = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* a = before.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
    const uint8_t* b = after.pixels.data() + static_cast<std::size_t>(y) * kScreenWidth;
    if (std::equal(a, a + kScreenWidth, b)) continue;
    top = std::min(top, y);
    bottom = y;
    // The row is known to differ, so both scans stop at a differing pixel without a bounds check.
    int x0 = 0, x1 = kScreenWidth - 1;
    while (a[x0] == b[x0]) ++x0;
    while (a[x1] == b[x1]) --x1;
    left = std::min(left, x0);
    right = std::max(right, x1);
  }
  if (bottom < 0) return {};
  // Both edges are inclusive, hence the + 1: a single change at (10, 5) gives {10, 5, 1, 1}.
  return {left, top, right - left + 1, bottom - top + 1};
}

void CanvasPicture::Show(const Frame& frame) {
  const ChangedRect r =
      any_ ? FindChangedRect(shown_, frame) : ChangedRect{0, 0, kScreenWidth, kScreenHeight};
  if (r.width == 0) return;
  for (int y = r.top; y < r.top + r.height; ++y) {
    for (int x = r.left; x < r.left + r.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
      // The mask keeps the index within the 16 colours.
      const uint32_t c = frame.colours[frame.pixels[i] & 0x0F];
      // The fourth byte, alpha, is not written: it stays at the 255 the buffer was filled with.
      uint8_t* p = rgba_.data() + i * 4;
      p[0] = static_cast<uint8_t>(c >> 16);
      p[1] = static_cast<uint8_t>(c >> 8);
      p[2] = static_cast<uint8_t>(c);
    }
  }
  shown_ = frame;
  any_ = true;
  ++rectanglesPut_;
  // One ImageData over the module's memory, made again when the memory grew (its buffer moved).
  EM_ASM(
      {
        var canvas = document.querySelector(UTF8ToString($0));
        if (!canvas) return;
        var ctx = canvas.getContext('2d');
        if (!Module.zrImage || Module.zrImage.data.buffer != HEAPU8.buffer ||
            Module.zrImagePtr != $1) {
          Module.zrImage =
              new ImageData(new Uint8ClampedArray(HEAPU8.buffer, $1, 640 * 480 * 4), 640, 480);
          Module.zrImagePtr = $1;
        }
        ctx.putImageData(Module.zrImage, 0, 0, $2, $3, $4, $5);
        if (Module.zrFramePut) Module.zrFramePut();
      },
      canvas_.c_str(), rgba_.data(), r.left, r.top, r.width, r.height);
}

}  // namespace zr
