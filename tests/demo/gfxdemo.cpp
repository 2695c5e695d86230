// Test program of the platform layer: draws every primitive, both fonts and the palette, and
// shows what the keyboard and the mouse give. Used by the smoke tests and to look at the library.
#include <cstdio>
#include <string>

#include "platform/cp850.h"
#include "platform/open_backend.h"
#include "platform/options.h"
#include "platform/platform.h"

namespace zr {
namespace {

// Draws a fixed test picture on a 640 by 480 screen of 16 colours, then follows the keyboard and
// the mouse until Escape or a request to quit. Main reads the options, opens the backend and calls
// the drawing functions in turn before its loop. They share one Graphics whose colour, fill, font,
// justification and viewport carry over from call to call, so a function that narrows the viewport
// sets it back to the full screen. DrawPaletteStrip sets no justification and keeps the one
// DrawFonts leaves.
void DrawLines(Graphics& g) {
  // Coordinates are now relative to the viewport's corner: the frame from 0,0 to 200,120 falls on
  // 10,20 to 210,140 of the screen, exactly on the viewport's edge.
  g.SetViewPort(10, 20, 210, 140, Clip::On);
  g.SetColor(15);
  g.Rectangle(0, 0, 200, 120);
  // One bit is one pixel along the line: 0xFFFF is unbroken, 0xCCCC gives two on and two off.
  const uint16_t patterns[] = {0xFFFF, 0xCCCC, 0xF99F, 0x1F1F};
  for (int i = 0; i < 4; ++i) {
    g.SetLineStyle(LineStyle::User, patterns[i]);
    g.SetColor(9 + i);
    g.Line(10, 10 + 10 * i, 190, 10 + 10 * i);
    g.Line(10 + 12 * i, 55, 60 + 12 * i, 115);  // steep: the pattern runs along y
  }
  g.SetLineStyle(LineStyle::Dotted);
  g.SetColor(14);
  g.Line(120, 55, 190, 115);
  g.SetLineStyle(LineStyle::Solid);
  // A line that leaves the viewport is clipped where it crosses the edge.
  g.SetColor(4);
  // The line leaves at x = 200, where y is about 60 + 40 * 50 / 110 = 78.
  g.Line(150, 60, 260, 100);
  g.SetWriteMode(WriteMode::Xor);
  g.SetColor(15);
  // Xor with 15 inverts all four colour bits, so the background's 8 shows as 7.
  g.Line(100, 50, 190, 50);
  g.SetWriteMode(WriteMode::Copy);
  g.SetViewPort(0, 0, 639, 479, Clip::On);
}

void DrawShapes(Graphics& g) {
  g.SetViewPort(220, 20, 420, 140, Clip::On);
  g.SetColor(15);
  g.Rectangle(0, 0, 200, 120);
  g.SetColor(2);
  g.Circle(45, 60, 35);
  g.SetFillStyle(FillStyle::Solid, 10);
  // The fill spreads from the centre until it meets colour 2, so the circle must already be drawn,
  // closed and in that colour.
  g.FloodFill(45, 60, 2);
  g.SetColor(12);
  // With the end angle below the start angle, the arc runs 20 degrees through 0.
  g.Arc(130, 60, 350, 10, 40);  // across 0 degrees
  g.SetColor(11);
  g.Arc(130, 60, 45, 135, 30);
  g.SetColor(13);
  g.Arc(130, 60, 180, 270, 20);
  g.SetFillStyle(FillStyle::Solid, 6);
  g.Bar(160, 90, 190, 110);
  g.SetColor(15);
  g.Rectangle(160, 90, 190, 110);
  g.PutPixel(175, 100, 14);
  g.SetViewPort(0, 0, 639, 479, Clip::On);
}

void DrawFonts(Graphics& g) {
  g.SetColor(15);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  // The 8x8 font's 256 characters, 16 a row.
  for (int c = 0; c < 256; ++c) {
    // A view of length 1 lets character 0 be drawn like the others instead of ending the text.
    char ch = static_cast<char>(c);
    g.OutTextXY(436 + (c % 16) * 12, 20 + (c / 16) * 11, std::string_view(&ch, 1));
  }
  int y = 160;
  for (int size : {4, 6, 7, 9}) {
    g.SetTextStyle(Font::Small, TextDirection::Horizontal, size);
    std::string text = Cp("Niveau 3/7 éèàç ½");
    g.OutTextXY(10, y, text);
    // The next line starts below the measured height, so the larger sizes do not overlap.
    y += g.TextHeight(text) + 6;
  }
  // Justification around one point: a cross marks it.
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.SetColor(4);
  g.Line(520, 230, 560, 230);
  g.Line(540, 220, 540, 240);
  g.SetColor(15);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.OutTextXY(540, 230, "Suite");
  // Back to left and top, which the numbers of the palette strip depend on.
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

void DrawPaletteStrip(Graphics& g) {
  for (int i = 0; i < 16; ++i) {
    g.SetFillStyle(FillStyle::Solid, i);
    g.Bar(10 + i * 38, 400, 44 + i * 38, 430);
    // White on the white bar would not show, so number 15 is written in black.
    g.SetColor(i == 15 ? 0 : 15);
    g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
    g.OutTextXY(14 + i * 38, 404, std::to_string(i));
  }
}

// Repaints the whole bar first, so that no pixels of the previous text remain. The bar uses colour
// 1, the entry the right button changes, so that change shows here too.
void ShowStatus(Graphics& g, int key, int x, int y, int buttons) {
  g.SetFillStyle(FillStyle::Solid, 1);
  g.Bar(0, 450, 639, 479);
  g.SetColor(15);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  char line[96];
  std::snprintf(line, sizeof line, "touche %4d   souris %3d,%3d   boutons %d   Esc: fin", key, x, y,
                buttons);
  g.OutTextXY(8, 460, line);
}

// Returns 2 for bad options, 0 after the help or the version, and the opener's own status when
// there is no backend.
int Main(int argc, char** argv) {
  LaunchOptions options = ParseLaunchOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "zr_gfxdemo: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::printf("zr_gfxdemo: test program of the graphics library\n%s", LongOptionsHelp().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("zr_gfxdemo 0.1\n");
    return 0;
  }
  OpenedBackend opened = TryOpenBackend(options, "ZERUROZOD - test graphique", "gfxdemo");
  if (!opened.backend) return opened.status;
  Platform p(*opened.backend, std::move(opened.extras));
  Graphics& g = p.graphics;
  g.InitGraph();
  g.SetFillStyle(FillStyle::Solid, 8);
  g.Bar(0, 0, 639, 479);
  g.SetColor(14);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.OutTextXY(10, 6, Cp("Bibliothèque graphique 640 × 480, 16 couleurs"));
  DrawLines(g);
  DrawShapes(g);
  DrawFonts(g);
  DrawPaletteStrip(g);
  p.mouse.Reset();
  p.mouse.Show();
  int key = 0, x = 0, y = 0, buttons = 0, lastButtons = 0;
  // Reading the mouse before the loop gives the first status line real values, and lastX and lastY
  // a true start.
  p.mouse.GetState(x, y, buttons);
  ShowStatus(g, key, x, y, buttons);
  int lastX = x, lastY = y;
  for (;;) {
    if (p.quitRequested) break;
    // A key is read only when one is waiting, so the loop goes on following the mouse.
    if (p.keyboard.KeyAvailable()) {
      key = ReadKeyEnhanced(p.keyboard);
      ShowStatus(g, key, x, y, buttons);
      if (key == 27) break;
    }
    p.mouse.GetState(x, y, buttons);
    // Only the change from up to down counts: a button held down draws one circle.
    if ((buttons & kMouseLeft) && !(lastButtons & kMouseLeft)) {
      g.SetColor(14);
      g.Circle(x, y, 6);
    }
    if ((buttons & kMouseRight) && !(lastButtons & kMouseRight)) {
      // Shows the palette chain: entry 1 now points at the register of bright red.
      g.SetPalette(1, g.GetPaletteEntry(1) == 1 ? 60 : 1);
    }
    if (x != lastX || y != lastY || buttons != lastButtons) ShowStatus(g, key, x, y, buttons);
    lastX = x;
    lastY = y;
    lastButtons = buttons;
  }
  g.CloseGraph();
  return 0;
}

}  // namespace
}  // namespace zr

int main(int argc, char** argv) {
  return zr::Main(argc, argv);
}
