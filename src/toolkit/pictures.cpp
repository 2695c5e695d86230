// The balance pictures, drawn from a short list of pen strokes on a grey square and captured, and
// the drawing of such pictures.
#include "toolkit/pictures.h"

#include "toolkit/paint.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

using pen::L;

// clang-format off
constexpr PenStroke kBalanceLeft[] = {
    L(1, 8, 12, 30, 6), L(1, 8, 12, 2, 30), L(1, 8, 12, 14, 30), L(1, 2, 30, 14, 30),
    L(1, 3, 31, 13, 31), L(1, 4, 32, 12, 32), L(1, 30, 6, 24, 24), L(1, 30, 6, 36, 24),
    L(1, 24, 24, 36, 24), L(1, 25, 25, 35, 25), L(1, 26, 26, 34, 26), L(1, 18, 6, 18, 14),
};

// Strokes must stay within columns 2..36 and rows 6..32, the part kBalanceFrame captures; anything
// outside is lost.
constexpr PenStroke kBalanceRight[] = {
    L(1, 8, 6, 30, 12), L(1, 8, 6, 2, 24), L(1, 8, 6, 14, 24), L(1, 2, 24, 14, 24),
    L(1, 3, 25, 13, 25), L(1, 4, 26, 12, 26), L(1, 30, 12, 24, 30), L(1, 30, 12, 36, 30),
    L(1, 24, 30, 36, 30), L(1, 25, 31, 35, 31), L(1, 26, 32, 34, 32), L(1, 18, 14, 18, 6),
};
// clang-format on

constexpr PictureFrame kBalanceFrame = {40, 2, 6, 36, 32};

}  // namespace

std::vector<uint8_t> DrawAndCapture(Graphics& g, const PictureFrame& frame,
                                    std::span<const PenStroke> strokes) {
  // Wipes what the previous picture left on the same spot; 7 is also the text panel's fill, so the
  // captured ground blends into the box.
  g.SetFillStyle(FillStyle::Solid, 7);
  g.Bar(0, 0, frame.ground, frame.ground);
  for (const PenStroke& s : strokes) {
    g.SetColor(s.colour);
    switch (s.pen) {
      case Pen::Line:
        g.Line(s.x1, s.y1, s.x2, s.y2);
        break;
      case Pen::Pixel:
        g.PutPixel(s.x1, s.y1, s.colour);
        break;
      case Pen::Rect:
        g.Rectangle(s.x1, s.y1, s.x2, s.y2);
        break;
      case Pen::Fill:
        // The fill spreads until it meets its own colour, so a closed outline in that colour must
        // be drawn earlier in the table.
        g.SetFillStyle(FillStyle::Solid, s.colour);
        g.FloodFill(s.x1, s.y1, s.colour);
        break;
    }
  }
  // Both corners are included: 2..36 by 6..32 makes 35 by 27 pixels.
  return g.GetImage(frame.x1, frame.y1, frame.x2, frame.y2);
}

void BuildBalancePictures(Ui& ui) {
  Graphics& g = ui.g;
  PainterSave save(g);
  // Strokes are relative to the viewport, so it must start at the screen's corner. Only painter
  // settings come back afterwards; the last picture stays on the screen until something covers it.
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.SetLineStyle(LineStyle::Solid);
  Pictures& p = ui.toolkit.pictures;
  p.balanceLeft = DrawAndCapture(g, kBalanceFrame, kBalanceLeft);
  p.balanceRight = DrawAndCapture(g, kBalanceFrame, kBalanceRight);
}

}  // namespace zr
