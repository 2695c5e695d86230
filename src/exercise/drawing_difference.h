// Where a pupil's drawing differs from the solution, view by view: the strokes missing from it and
// the strokes it has in excess, under the same judging as the drawing check.
#pragma once
#include <array>
#include <vector>

#include "exercise/records.h"

namespace zr {

// The difference of one view.
struct ViewDifference {
  std::vector<Entity> missing;  // strokes of the solution the pupil's view lacks, in slot order
  std::vector<Entity> extra;    // strokes of the pupil's view the solution lacks, in slot order
  bool empty() const { return missing.empty() && extra.empty(); }
};

// The difference of the pupil's view against the solution's, both in canonical form and order.
// It is empty exactly when the check would find the view right slot by slot; otherwise it is the
// smallest set of strokes whose removal from both sides leaves the view right, preferring to pair
// strokes that are identical, so that one stroke taken away or added shows as that stroke.
ViewDifference DiagnoseView(const View& solution, const View& pupil);

// Views 1..3 at indices 0..2.
using DrawingDifference = std::array<ViewDifference, 3>;
// The three views of two drawings already in canonical form and order.
DrawingDifference DiagnoseDrawing(const Drawing& solution, const Drawing& pupil);

}  // namespace zr
