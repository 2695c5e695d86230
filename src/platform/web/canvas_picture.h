// What the page's canvas shows: the last frame put there, and the putting of a new one as the one
// rectangle that holds every changed pixel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace zr {

struct ChangedRect {
  int left = 0, top = 0, width = 0, height = 0;  // width 0: nothing changed
};

// The smallest rectangle holding every pixel where `before` and `after` differ, the whole screen
// when their colours differ.
ChangedRect FindChangedRect(const Frame& before, const Frame& after);

class CanvasPicture {
 public:
  explicit CanvasPicture(std::string canvas) : canvas_(std::move(canvas)) {}
  // Puts what changed since the last Show on the canvas (everything the first time).
  void Show(const Frame& frame);
  int RectanglesPut() const { return rectanglesPut_; }

 private:
  std::string canvas_;  // CSS selector of the canvas
  Frame shown_;         // what the canvas holds
  bool any_ = false;    // something was put
  std::vector<uint8_t> rgba_ = std::vector<uint8_t>(kScreenWidth * kScreenHeight * 4, 255);
  int rectanglesPut_ = 0;
};

}  // namespace zr
