// The geometry, frame, text and closing shared by the two modal boxes.
#include "toolkit/box_frame.h"

#include <algorithm>

#include "toolkit/paint.h"
#include "toolkit/ui.h"
#include "toolkit/widgets.h"

namespace zr {

std::string_view BoxLine(const MessageLines& lines, int k) {
  return std::string_view(lines[k]).substr(0, kMessageLineLength);
}

BoxGeometry BoxGeometryOf(const MessageLines& lines, BoxKind kind, int cx, int cy) {
  BoxGeometry b;
  int longest = 0;
  for (int k = 1; k <= kMessageLineCount; ++k) {
    const int length = static_cast<int>(BoxLine(lines, k).size());
    if (length > 0) b.lineCount = k;
    longest = std::max(longest, length);
  }
  b.panelWidth = 8 * longest + 20;
  b.panelHeight = (kind == BoxKind::Message ? 10 : 11) * b.lineCount + 10;
  b.width = std::max(b.panelWidth + 30, 200);
  b.height = std::max(b.panelHeight + 84, 100);
  b.left = cx - b.width / 2;
  b.top = cy - b.height / 2;
  if (b.left <= 0) b.left = 0;
  if (b.top <= 0) b.top = 0;
  if (b.left + b.width >= kScreenWidth) b.left = kScreenWidth - 1 - b.width;
  if (b.top + b.height >= kScreenHeight) b.top = kScreenHeight - 1 - b.height;
  b.panelX = b.left + (b.width - b.panelWidth) / 2;
  b.panelY = b.top + 36 + (b.height - b.panelHeight - 56) / 2;
  // In a question box of the minimum width the focus frames of the two buttons reach one pixel
  // beyond the box on either side: they are saved and put back with it.
  const int margin = kind == BoxKind::Question ? 1 : 0;
  b.savedLeft = b.left - margin;
  b.savedRight = b.left + b.width + margin;
  return b;
}

std::vector<uint8_t> OpenBoxFrame(Ui& ui, const BoxGeometry& box, std::string_view title,
                                  int colour) {
  Graphics& g = ui.g;
  const int L = box.left, T = box.top, W = box.width, H = box.height;
  PainterSave save(g);
  // NOTE: the box's coordinates are the screen's, whatever viewport the caller left; the
  // full-screen viewport stays for the lines and buttons the caller draws into the box.
  save.Keep(PainterPart::View);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  std::vector<uint8_t> saved = g.GetImage(box.savedLeft, T, box.savedRight, T + H);

  g.SetLineStyle(LineStyle::Solid);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  ColourBar(g, 7, L, T, L + W, T + H);
  g.SetColor(8);
  g.Rectangle(L, T, L + W - 1, T + H - 1);
  ColourLine(g, 15, L, T + H, L + W, T + H);
  ColourLine(g, 15, L + W, T + H, L + W, T);

  // Title band.
  ColourBar(g, colour, L + 22, T + 6, L + W - 6, T + 19);
  ColourLine(g, 8, L + 6, T + 5, L + W - 6, T + 5);
  ColourLine(g, 8, L + 6, T + 5, L + 6, T + 20);
  ColourLine(g, 0, L + 7, T + 20, L + W - 6, T + 20);
  ColourLine(g, 0, L + W - 6, T + 20, L + W - 6, T + 6);
  ColourLine(g, 15, L + 21, T + 6, L + 21, T + 19);
  g.SetColor(colour == 10 || colour == 14 ? 15 : 0);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.OutTextXY(L + 18 + (W - 24) / 2, T + 13, title);

  // The close mark is only a picture: the boxes close by their buttons.
  ColourBar(g, 0, L + 9, T + 11, L + 17, T + 14);
  g.SetColor(15);
  g.Rectangle(L + 9, T + 11, L + 17, T + 14);
  ColourLine(g, 8, L + 10, T + 15, L + 18, T + 15);
  ColourLine(g, 8, L + 18, T + 15, L + 18, T + 12);

  DrawHGroove(ui, L + 10, T + 30, W - 20);
  return saved;
}

std::vector<uint8_t> OpenBox(Ui& ui, const BoxGeometry& box, std::string_view title, int colour) {
  std::vector<uint8_t> saved = OpenBoxFrame(ui, box, title, colour);
  Graphics& g = ui.g;
  PainterSave save(g);
  save.Keep(PainterPart::View);  // NOTE: the full-screen viewport of OpenBoxFrame stays
  // Text panel.
  const int PX = box.panelX, PY = box.panelY, TW = box.panelWidth, TH = box.panelHeight;
  g.SetColor(8);
  g.Rectangle(PX, PY, PX + TW, PY + TH);
  g.SetColor(15);
  g.Rectangle(PX + 1, PY + 1, PX + TW, PY + TH);
  ColourLine(g, 0, PX, PY + TH, PX + TW, PY + TH);
  ColourLine(g, 0, PX + TW, PY + TH, PX + TW, PY + 1);
  ColourBar(g, 7, PX + 2, PY + 2, PX + TW - 1, PY + TH - 1);
  return saved;
}

void WriteBoxLines(Ui& ui, const BoxGeometry& box, const MessageLines& lines, int colour,
                   MessageAlign align) {
  Graphics& g = ui.g;
  PainterSave save(g);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  const bool ownColour = colour == 4 || colour == 5 || colour == 6 || colour == 15;
  g.SetColor(ownColour ? colour : 1);
  const bool centred = align == MessageAlign::Centred;
  g.SetTextJustify(centred ? HorizontalJustify::Centre : HorizontalJustify::Left,
                   VerticalJustify::Top);
  const int x = centred ? box.panelX + box.panelWidth / 2 : box.panelX + 5;
  for (int k = 1; k <= box.lineCount; ++k) g.OutTextXY(x, box.panelY + 10 * k, BoxLine(lines, k));
}

void CloseBox(Ui& ui, const BoxGeometry& box, std::vector<uint8_t>& saved) {
  Graphics& g = ui.g;
  // NOTE: a closed box leaves the viewport on the whole screen, whatever it was before.
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.PutImage(box.savedLeft, box.top, saved, WriteMode::Copy);
  saved = std::vector<uint8_t>();
  ForceRegionRefresh(ui);
}

}  // namespace zr
