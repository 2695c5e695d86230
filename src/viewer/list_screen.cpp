// The viewer's screen set-up, the pages of the list and the highlight.
#include "viewer/list_screen.h"

#include <algorithm>

#include "toolkit/input.h"
#include "toolkit/paint.h"
#include "toolkit/widgets.h"
#include "viewer/class_folder.h"
#include "viewer/class_views.h"
#include "viewer/relevo.h"
#include "viewer/viewer_layout.h"

namespace zr {

namespace {

constexpr char kTitle[] = "Relevo pour Zerurozod";
constexpr char kNotice[] = "F1 : guide";

// Colour registers given as 0..255 levels: the adapter keeps the six high bits.
void SetRegister255(Graphics& g, int reg, int red, int green, int blue) {
  g.SetRGBPalette(reg, red >> 2, green >> 2, blue >> 2);
}

// Draws in the list viewport and puts back the viewport, colour, fill and text settings found.
class ListPainter {
 public:
  explicit ListPainter(Graphics& g)
      : g_(g),
        view_(g.GetViewSettings()),
        colour_(g.GetColor()),
        fill_(g.GetFillSettings()),
        text_(g.GetTextSettings()) {
    const Rect& v = kViewer.listViewport;
    g.SetViewPort(v.x1, v.y1, v.x2, v.y2, Clip::Off);
    g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Bottom);
  }
  ~ListPainter() {
    g_.SetViewPort(view_.x1, view_.y1, view_.x2, view_.y2, view_.clip);
    g_.SetColor(colour_);
    g_.SetFillStyle(fill_);
    g_.SetTextSettings(text_);
  }
  ListPainter(const ListPainter&) = delete;
  ListPainter& operator=(const ListPainter&) = delete;

 private:
  Graphics& g_;
  ViewSettings view_;
  int colour_;
  FillSettings fill_;
  TextSettings text_;
};

// The name of entry e at its cells: character k (from 1) in cell col + k of its row.
void DrawName(Relevo& r, int e, int colour) {
  const EntryCell c = CellOfEntry(e);
  const int size = kViewer.cellSize;
  r.ui.g.SetColor(colour);
  r.ui.g.OutTextXY(size * (c.col + 1) - size, size * c.row, ListedName(r.list.Entry(e).name));
}

// Demonstration sessions stand out of the pupils' files.
int NameColour(const Relevo& r, int e) {
  return IsEssaiFile(r.list.Entry(e).name) ? kViewer.essaiColour : kViewer.listColour;
}

}  // namespace

void SetViewerPalette(Graphics& g) {
  g.SetPalette(0, 15);
  g.SetPalette(15, 0);
  SetRegister255(g, 15, 252, 252, 252);
  SetRegister255(g, 61, 244, 244, 244);
  SetRegister255(g, 58, 252, 252, 26);
}

void SetUpViewerScreen(Relevo& r) {
  Ui& ui = r.ui;
  Graphics& g = ui.g;
  // Graphics mode starts on a cleared screen.
  InitGraphics(ui);
  StartMouse(ui);
  MouseShow(ui, false);
  // The mouse plays no part: pinned to the bottom-right corner.
  MouseSetLimits(ui, g.GetMaxX(), g.GetMaxY(), g.GetMaxX(), g.GetMaxY());
  MouseSetPos(ui, g.GetMaxX(), g.GetMaxY());
  SetViewerPalette(g);
  DrawScreenFrame(ui, kTitle, kViewer.frameColour);

  const PlacedBox& plate = kViewer.windowPlate;
  DrawPlate(ui, plate.x, plate.y, plate.width, plate.height, " ");
  const FillSettings fill = g.GetFillSettings();
  const int colour = g.GetColor();
  const Rect& m = kViewer.windowMark;
  ColourBar(g, 0, m.x1, m.y1, m.x2, m.y2);
  g.SetColor(15);
  g.Rectangle(m.x1, m.y1, m.x2, m.y2);
  ColourLine(g, 8, m.x1 + 1, m.y2 + 1, m.x2 + 1, m.y2 + 1);
  ColourLine(g, 8, m.x2 + 1, m.y2 + 1, m.x2 + 1, m.y1 + 1);
  g.SetFillStyle(fill);
  g.SetColor(colour);

  const PlacedBox& notice = kViewer.noticePlate;
  DrawPlate(ui, notice.x, notice.y, notice.width, notice.height, kNotice);
  DrawViewPlates(r);
  const PlacedBox& well = kViewer.well;
  DrawWell(ui, well.x, well.y, well.width, well.height);
}

void ClearList(Relevo& r) {
  ListPainter painter(r.ui.g);
  r.ui.g.ClearViewPort();
}

void DrawPageOf(Relevo& r, int e) {
  ListPainter painter(r.ui.g);
  const int first = FirstOfPage(e);
  const int last = std::min(first + kViewer.pageSize - 1, r.list.Count());
  for (int k = first; k <= last; ++k) DrawName(r, k, NameColour(r, k));
}

void SetHighlight(Relevo& r, int e, Highlight on) {
  Graphics& g = r.ui.g;
  ListPainter painter(g);
  const EntryCell c = CellOfEntry(e);
  const int size = kViewer.cellSize;
  ColourBar(g, on == Highlight::On ? kViewer.listColour : g.GetBkColor(),
            size * c.col + kViewer.highlightLeft, size * c.row + kViewer.highlightTop,
            size * c.col + kViewer.highlightRight, size * c.row + kViewer.highlightBottom);
  DrawName(r, e, on == Highlight::On ? kViewer.highlightText : NameColour(r, e));
}

void CloseViewerScreen(Relevo& r) {
  Graphics& g = r.ui.g;
  MouseShow(r.ui, false);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.ClearViewPort();
  r.platform.Delay(0);
  g.CloseGraph();
}

}  // namespace zr
