// The canonical form and canonical order of views, on which the drawing check relies: two views
// with the same strokes hold equal strokes in equal slots, whatever order they were placed in.
#pragma once
#include "exercise/records.h"

namespace zr {

// Puts every segment of the view in canonical form: horizontal ones run left to right, vertical
// ones from the upper end down, oblique ones left to right. Other strokes are not touched.
void NormaliseLineEnds(View& view);

// The same for the three views of a drawing.
void NormaliseLineEnds(Drawing& drawing);

// Puts the view's strokes in canonical order: by kind (largest first), then x (smallest first),
// then y (largest first), then per-class keys; empty slots last, with words 1 to 6 zeroed (words
// 7 to 10 keep their values). The exact sequence of sorts fixes the order of full ties.
void SortView(View& view);

}  // namespace zr
