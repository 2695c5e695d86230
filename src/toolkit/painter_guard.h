// Keeps the whole painter state across a drawing that works in screen coordinates: colours, fill,
// line style, write mode, viewport with the current position, and text settings.
#pragma once
#include "platform/graphics.h"

namespace zr {

// On entry saves the painter state and sets the full-screen viewport with clipping, solid lines
// and copy mode; on exit puts back everything it found.
class PainterGuard {
 public:
  explicit PainterGuard(Graphics& g)
      : g_(g),
        colour_(g.GetColor()),
        background_(g.GetBkColor()),
        fill_(g.GetFillSettings()),
        line_(g.GetLineSettings()),
        mode_(g.GetWriteMode()),
        view_(g.GetViewSettings()),
        text_(g.GetTextSettings()),
        x_(g.GetX()),
        y_(g.GetY()) {
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
    g.SetLineStyle(LineStyle::Solid);
    g.SetWriteMode(WriteMode::Copy);
  }
  ~PainterGuard() {
    g_.SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, view_.clip);
    g_.MoveTo(x_, y_);  // setting the viewport moved it to the corner
    g_.SetColor(colour_);
    g_.SetBkColor(background_);
    g_.SetFillStyle(fill_);
    g_.SetLineStyle(line_);
    g_.SetWriteMode(mode_);
    g_.SetTextSettings(text_);
  }
  PainterGuard(const PainterGuard&) = delete;
  PainterGuard& operator=(const PainterGuard&) = delete;

 private:
  Graphics& g_;
  int colour_;
  int background_;
  FillSettings fill_;
  LineSettings line_;
  WriteMode mode_;
  ViewSettings view_;
  TextSettings text_;
  int x_, y_;
};

}  // namespace zr
