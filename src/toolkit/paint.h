// Two painting steps the widgets repeat at every edge: a line and a filled bar in a colour. They
// set the colour or the fill for what they draw and leave it so; the widgets that use them put
// the painter state back as a whole (PainterSave).
#pragma once
#include "platform/graphics.h"

namespace zr {

inline void ColourLine(Graphics& g, int colour, int x1, int y1, int x2, int y2) {
  g.SetColor(colour);
  g.Line(x1, y1, x2, y2);
}

inline void ColourBar(Graphics& g, int colour, int x1, int y1, int x2, int y2) {
  g.SetFillStyle(FillStyle::Solid, colour);
  g.Bar(x1, y1, x2, y2);
}

}  // namespace zr
