// Guards of the drawing operations of the exercise interaction: the painter state and the
// pointer's visibility are given back as they were found.
#pragma once
#include "platform/graphics.h"
#include "toolkit/input.h"

namespace zr {

class PainterKeep {
 public:
  explicit PainterKeep(Graphics& g)
      : g_(g),
        colour_(g.GetColor()),
        background_(g.GetBkColor()),
        mode_(g.GetWriteMode()),
        line_(g.GetLineSettings()),
        fill_(g.GetFillSettings()),
        text_(g.GetTextSettings()),
        view_(g.GetViewSettings()) {}
  ~PainterKeep() {
    g_.SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, view_.clip);
    g_.SetTextSettings(text_);
    g_.SetFillStyle(fill_);
    g_.SetLineStyle(line_);
    g_.SetWriteMode(mode_);
    g_.SetBkColor(background_);
    g_.SetColor(colour_);
  }
  PainterKeep(const PainterKeep&) = delete;
  PainterKeep& operator=(const PainterKeep&) = delete;

 private:
  Graphics& g_;
  int colour_;
  int background_;
  WriteMode mode_;
  LineSettings line_;
  FillSettings fill_;
  TextSettings text_;
  ViewSettings view_;
};

// Hides the pointer for the drawing that follows and shows it again if it was shown.
class PointerHidden {
 public:
  explicit PointerHidden(Ui& ui) : ui_(ui), wasVisible_(ui.toolkit.mouse.visible) {
    MouseShow(ui, false);
  }
  ~PointerHidden() { MouseShow(ui_, wasVisible_); }
  PointerHidden(const PointerHidden&) = delete;
  PointerHidden& operator=(const PointerHidden&) = delete;

 private:
  Ui& ui_;
  bool wasVisible_;
};

}  // namespace zr
