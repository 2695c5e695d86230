// Keeps the whole painter state of the graphics library while a drawing changes it, and puts it
// back when the drawing is done.
#pragma once
#include "platform/graphics.h"

namespace zr {

// Colour, background, line style, fill, text settings, write mode, viewport and current position
// as they were at construction, restored at destruction.
class SavedPainter {
 public:
  explicit SavedPainter(Graphics& g)
      : g_(g),
        colour_(g.GetColor()),
        background_(g.GetBkColor()),
        line_(g.GetLineSettings()),
        fill_(g.GetFillSettings()),
        text_(g.GetTextSettings()),
        writeMode_(g.GetWriteMode()),
        view_(g.GetViewSettings()),
        x_(g.GetX()),
        y_(g.GetY()) {}
  ~SavedPainter() {
    g_.SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, view_.clip);
    g_.MoveTo(x_, y_);  // the viewport moved it to the corner
    g_.SetColor(colour_);
    g_.SetBkColor(background_);
    g_.SetLineStyle(line_);
    g_.SetFillStyle(fill_);
    g_.SetTextSettings(text_);
    g_.SetWriteMode(writeMode_);
  }
  SavedPainter(const SavedPainter&) = delete;
  SavedPainter& operator=(const SavedPainter&) = delete;

 private:
  Graphics& g_;
  int colour_;
  int background_;
  LineSettings line_;
  FillSettings fill_;
  TextSettings text_;
  WriteMode writeMode_;
  ViewSettings view_;
  int x_;
  int y_;
};

}  // namespace zr
