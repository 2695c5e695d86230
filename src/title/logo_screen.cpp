// The logo screen: a grey panel holding a drawing sheet with a small part in three views (front,
// left view to its right, top view below it), then the program's and the team's names.
#include "title/logo_screen.h"

#include <array>

#include "platform/cp850.h"
#include "platform/graphics.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/paint.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

// Colours in the normal palette of the opening and closing screens.
constexpr int kInk = 0;          // black
constexpr int kPanel = 7;        // light grey
constexpr int kLight = 15;       // white bevel
constexpr int kShade = 8;        // dark grey bevel and shadows
constexpr int kPaper = 10;       // pale cream
constexpr int kLinkColour = 9;   // correspondence lines
constexpr int kCrossColour = 4;  // the positioning cross
constexpr int kNameColour = 1;   // the program's name
constexpr uint16_t kHiddenDashes = 0xF0F0;
constexpr uint16_t kLinkDots = 0x8888;

constexpr int kPanelX = 170, kPanelY = 90, kPanelSize = 300;
constexpr int kSheetX1 = 190, kSheetY1 = 108, kSheetX2 = 449, kSheetY2 = 290;

// The part: an L-shaped block 60 long, 50 high, 40 deep, the short leg 25 long; the step is at
// height 20. Shown at 7/5 of its size.
constexpr int Px(int units) {
  return units * 7 / 5;
}
constexpr int kLength = 60, kHeight = 50, kDepth = 40, kLeg = 25, kStep = 20;
// Bottom-left corner of the front view, left edge of the left view, top edge of the top view.
constexpr int kFrontX = 227, kFrontBase = 192;
constexpr int kSideX = 357;
constexpr int kTopY = 216;

void Bevel(Graphics& g, int x1, int y1, int x2, int y2, int light, int dark) {
  ColourLine(g, light, x1, y1, x2, y1);
  ColourLine(g, light, x1, y1, x1, y2);
  ColourLine(g, dark, x1, y2, x2, y2);
  ColourLine(g, dark, x2, y1, x2, y2);
}

void DrawPanel(Graphics& g) {
  const int x2 = kPanelX + kPanelSize - 1, y2 = kPanelY + kPanelSize - 1;
  ColourBar(g, kPanel, kPanelX, kPanelY, x2, y2);
  Bevel(g, kPanelX, kPanelY, x2, y2, kLight, kShade);
  Bevel(g, kPanelX + 1, kPanelY + 1, x2 - 1, y2 - 1, kLight, kShade);
}

void DrawSheet(Graphics& g) {
  ColourBar(g, kPaper, kSheetX1, kSheetY1, kSheetX2, kSheetY2);
  Bevel(g, kSheetX1 - 1, kSheetY1 - 1, kSheetX2 + 1, kSheetY2 + 1, kShade, kLight);
}

void Polyline(Graphics& g, std::initializer_list<std::array<int, 2>> points) {
  const std::array<int, 2>* previous = nullptr;
  for (const auto& p : points) {
    if (previous) g.Line((*previous)[0], (*previous)[1], p[0], p[1]);
    previous = &p;
  }
}

void DrawFrontView(Graphics& g) {
  g.SetColor(kInk);
  const int x0 = kFrontX, y0 = kFrontBase;
  Polyline(g, {{x0, y0},
               {x0 + Px(kLength), y0},
               {x0 + Px(kLength), y0 - Px(kStep)},
               {x0 + Px(kLeg), y0 - Px(kStep)},
               {x0 + Px(kLeg), y0 - Px(kHeight)},
               {x0, y0 - Px(kHeight)},
               {x0, y0}});
}

// Seen from the left, the tall leg hides the step: its edge is a hidden line.
void DrawOtherViews(Graphics& g) {
  g.SetColor(kInk);
  g.Rectangle(kSideX, kFrontBase - Px(kHeight), kSideX + Px(kDepth), kFrontBase);
  g.Rectangle(kFrontX, kTopY, kFrontX + Px(kLength), kTopY + Px(kDepth));
  g.Line(kFrontX + Px(kLeg), kTopY, kFrontX + Px(kLeg), kTopY + Px(kDepth));
  g.SetLineStyle(LineStyle::User, kHiddenDashes);
  g.Line(kSideX, kFrontBase - Px(kStep), kSideX + Px(kDepth), kFrontBase - Px(kStep));
  g.SetLineStyle(LineStyle::Solid);
}

// Correspondence lines between the views, and a positioning cross on the corner of the step.
void DrawLinks(Graphics& g) {
  g.SetColor(kLinkColour);
  g.SetLineStyle(LineStyle::User, kLinkDots);
  const int frontRight = kFrontX + Px(kLength);
  for (int y : {kFrontBase - Px(kHeight), kFrontBase - Px(kStep), kFrontBase})
    g.Line(frontRight + 4, y, kSideX - 4, y);
  for (int x : {kFrontX, kFrontX + Px(kLeg), frontRight}) g.Line(x, kFrontBase + 4, x, kTopY - 4);
  g.SetLineStyle(LineStyle::Solid);
  const int cx = kFrontX + Px(kLeg), cy = kFrontBase - Px(kStep);
  ColourLine(g, kCrossColour, cx - 6, cy, cx + 6, cy);
  ColourLine(g, kCrossColour, cx, cy - 6, cx, cy + 6);
}

// Text centred at (x, y), thickened by drawing it `weight` times one pixel apart.
void BoldText(Graphics& g, int colour, int x, int y, int weight, std::string_view text) {
  g.SetColor(colour);
  for (int d = 0; d < weight; ++d) {
    g.OutTextXY(x + d, y, text);
    g.OutTextXY(x + d, y + 1, text);
  }
}

// Bold capitals centred on x with `gap` more pixels between letters than the font gives.
void SpacedText(Graphics& g, int colour, int x, int y, int gap, std::string_view text) {
  int width = -gap;
  for (char c : text) width += g.TextWidth(std::string_view(&c, 1)) + gap;
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Centre);
  int left = x - width / 2;
  for (char c : text) {
    const std::string_view letter(&c, 1);
    BoldText(g, colour, left, y, 2, letter);
    left += g.TextWidth(letter) + gap;
  }
}

void DrawName(Graphics& g) {
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 10);
  SpacedText(g, kShade, 322, 318, 4, "PLANOVIA");
  SpacedText(g, kNameColour, 320, 316, 4, "PLANOVIA");
}

void DrawTeam(Graphics& g) {
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  BoldText(g, kShade, 320, 341, 1, Cp("Lecture et complétion de dessins techniques"));
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 2);
  g.SetColor(kInk);
  g.OutTextXY(320, 366, "ZERUROZOD");
}

using Stage = void (*)(Graphics&);
constexpr std::array<Stage, 7> kStages = {DrawPanel, DrawSheet, DrawFrontView, DrawOtherViews,
                                          DrawLinks, DrawName,  DrawTeam};

// Reads a waiting key; true when it was Esc.
bool EscapeWaiting(Ui& ui) {
  return KeyPressed(ui) && ReadKeyCode(ui) == kKeyEsc;
}

}  // namespace

void DrawLogoScreen(Ui& ui) {
  Graphics& g = ui.g;
  PainterSave keep(g);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.ClearViewPort();
  g.SetWriteMode(WriteMode::Copy);
  g.SetLineStyle(LineStyle::Solid);
  for (Stage stage : kStages) {
    if (EscapeWaiting(ui)) return;
    stage(g);
  }
}

}  // namespace zr
