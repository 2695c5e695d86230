// Keeps the whole painter state of the graphics library while a title screen draws, and puts it
// back: colour, background, fill, line style, write mode, viewport, current position and text.
#pragma once
#include "platform/graphics.h"

namespace zr {

class PainterScope {
 public:
  explicit PainterScope(Graphics& g)
      : g_(g),
        colour_(g.GetColor()),
        background_(g.GetBkColor()),
        fill_(g.GetFillSettings()),
        line_(g.GetLineSettings()),
        mode_(g.GetWriteMode()),
        view_(g.GetViewSettings()),
        x_(g.GetX()),
        y_(g.GetY()),
        text_(g.GetTextSettings()) {}
  ~PainterScope() {
    g_.SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, view_.clip);
    g_.MoveTo(x_, y_);
    g_.SetColor(colour_);
    g_.SetBkColor(background_);
    g_.SetFillStyle(fill_);
    g_.SetLineStyle(line_);
    g_.SetWriteMode(mode_);
    g_.SetTextSettings(text_);
  }
  PainterScope(const PainterScope&) = delete;
  PainterScope& operator=(const PainterScope&) = delete;

 private:
  Graphics& g_;
  int colour_;         // drawing colour
  int background_;     // remembered background index
  FillSettings fill_;  // fill style and colour
  LineSettings line_;  // line style and pattern
  WriteMode mode_;     // copy or exclusive-or
  ViewSettings view_;  // viewport and clip
  int x_, y_;          // current position, viewport-relative
  TextSettings text_;  // font, size, justification
};

}  // namespace zr
