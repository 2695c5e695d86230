// The coordinate transforms of the draw targets and the seven stroke primitives, one per line
// class and shape, with the dash conventions of technical drawing built in.
#pragma once
#include "exercise/records.h"
#include "render/render_state.h"
#include "workscreen/work_ui.h"

namespace zr {

// Origin of the current draw target; asserts on a target no screen place has.
int OriginX(const RenderState& rs);
int OriginY(const RenderState& rs);
// Model coordinates (y up) of the current target to screen coordinates (y down).
inline int ScreenX(const RenderState& rs, int x) {
  return OriginX(rs) + x;
}
inline int ScreenY(const RenderState& rs, int y) {
  return OriginY(rs) - y;
}

// Line patterns of the hidden and axis classes.
inline constexpr uint16_t kHiddenPattern = 0x1F1F;
inline constexpr uint16_t kAxisPattern = 0xF99F;
// Axes never leave the area of their view.
inline constexpr int kAxisLimit = 103;

// Arc styles of DrawArc.
enum class ArcStyle : uint8_t { Contour = 1, Thin = 2, Hidden = 3, Axis = 4 };

// Each primitive sets its own line style, hides the pointer, draws in the caller's write mode,
// leaves the line style and the pointer as they are and gives back the rest of the painter
// state.
void DrawContourLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2);
void DrawThinLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2);
void DrawHiddenLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2);
void DrawAxisLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2);
void DrawContourCircle(WorkUi& ui, const RenderState& rs, int x, int y, int radius);
void DrawThinCircle(WorkUi& ui, const RenderState& rs, int x, int y, int radius);
void DrawArc(WorkUi& ui, const RenderState& rs, int x, int y, int startAngle, int endAngle,
             int radius, ArcStyle style);

// The dispatch of a stroke to its primitive, words 2..6 already mapped by the caller: segments
// take (x, y)–(w4, w5), circles centre (x, y) and radius w4, arcs centre (x, y), radius w4 and
// angles w5..w6. Kinds outside 241..252 draw nothing.
void DrawStroke(WorkUi& ui, const RenderState& rs, int kind, int x, int y, int w4, int w5, int w6);
inline void DrawEntity(WorkUi& ui, const RenderState& rs, const Entity& e) {
  DrawStroke(ui, rs, e.kind(), e.x(), e.y(), e.x2(), e.y2(), e.endAngle());
}

}  // namespace zr
