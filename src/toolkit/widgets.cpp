// Buttons, plates, strips, panels, labels, text strips, inset boxes, the screen frame, grooves and
// wells, drawn with the graphics library in logical colours.
#include "toolkit/widgets.h"

#include "toolkit/input.h"
#include "toolkit/paint.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

// What every widget draws with: solid one-pixel lines and the 8×8 font at size 1; the painter
// state it found is put back when it returns.
class WidgetScope {
 public:
  // save_ is built before the body runs, so it records the caller's line and text style before
  // they change here. A widget must therefore open its scope before its first drawing call.
  explicit WidgetScope(Graphics& g) : save_(g) {
    g.SetLineStyle(LineStyle::Solid);
    g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  }
  // Lets a widget name parts of the painter state that are to outlive it, as DrawScreenFrame does.
  PainterSave& save() { return save_; }

 private:
  PainterSave save_;
};

// The dark sides of a well: the outer line and the inner one.
constexpr int kWellOuterEdge = 8;
constexpr int kWellInnerEdge = 15;

// Leaves its colour and justification set, so it is called inside a WidgetScope, which undoes
// both.
void CentredText(Graphics& g, int colour, int x, int y, std::string_view text) {
  g.SetColor(colour);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.OutTextXY(x, y, text);
}

// One dimension is enough and the limits are strict: 90 by 18 is large through its width, 50 by 30
// is small.
bool IsLarge(int w, int h) {
  return w > 50 || h > 30;
}

// Colour 15 frame whose four corner pixels stay open.
void OpenCornerFrame(Graphics& g, int x, int y, int w, int h) {
  // The frame reaches x + w and y + h, so it covers w + 1 by h + 1 pixels. Each line stops one
  // pixel short at both ends, which is what leaves the corners open.
  g.SetColor(15);
  g.Line(x + 1, y, x + w - 1, y);
  g.Line(x + 1, y + h, x + w - 1, y + h);
  g.Line(x, y + 1, x, y + h - 1);
  g.Line(x + w, y + 1, x + w, y + h - 1);
}

// The bevel of a button; returns how far the face content is shifted (0 raised, 1 pressed).
int Bevel(Graphics& g, int x, int y, int w, int h, ButtonState state) {
  // Both states repaint the whole inside from x + 1 to x + w - 1, old caption included, so one can
  // be drawn straight over the other without erasing.
  if (state == ButtonState::Pressed) {
    ColourBar(g, 7, x + 2, y + 2, x + w - 1, y + h - 1);
    ColourLine(g, 8, x + 1, y + 1, x + w - 1, y + 1);
    ColourLine(g, 8, x + 1, y + 2, x + 1, y + h - 1);
    return 1;
  }
  ColourBar(g, 7, x + 2, y + 2, x + w - 3, y + h - 3);
  ColourLine(g, 0, x + 1, y + 1, x + w - 1, y + 1);
  ColourLine(g, 0, x + 1, y + 2, x + 1, y + h - 1);
  // The second light line goes over the fill but before the dark sides, which must come last to
  // win the pixels they share with the light ones at the top right and bottom left.
  if (IsLarge(w, h)) {
    ColourLine(g, 0, x + 2, y + 2, x + w - 2, y + 2);
    ColourLine(g, 0, x + 2, y + 2, x + 2, y + h - 2);
  }
  ColourLine(g, 8, x + 1, y + h - 1, x + w - 1, y + h - 1);
  ColourLine(g, 8, x + 2, y + h - 2, x + w - 1, y + h - 2);
  ColourLine(g, 8, x + w - 1, y + h - 3, x + w - 1, y + 1);
  ColourLine(g, 8, x + w - 2, y + h - 3, x + w - 2, y + 2);
  return 0;
}

}  // namespace

void DrawButtonFrame(Ui& ui, int x, int y, int w, int h) {
  WidgetScope scope(ui.g);
  OpenCornerFrame(ui.g, x, y, w, h);
}

void DrawButton(Ui& ui, int x, int y, int w, int h, std::string_view caption, ButtonState state) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  OpenCornerFrame(g, x, y, w, h);
  const int shift = Bevel(g, x, y, w, h, state);
  const int lower = IsLarge(w, h) ? 1 : 0;
  // A raised 90 by 18 button at (100, 200) centres its caption on (145, 210); pressed, on (146,
  // 211).
  CentredText(g, 15, x + w / 2 + shift, y + h / 2 + shift + lower, caption);
}

void DrawIconButton(Ui& ui, const IconButton& b, ButtonState state) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  OpenCornerFrame(g, b.x, b.y, b.w, b.h);
  const int shift = Bevel(g, b.x, b.y, b.w, b.h, state);
  // NOTE: a large raised button moves its picture right but not down, unlike its caption.
  const int right = state == ButtonState::Raised && IsLarge(b.w, b.h) ? 1 : shift;
  // The picture has to follow Bevel, whose grey fill would otherwise cover it.
  g.PutImage(b.x + b.dx + right, b.y + b.dy + shift, b.image, WriteMode::Copy);
}

void DrawPlate(Ui& ui, int x, int y, int w, int h, std::string_view caption) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  OpenCornerFrame(g, x, y, w, h);
  // The fill starts one pixel in, so the frame drawn before it survives.
  ColourBar(g, 7, x + 1, y + 1, x + w - 1, y + h - 1);
  CentredText(g, 15, x + w / 2, y + h / 2 + 1, caption);
}

void DrawStrip(Ui& ui, int x, int y, int w, int h) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  ColourBar(g, 7, x, y, x + w, y + h);
  ColourLine(g, 15, x, y, x + w, y);
}

void DrawRaisedPanel(Ui& ui, int x, int y, int w, int h) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  ColourBar(g, 7, x, y, x + w, y + h);
  ColourLine(g, 15, x, y + h, x, y);
  ColourLine(g, 15, x, y, x + w, y);
  // The light lines start one pixel past the bottom left and top right corners, so those two
  // pixels keep the dark colour.
  ColourLine(g, 0, x + 1, y + h, x + w, y + h);
  ColourLine(g, 0, x + w, y + h, x + w, y + 1);
}

void DrawLabel(Ui& ui, int x, int y, int w, int h, std::string_view text, int colour, bool dark) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  ColourBar(g, 7, x, y, x + w, y + h);
  // The flag only swaps the two edge colours; the text colour comes from the caller unchanged.
  const int topLeft = dark ? 0 : 8;
  const int bottomRight = dark ? 8 : 0;
  ColourLine(g, topLeft, x, y + h, x, y);
  ColourLine(g, topLeft, x, y, x + w, y);
  ColourLine(g, bottomRight, x + 1, y + h, x + w, y + h);
  ColourLine(g, bottomRight, x + w, y + h, x + w, y + 1);
  CentredText(g, colour, x + w / 2, y + h / 2 + 1, text);
}

void DrawTextStrip(Ui& ui, int x, int y, int w, int h, std::string_view text, int back, int fore,
                   int hot, int hotIndex) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  ColourBar(g, back, x, y, x + w, y + h);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Centre);
  g.SetColor(fore);
  const int textY = y + h / 2 + 1;
  g.OutTextXY(x + 6, textY, text);
  // An index outside the text, such as 0, gives a strip with no highlighted character.
  if (hotIndex < 1 || hotIndex > static_cast<int>(text.size())) return;
  g.SetColor(hot);
  // Characters are 8 pixels wide and the text starts at x + 6, so character n starts at x + 6 + 8
  // * (n - 1). The third one is redrawn at x + 22, exactly over its first drawing.
  g.OutTextXY(x + 8 * hotIndex - 2, textY, text.substr(static_cast<std::size_t>(hotIndex - 1), 1));
}

void DrawInsetBox(Ui& ui, int x, int y, int w, int h, bool marked) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  ColourBar(g, 0, x, y, x + w, y + h);
  g.SetColor(8);
  // The border lies outside the given rectangle, two pixels on each side, so a caller must leave
  // that room around the box.
  g.Rectangle(x - 2, y - 2, x + w + 2, y + h + 2);
  g.SetColor(15);
  g.Rectangle(x - 1, y - 1, x + w + 1, y + h + 1);
  // The bottom and right sides of both rings are drawn again in lighter colours, which gives the
  // sunken look; this has to follow the two full rectangles.
  ColourLine(g, 0, x - 1, y + h + 2, x + w + 2, y + h + 2);
  ColourLine(g, 0, x + w + 2, y + h + 2, x + w + 2, y - 1);
  ColourLine(g, 7, x, y + h + 1, x + w + 1, y + h + 1);
  ColourLine(g, 7, x + w + 1, y + h + 1, x + w + 1, y);
  if (marked) ColourBar(g, 2, x + 1, y + 1, x + w - 1, y + h - 1);
}

// Paints the same inner area as a marked DrawInsetBox, so the border and a one-pixel margin stay
// as they are. The pointer is shown at the end even if it was hidden before the call.
void SetInsetMark(Ui& ui, int x, int y, int w, int h, bool on) {
  MouseShow(ui, false);
  {
    WidgetScope scope(ui.g);
    ColourBar(ui.g, on ? 2 : 0, x + 1, y + 1, x + w - 1, y + h - 1);
  }
  MouseShow(ui, true);
}

void HoldButtonPressed(Ui& ui, int x, int y, int w, int h, std::string_view caption,
                       PointerWhileHeld pointer) {
  MouseShow(ui, false);
  DrawButton(ui, x, y, w, h, caption, ButtonState::Pressed);
  if (pointer == PointerWhileHeld::Shown) MouseShow(ui, true);
  // Waits for the release of every mouse button, wherever the pointer is by then: moving off the
  // button does not cancel the press.
  WaitUntil(ui.platform, [&] { return !MouseAnyDown(ui); });
  // Hidden again before the raised button is drawn, since the Shown choice may have brought it
  // back; the caller has to show it afterwards.
  MouseShow(ui, false);
  DrawButton(ui, x, y, w, h, caption, ButtonState::Raised);
}

void DrawScreenFrame(Ui& ui, std::string_view title, int colour) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  // NOTE: the frame is the whole screen's: it leaves the full-screen viewport for what is drawn
  // on it next, and the grey fill of its body (the one widget that does not give the fill back).
  scope.save().Keep(PainterPart::View);
  scope.save().Keep(PainterPart::Fill);
  // The viewport comes first because the coordinates below are meant for the whole 640 by 480
  // screen, whatever viewport the caller had.
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  ColourBar(g, colour, 0, 0, 639, 16);
  ColourBar(g, 7, 0, 17, 639, 479);
  // Row 16 is the last row of the title band, so this line must follow the band's fill.
  ColourLine(g, 15, 0, 16, 639, 16);
  CentredText(g, 0, 319, 9, title);
}

void DrawHGroove(Ui& ui, int x, int y, int length) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  // A dark row directly above a light one reads as a cut; the groove is two pixels thick and
  // length + 1 long.
  ColourLine(g, 8, x, y, x + length, y);
  ColourLine(g, 0, x, y + 1, x + length, y + 1);
}

void DrawVGroove(Ui& ui, int x, int y, int length) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  ColourLine(g, 8, x, y, x, y + length);
  ColourLine(g, 0, x + 1, y, x + 1, y + length);
}

// The limits are strict: a width of 200 still gives 5, and 100 still gives 10.
int WellColour(int w) {
  return w > 200 ? 0 : w > 100 ? 5 : 10;
}

void DrawWell(Ui& ui, int x, int y, int w, int h) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  ColourBar(g, WellColour(w), x, y, x + w, y + h);
  g.SetColor(0);
  g.Rectangle(x - 2, y - 2, x + w + 2, y + h + 2);
  // The dark left line stops one pixel above the bottom row, so the bottom left corner stays
  // light, while the top line runs through to the right corner. The inner ring below follows the
  // same pattern.
  ColourLine(g, kWellOuterEdge, x - 2, y - 2, x - 2, y + h + 1);
  ColourLine(g, kWellOuterEdge, x - 2, y - 2, x + w + 2, y - 2);
  g.SetColor(7);
  g.Rectangle(x - 1, y - 1, x + w + 1, y + h + 1);
  ColourLine(g, kWellInnerEdge, x - 1, y - 1, x - 1, y + h);
  ColourLine(g, kWellInnerEdge, x - 1, y - 1, x + w + 1, y - 1);
  // A third edge, on the top and left only: a well takes three pixels beyond its inside there and
  // two at the right and bottom.
  ColourLine(g, 7, x - 3, y - 3, x - 3, y + h + 2);
  ColourLine(g, 7, x - 3, y - 3, x + w + 2, y - 3);
}

void DrawWellTopEdge(Ui& ui, int x, int y, int w) {
  Graphics& g = ui.g;
  WidgetScope scope(g);
  // Same rows and colours as in DrawWell, but kept to the width of the inside, so the corners of
  // the rings are not touched.
  ColourLine(g, kWellOuterEdge, x, y - 2, x + w, y - 2);
  ColourLine(g, kWellInnerEdge, x, y - 1, x + w, y - 1);
}

}  // namespace zr
