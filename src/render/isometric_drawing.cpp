// One aspect of the part in isometric perspective: segments and elliptic arcs in the aspect's
// colour over a cleared area.
#include "render/isometric_drawing.h"

#include "exercise/isometric_sets.h"
#include "platform/graphics.h"
#include "toolkit/input.h"

namespace zr {

namespace {

// The chords of an arc, with the viewport's corner at (dx, dy) on the screen.
void DrawArcChords(Graphics& g, const PerspectiveSet& set, int k, int dx, int dy) {
  ArcWalk walk = StartArcWalk(set, k);
  PerspectiveLine chord;
  while (NextArcChord(walk, chord))
    g.Line(chord.x1 - dx, chord.y1 - dy, chord.x2 - dx, chord.y2 - dy);
}

}  // namespace

void DrawPerspectiveArc(WorkUi& ui, const PerspectiveSet& set, int k) {
  Graphics& g = ui.g;
  PainterSave saved(g);
  const ViewSettings view = g.GetViewSettings();
  g.SetLineStyle(LineStyle::Solid);
  DrawArcChords(g, set, k, view.x1, view.y1);
}

void DrawPerspective(WorkUi& ui, PerspectiveSets& sets, uint8_t& perspectiveView, int x0, int y0,
                     int w, int h) {
  Graphics& g = ui.g;
  MouseShow(ui, false);
  {
    PainterSave saved(g);
    const PerspectiveAspect aspect = AspectOf(perspectiveView);
    const PerspectiveSet& set = sets[static_cast<std::size_t>(aspect.set - 1)];
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
    g.SetLineStyle(LineStyle::Solid);
    g.SetWriteMode(WriteMode::Copy);
    g.SetFillStyle(FillStyle::Empty, 0);
    g.Bar(x0, y0, x0 + w, y0 + h);

    // Data that reaches beyond the area would be left on the screen when the window closes.
    g.SetViewPort(x0, y0, x0 + w, y0 + h, Clip::On);
    const int dx = g.GetViewSettings().x1, dy = g.GetViewSettings().y1;  // corners kept on screen
    g.SetColor(aspect.colour);
    for (int k = PerspectiveItemCount(set); k >= 1; --k) {
      if (set.item(k).f(1) == kArcItemMark) {
        DrawArcChords(g, set, k, dx, dy);
        --k;  // its centre item
      } else {
        const PerspectiveLine line = SegmentLine(set.item(k));
        g.Line(line.x1 - dx, line.y1 - dy, line.x2 - dx, line.y2 - dy);
      }
    }
  }
  FinishPerspectiveAspect(sets, perspectiveView);
  MouseShow(ui, true);
}

}  // namespace zr
