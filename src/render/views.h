// The three views of a drawing at their positions in the drawing area, in pass order, with the
// pupil's pastes standing out while the rest is dimmed.
#pragma once
#include <cstdint>

#include "exercise/records.h"
#include "render/render_state.h"
#include "workscreen/work_ui.h"

namespace zr {

// The view position (1 top left, 2 top right, 3 bottom left, 4 bottom right) that shows view v
// (1 front, 2 left or right, 3 above or below; 4 the empty position) in arrangement a (1..4).
// Each row is its own inverse: read at a position it gives the view shown there.
constexpr int ViewPosition(int arrangement, int v) {
  constexpr uint8_t kPositions[4][4] = {{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
  return kPositions[arrangement - 1][v - 1];
}

// Solid fill of the drawing area (10, 55)–(421, 474), then fill style empty in colour 0.
void ClearDrawingArea(WorkUi& ui, int colour);

// Draws view v (1..3) of a drawing at its position for the arrangement: the slots up to the first
// empty one, contour circles first, contour segments and hidden circles last; then, again, the
// strokes of the groups the pupil pasted into this view (those that `dimmed` must not grey). The
// painter state is given back.
void DrawView(WorkUi& ui, RenderState& rs, const View& view, const ProposedList& proposed,
              int arrangement, int v);
// Views 1, 2 and 3.
void DrawDrawing(WorkUi& ui, RenderState& rs, const Drawing& drawing, const ProposedList& proposed,
                 int arrangement);

}  // namespace zr
