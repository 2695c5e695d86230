// The pointer's visibility given back as it was found, around a drawing of the exercise
// interaction (the painter state has Graphics' PainterSave).
#pragma once
#include "platform/graphics.h"
#include "toolkit/input.h"

namespace zr {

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
