// The coordinate transforms of the draw targets and the seven stroke primitives.
#include "render/primitives.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "toolkit/input.h"

namespace zr {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

// Grid cells: four columns, four rows of origins.
constexpr int kCellOriginX[4] = {454, 507, 559, 612};
constexpr int kCellOriginY[4] = {288, 342, 397, 451};

enum class LineClass : uint8_t { Contour, Thin, Hidden, Axis };

int ColourOf(const RenderState& rs, LineClass c) {
  if (rs.highlight) return kHighlightColour;
  if (c == LineClass::Contour || !rs.colourByKind) return rs.contourColour;
  switch (c) {
    case LineClass::Thin:
      return rs.thinColour;
    case LineClass::Hidden:
      return rs.hiddenColour;
    case LineClass::Axis:
      return rs.axisColour;
    case LineClass::Contour:
      break;
  }
  return rs.contourColour;
}

// What every primitive does around its drawing: its own line style, the pointer hidden, its
// colour set; the rest of the painter state given back.
class PrimitiveScope {
 public:
  PrimitiveScope(WorkUi& ui, const RenderState& rs, LineClass c, LineStyle style,
                 uint16_t pattern = kSolidPattern)
      : save_(ui.g), colour_(ColourOf(rs, c)) {
    // NOTE: a primitive leaves its line style in force; the grid cell and the preparation box
    // rely on setting the solid style again themselves once their strokes are drawn.
    save_.Keep(PainterPart::Line);
    ui.g.SetLineStyle(style, pattern);
    MouseShow(ui, false);
    ui.g.SetColor(colour_);
  }
  int colour() const { return colour_; }

 private:
  PainterSave save_;
  int colour_;
};

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

int OriginX(const RenderState& rs) {
  const int t = rs.drawTarget;
  if (t == kTargetTopLeft || t == kTargetBottomLeft) return rs.originLeftX;
  if (t == kTargetTopRight || t == kTargetBottomRight) return rs.originRightX;
  if (t == kTargetPreparationBox) return 533;
  if (t >= kFirstGridCell && t <= kSuiteCell) return kCellOriginX[(t - kFirstGridCell) % 4];
  assert(false && "no screen place for this draw target");
  return 0;
}

int OriginY(const RenderState& rs) {
  const int t = rs.drawTarget;
  if (t == kTargetTopLeft || t == kTargetTopRight) return rs.originTopY;
  if (t == kTargetBottomLeft || t == kTargetBottomRight) return rs.originBottomY;
  if (t == kTargetPreparationBox) return 152;
  if (t >= kFirstGridCell && t <= kSuiteCell) return kCellOriginY[(t - kFirstGridCell) / 4];
  assert(false && "no screen place for this draw target");
  return 0;
}

void DrawContourLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2) {
  PrimitiveScope scope(ui, rs, LineClass::Contour, LineStyle::Solid);
  Graphics& g = ui.g;
  const int X1 = ScreenX(rs, x1), Y1 = ScreenY(rs, y1);
  const int X2 = ScreenX(rs, x2), Y2 = ScreenY(rs, y2);
  g.Line(X1, Y1, X2, Y2);
  if (!rs.thickContours) return;
  // The second stroke goes across the line's main direction, so it always widens it.
  bool right = false, down = false;
  if (X1 == X2) {
    right = true;
  } else if (Y1 == Y2) {
    down = true;
  } else {
    const double slope = static_cast<double>(Y2 - Y1) / static_cast<double>(X2 - X1);
    // NOTE: every negative slope, steep ones too, counts as less than 1 and gets the copy
    // below; only slopes above 1 get it to the right, and exactly 1 gets both.
    right = slope >= 1.0;
    down = slope <= 1.0;
  }
  if (down) g.Line(X1, Y1 + 1, X2, Y2 + 1);
  if (right) g.Line(X1 + 1, Y1, X2 + 1, Y2);
}

void DrawThinLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2) {
  PrimitiveScope scope(ui, rs, LineClass::Thin, LineStyle::Solid);
  ui.g.Line(ScreenX(rs, x1), ScreenY(rs, y1), ScreenX(rs, x2), ScreenY(rs, y2));
}

void DrawAxisLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2) {
  PrimitiveScope scope(ui, rs, LineClass::Axis, LineStyle::User, kAxisPattern);
  auto clamp = [](int v) { return std::clamp(v, -kAxisLimit, kAxisLimit); };
  ui.g.Line(ScreenX(rs, clamp(x1)), ScreenY(rs, clamp(y1)), ScreenX(rs, clamp(x2)),
            ScreenY(rs, clamp(y2)));
}

void DrawHiddenLine(WorkUi& ui, const RenderState& rs, int x1, int y1, int x2, int y2) {
  PrimitiveScope scope(ui, rs, LineClass::Hidden, LineStyle::User, kHiddenPattern);
  Graphics& g = ui.g;
  const int col = scope.colour();
  const int X1 = ScreenX(rs, x1), Y1 = ScreenY(rs, y1);
  const int X2 = ScreenX(rs, x2), Y2 = ScreenY(rs, y2);
  // End dashes set by hand so the line starts and ends with a dash; the phase p centres the
  // pattern between them. Segments come in canonical form: upper end first, left end first.
  if (X1 == X2) {
    for (int k = 0; k <= 2; ++k) g.PutPixel(X1, Y1 + k, col);
    for (int k = 0; k <= 3; ++k) g.PutPixel(X1, Y2 - k, col);
    const int p = std::abs((Y2 - Y1) % 8 - 4) / 2;
    g.Line(X1, Y1 + p + 1, X2, Y2);
  } else if (Y1 == Y2) {
    for (int k = 0; k <= 2; ++k) g.PutPixel(X1 + k, Y1, col);
    for (int k = 0; k <= 3; ++k) g.PutPixel(X2 - k, Y1, col);
    const int p = std::abs((X2 - X1) % 8 - 4) / 2;
    g.Line(X1 + p + 1, Y1, X2, Y2);
  } else {
    g.Line(X1, Y1, X2, Y2);
  }
}

void DrawContourCircle(WorkUi& ui, const RenderState& rs, int x, int y, int radius) {
  PrimitiveScope scope(ui, rs, LineClass::Contour, LineStyle::Solid);
  const int X = ScreenX(rs, x), Y = ScreenY(rs, y);
  ui.g.Circle(X, Y, radius);
  if (rs.thickContours) ui.g.Circle(X, Y, radius - 1);
}

void DrawThinCircle(WorkUi& ui, const RenderState& rs, int x, int y, int radius) {
  PrimitiveScope scope(ui, rs, LineClass::Thin, LineStyle::Solid);
  ui.g.Circle(ScreenX(rs, x), ScreenY(rs, y), radius);
}

void DrawArc(WorkUi& ui, const RenderState& rs, int x, int y, int startAngle, int endAngle,
             int radius, ArcStyle style) {
  LineClass c = LineClass::Contour;
  switch (style) {
    case ArcStyle::Contour:
      c = LineClass::Contour;
      break;
    case ArcStyle::Thin:
      c = LineClass::Thin;
      break;
    case ArcStyle::Hidden:
      c = LineClass::Hidden;
      break;
    case ArcStyle::Axis:
      c = LineClass::Axis;
      break;
    default:
      return;  // any other style draws nothing
  }
  PrimitiveScope scope(ui, rs, c, LineStyle::Solid);
  Graphics& g = ui.g;
  const int X = ScreenX(rs, x), Y = ScreenY(rs, y);
  int a1 = startAngle, a2 = endAngle;
  if (a2 < a1) a2 += 360;
  const int span = a1 > a2 ? 360 - (a1 - a2) : a2 - a1;
  auto arc = [&](int from, int to) { g.Arc(X, Y, from, to, radius); };

  if (style == ArcStyle::Contour) {
    arc(a1, a2);
    if (rs.thickContours) g.Arc(X, Y, a1, a2, radius - 1);
    return;
  }
  if (style == ArcStyle::Thin) {
    arc(a1, a2);
    return;
  }
  const long length = std::lround(radius * span * kRadiansPerDegree);
  if (length <= 0) {
    // Too short to hold a dash (radius 0, or a tiny arc at the grid's quarter scale), or a
    // negative radius, which the circle routine itself refuses.
    arc(a1, a2);
    return;
  }
  // The dashes are gathered and drawn in one walk over the circle.
  std::vector<Graphics::ArcSpan> dashes;
  dashes.reserve(static_cast<std::size_t>(length / 8 + 3));  // a dash every 8 pixels at most
  auto dash = [&](int from, int to) { dashes.push_back({from, to}); };
  const double degreesPerPixel = static_cast<double>(span) / static_cast<double>(length);
  auto pixels = [&](int k) { return Round(k * degreesPerPixel); };
  // At a huge radius a few pixels round to 0 degrees: every advance takes at least one degree
  // so the dash loops always end.
  auto advance = [&](int k) { return std::max(1, pixels(k)); };

  if (style == ArcStyle::Hidden) {
    // A 2-pixel dash at the start, 5-pixel dashes every 8 pixels, a 4-pixel dash at the end.
    a2 -= pixels(4);
    dash(a1, a1 + pixels(2));
    a1 += advance(5);
    const int dashLength = pixels(5), step = advance(8);
    while (a1 < a2) {
      dash(a1, a1 + dashLength);
      a1 += step;
    }
    dash(a2, a2 + pixels(4));
    g.Arcs(X, Y, radius, dashes);
    return;
  }
  // Axis: the chain 10 on, 5 off, 2 on, 6 off, starting 6 pixels before the first angle.
  a2 -= pixels(6);
  a1 -= pixels(6);
  const int longDash = pixels(10), longStep = advance(15);
  const int shortDash = pixels(2), shortStep = advance(8);
  while (a1 < a2) {
    dash(a1, a1 + longDash);
    a1 += longStep;
    dash(a1, a1 + shortDash);
    a1 += shortStep;
  }
  g.Arcs(X, Y, radius, dashes);
}

void DrawStroke(WorkUi& ui, const RenderState& rs, int kind, int x, int y, int w4, int w5, int w6) {
  switch (kind) {
    case kLineContour:
      DrawContourLine(ui, rs, x, y, w4, w5);
      break;
    case kLineThin:
      DrawThinLine(ui, rs, x, y, w4, w5);
      break;
    case kLineHidden:
      DrawHiddenLine(ui, rs, x, y, w4, w5);
      break;
    case kLineAxis:
      DrawAxisLine(ui, rs, x, y, w4, w5);
      break;
    case kCircleContour:
      DrawContourCircle(ui, rs, x, y, w4);
      break;
    case kCircleThin:
      DrawThinCircle(ui, rs, x, y, w4);
      break;
    case kCircleHidden:
      DrawArc(ui, rs, x, y, 0, 360, w4, ArcStyle::Hidden);
      break;
    case kCircleAxis:
      DrawArc(ui, rs, x, y, 0, 360, w4, ArcStyle::Axis);
      break;
    case kArcContour:
      DrawArc(ui, rs, x, y, w5, w6, w4, ArcStyle::Contour);
      break;
    case kArcThin:
      DrawArc(ui, rs, x, y, w5, w6, w4, ArcStyle::Thin);
      break;
    case kArcHidden:
      DrawArc(ui, rs, x, y, w5, w6, w4, ArcStyle::Hidden);
      break;
    case kArcAxis:
      DrawArc(ui, rs, x, y, w5, w6, w4, ArcStyle::Axis);
      break;
    default:
      break;
  }
}

}  // namespace zr
