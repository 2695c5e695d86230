// The whole painter state of the graphics library, kept on entering a screen operation and given
// back on leaving it, so that callers find colour, styles, viewport and text settings unchanged.
#pragma once
#include "platform/graphics.h"

namespace zr {

class SavedPainter {
 public:
  explicit SavedPainter(Graphics& g)
      : g_(g),
        colour_(g.GetColor()),
        background_(g.GetBkColor()),
        writeMode_(g.GetWriteMode()),
        line_(g.GetLineSettings()),
        fill_(g.GetFillSettings()),
        view_(g.GetViewSettings()),
        text_(g.GetTextSettings()),
        x_(g.GetX()),
        y_(g.GetY()) {}
  ~SavedPainter() {
    g_.SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, view_.clip);
    g_.MoveTo(x_, y_);
    g_.SetColor(colour_);
    g_.SetBkColor(background_);
    g_.SetWriteMode(writeMode_);
    g_.SetLineStyle(line_);
    g_.SetFillStyle(fill_);
    g_.SetTextSettings(text_);
  }
  SavedPainter(const SavedPainter&) = delete;
  SavedPainter& operator=(const SavedPainter&) = delete;

 private:
  Graphics& g_;
  int colour_;           // lines, outlines and text
  int background_;       // the remembered background index
  WriteMode writeMode_;  // copy or exclusive-or
  LineSettings line_;    // style and pattern
  FillSettings fill_;    // style and colour of bars
  ViewSettings view_;    // viewport and clip
  TextSettings text_;    // font, size and justification
  int x_, y_;            // current position, viewport-relative
};

}  // namespace zr
