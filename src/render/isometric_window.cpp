// The perspective window: its layout table, its frame and its modal loop.
#include "render/isometric_window.h"

#include <vector>

#include "platform/graphics.h"
#include "render/isometric_drawing.h"
#include "toolkit/input.h"
#include "toolkit/pictures.h"
#include "toolkit/pointer_hidden.h"
#include "toolkit/widgets.h"
#include "workscreen/regions.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

// A coordinate of the frame: an offset from the window's near edge (left or top) or from its far
// edge (left + width or top + height).
enum class Edge : uint8_t { Near, Far };
struct Coord {
  Edge from;
  int offset;
};
constexpr Coord N(int offset) {
  return {Edge::Near, offset};
}
constexpr Coord F(int offset) {
  return {Edge::Far, offset};
}

enum class Piece : uint8_t { Bar, Outline, Line };
constexpr uint8_t kTitleColourMark = 0xFF;  // a piece in the caller's title colour
struct FramePiece {
  Piece piece;
  uint8_t colour;
  Coord x1, y1, x2, y2;
};

// Every layout number of the window.
struct PerspectiveWindowLayout {
  FramePiece frame[18];  // drawn in this order
  // The title's centre: (left + titleX + (width - titleInset) div 2, top + titleY).
  int titleX, titleInset, titleY;
  // The drawing area: corner (left + areaLeft, top + areaTop), size (width - areaWidthLess) by
  // (height - areaHeightLess); its sunken frame is the toolkit's inset box.
  int areaLeft, areaTop, areaWidthLess, areaHeightLess;
};

constexpr PerspectiveWindowLayout kLayout = {
    .frame =
        {
            // Body, its dark outline and its black shadow edges, the light inner edges.
            {Piece::Bar, 7, N(0), N(0), F(0), F(0)},
            {Piece::Outline, 8, N(0), N(0), F(-1), F(-1)},
            {Piece::Line, 15, N(0), F(0), F(0), F(0)},
            {Piece::Line, 15, F(0), F(0), F(0), N(0)},
            {Piece::Line, 7, N(1), N(1), F(-1), N(1)},
            {Piece::Line, 7, N(1), N(1), N(1), F(-2)},
            // Title band and its sunken edges; the black line closes off the close box.
            {Piece::Bar, kTitleColourMark, N(22), N(6), F(-6), N(19)},
            {Piece::Line, 8, N(6), N(5), F(-6), N(5)},
            {Piece::Line, 8, N(6), N(5), N(6), N(20)},
            {Piece::Line, 0, N(7), N(20), F(-6), N(20)},
            {Piece::Line, 0, F(-6), N(20), F(-6), N(6)},
            {Piece::Line, 15, N(21), N(6), N(21), N(19)},
            // The close box with its shadow.
            {Piece::Bar, 0, N(9), N(11), N(17), N(14)},
            {Piece::Outline, 15, N(9), N(11), N(17), N(14)},
            {Piece::Line, 8, N(10), N(15), N(18), N(15)},
            {Piece::Line, 8, N(18), N(15), N(18), N(12)},
            // The groove under the title.
            {Piece::Line, 8, N(10), N(30), F(-10), N(30)},
            {Piece::Line, 0, N(10), N(31), F(-10), N(31)},
        },
    .titleX = 18,
    .titleInset = 24,
    .titleY = 13,
    .areaLeft = 20,
    .areaTop = 40,
    .areaWidthLess = 40,
    .areaHeightLess = 60,
};

int At(Coord c, int nearEdge, int size) {
  return nearEdge + (c.from == Edge::Far ? size : 0) + c.offset;
}

void DrawFrame(Graphics& g, const PerspectiveWindowGeometry& wg, int titleColour) {
  for (const FramePiece& p : kLayout.frame) {
    const int x1 = At(p.x1, wg.left, wg.width), y1 = At(p.y1, wg.top, wg.height);
    const int x2 = At(p.x2, wg.left, wg.width), y2 = At(p.y2, wg.top, wg.height);
    const int colour = p.colour == kTitleColourMark ? titleColour : p.colour;
    switch (p.piece) {
      case Piece::Bar:
        g.SetFillStyle(FillStyle::Solid, colour);
        g.Bar(x1, y1, x2, y2);
        break;
      case Piece::Outline:
        g.SetColor(colour);
        g.Rectangle(x1, y1, x2, y2);
        break;
      case Piece::Line:
        g.SetColor(colour);
        g.Line(x1, y1, x2, y2);
        break;
    }
  }
}

void DrawTitle(Graphics& g, const PerspectiveWindowGeometry& wg, std::string_view title) {
  g.SetColor(0);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.OutTextXY(wg.left + (wg.width - kLayout.titleInset) / 2 + kLayout.titleX,
              wg.top + kLayout.titleY, title);
}

bool InsideArea(const PerspectiveWindowGeometry& wg, int x, int y) {
  return wg.areaX < x && x < wg.areaX + wg.areaWidth && wg.areaY < y &&
         y < wg.areaY + wg.areaHeight;
}

void WaitNoButton(WorkUi& ui) {
  MouseShow(ui, true);
  WaitUntil(ui.platform, [&] { return !MouseAnyDown(ui); });
}

// What ended a wait of the window's loop.
enum class Wake : uint8_t { Key, Button };

Wake WaitKeyOrButton(WorkUi& ui) {
  MouseShow(ui, true);
  for (;;) {
    if (KeyPressed(ui)) return Wake::Key;
    if (MouseAnyDown(ui)) return Wake::Button;
  }
}

}  // namespace

PerspectiveWindowGeometry PerspectiveWindowGeometryOf(int w, int h) {
  PerspectiveWindowGeometry wg;
  wg.width = w;
  wg.height = h;
  wg.left = (kScreenWidth - 1 - w) / 2;
  wg.top = (kScreenHeight - 1 - h) / 2;
  wg.areaX = wg.left + kLayout.areaLeft;
  wg.areaY = wg.top + kLayout.areaTop;
  wg.areaWidth = w - kLayout.areaWidthLess;
  wg.areaHeight = h - kLayout.areaHeightLess;
  return wg;
}

void PerspectiveWindow(WorkUi& ui, PerspectiveSets& sets, uint8_t& perspectiveView,
                       PerspectiveCounters& counters, std::string_view title, int titleColour,
                       int w, int h) {
  Graphics& g = ui.g;
  PainterSave painter(g);
  CountPerspectiveOpening(counters);
  MouseShow(ui, false);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  DrawToolButton(ui, ToolButton::Perspective, ButtonState::Pressed);
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);

  const PerspectiveWindowGeometry wg = PerspectiveWindowGeometryOf(w, h);
  std::vector<uint8_t> saved = g.GetImage(wg.left, wg.top, wg.left + wg.width, wg.top + wg.height);
  g.SetLineStyle(LineStyle::Solid);
  g.SetWriteMode(WriteMode::Copy);
  DrawFrame(g, wg, titleColour);
  DrawTitle(g, wg, title);
  DrawInsetBox(ui, wg.areaX, wg.areaY, wg.areaWidth, wg.areaHeight, false);
  MouseShow(ui, true);
  DrawPerspective(ui, sets, perspectiveView, wg.areaX, wg.areaY, wg.areaWidth, wg.areaHeight);

  for (;;) {
    FlushKeyboard(ui);
    MouseShow(ui, true);
    WaitUntil(ui.platform, [&] { return !MouseLeftDown(ui); });
    if (WaitKeyOrButton(ui) == Wake::Key) {
      const int key = ReadKeyCode(ui);
      if (key != 'P' && key != 'p') break;
      DrawPerspective(ui, sets, perspectiveView, wg.areaX, wg.areaY, wg.areaWidth, wg.areaHeight);
    } else {
      int x = 0, y = 0;
      MouseGetPos(ui, x, y);
      if (!InsideArea(wg, x, y)) break;
      DrawPerspective(ui, sets, perspectiveView, wg.areaX, wg.areaY, wg.areaWidth, wg.areaHeight);
      WaitNoButton(ui);
    }
  }

  WaitNoButton(ui);
  PointerHidden hidden(ui);
  DrawToolButton(ui, ToolButton::Perspective, ButtonState::Raised);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.PutImage(wg.left, wg.top, saved, WriteMode::Copy);
  saved = std::vector<uint8_t>();
  ForceRegionRefresh(ui);
}

}  // namespace zr
