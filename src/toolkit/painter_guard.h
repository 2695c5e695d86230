// Keeps the whole painter state across a drawing that works in screen coordinates: colours, fill,
// line style, write mode, viewport with the current position, and text settings.
#pragma once
#include "platform/graphics.h"

namespace zr {

// On entry saves the painter state and sets the full-screen viewport with clipping, solid lines
// and copy mode; on exit puts back everything it found.
class PainterGuard {
 public:
  explicit PainterGuard(Graphics& g) : save_(g) {
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
    g.SetLineStyle(LineStyle::Solid);
    g.SetWriteMode(WriteMode::Copy);
  }

 private:
  PainterSave save_;  // puts everything back
};

}  // namespace zr
