// The pointer's visibility given back as it was found, around a drawing that the pointer must not
// cover (the painter state has PainterGuard and Graphics' PainterSave).
#pragma once
#include "toolkit/input.h"
#include "toolkit/ui.h"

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
