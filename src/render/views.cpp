// The views of a drawing in the drawing area.
#include "render/views.h"

#include <array>
#include <cassert>
#include <span>

#include "render/primitives.h"

namespace zr {
namespace {

// The three passes: contour circles under everything, contour segments and hidden circles over
// everything, the other kinds between.
constexpr std::array<int16_t, 1> kFirstPass = {kCircleContour};
constexpr std::array<int16_t, 9> kMiddlePass = {kLineThin,   kLineHidden, kLineAxis,
                                                kCircleThin, kCircleAxis, kArcContour,
                                                kArcThin,    kArcHidden,  kArcAxis};
constexpr std::array<int16_t, 2> kLastPass = {kLineContour, kCircleHidden};

bool InPass(std::span<const int16_t> pass, int16_t kind) {
  for (int16_t k : pass)
    if (k == kind) return true;
  return false;
}

// Slots 1..n up to the first empty one; later slots are not part of the view.
int LeadingSlots(const View& view) {
  int n = 0;
  while (n < kViewSlots && !view.slot(n + 1).empty()) ++n;
  return n;
}

void SetClassColours(RenderState& rs, bool dimmed) {
  rs.hiddenColour = dimmed ? kDimmedColour : kHiddenColour;
  rs.thinColour = dimmed ? kDimmedColour : kThinColour;
  rs.contourColour = dimmed ? kDimmedColour : kContourColour;
  rs.axisColour = dimmed ? kDimmedColour : kAxisColour;
}

// Rows of the proposed list pasted into view v under this slot's group.
int PastedRowsOf(const Entity& e, const ProposedList& proposed, int v) {
  if (e.group() == 0) return 0;
  int count = 0;
  for (const ProposedEntity& row : proposed.rows)
    if (row.group() == e.group() && row.pastedInView() == v) ++count;
  return count;
}

}  // namespace

void ClearDrawingArea(WorkUi& ui, int colour) {
  ui.g.SetFillStyle(FillStyle::Solid, colour);
  ui.g.Bar(10, 55, 421, 474);
  // NOTE: the area is left with an empty fill in colour 0, not the caller's fill.
  ui.g.SetFillStyle(FillStyle::Empty, 0);
}

void DrawView(WorkUi& ui, RenderState& rs, const View& view, const ProposedList& proposed,
              int arrangement, int v) {
  assert(arrangement >= 1 && arrangement <= 4 && v >= 1 && v <= 3);
  PainterSave save(ui.g);  // the primitives leave their line style
  const int n = LeadingSlots(view);
  rs.drawTarget = static_cast<uint8_t>(ViewPosition(arrangement, v));
  SetClassColours(rs, rs.dimmed);
  const std::array<std::span<const int16_t>, 3> passes = {kFirstPass, kMiddlePass, kLastPass};
  for (auto pass : passes)
    for (int i = 1; i <= n; ++i)
      if (InPass(pass, view.slot(i).kind())) DrawEntity(ui, rs, view.slot(i));
  if (rs.dimmed) SetClassColours(rs, false);
  // Once per pasted row of the slot's group, as the pupil's pastes are redrawn over the grey.
  for (auto pass : passes)
    for (int i = 1; i <= n; ++i) {
      const Entity& e = view.slot(i);
      if (!InPass(pass, e.kind())) continue;
      for (int k = PastedRowsOf(e, proposed, v); k > 0; --k) DrawEntity(ui, rs, e);
    }
}

void DrawDrawing(WorkUi& ui, RenderState& rs, const Drawing& drawing, const ProposedList& proposed,
                 int arrangement) {
  for (int v = 1; v <= 3; ++v) DrawView(ui, rs, drawing.view(v), proposed, arrangement, v);
}

}  // namespace zr
