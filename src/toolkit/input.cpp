// Mouse, keyboard and small utilities over the platform's drivers.
#include "toolkit/input.h"

#include "platform/ascii.h"
#include "platform/files.h"

namespace zr {

// Passes requests to the platform's mouse and keyboard, and keeps in ui.toolkit.mouse what the
// program knows of the pointer: presence, button count and whether it is shown. StartMouse brings
// the mouse up through the other calls here, and MouseShow relies on the shown flag that a reset
// clears. Position and buttons are asked of the driver at each call. The two functions that draw
// in character cells hold a PainterSave, so the caller's colour and text settings survive them.
bool MouseReset(Ui& ui) {
  int buttons = ui.platform.mouse.Reset();
  ui.toolkit.mouse.present = buttons != 0;
  // With no mouse the earlier count stays, so it means something only while present is true.
  if (ui.toolkit.mouse.present) ui.toolkit.mouse.buttons = static_cast<uint16_t>(buttons);
  ui.toolkit.mouse.visible = false;
  return ui.toolkit.mouse.present;
}

void MouseShow(Ui& ui, bool on) {
  // The flag is the only record of the pointer's state; showing or hiding it directly on the
  // driver would make a later call here return too early.
  if (on == ui.toolkit.mouse.visible) return;
  ui.toolkit.mouse.visible = on;
  if (on)
    ui.platform.mouse.Show();
  else
    ui.platform.mouse.Hide();
}

void MouseGetPos(Ui& ui, int& x, int& y) {
  int buttons = 0;
  ui.platform.mouse.GetState(x, y, buttons);
}

// MouseX and MouseY each poll the driver, so a pair of calls can mix two moments; MouseGetPos
// gives both from one poll.
int MouseX(Ui& ui) {
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  return x;
}

int MouseY(Ui& ui) {
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  return y;
}

namespace {
int Buttons(Ui& ui) {
  int x = 0, y = 0, b = 0;
  ui.platform.mouse.GetState(x, y, b);
  return b;
}
}  // namespace

bool MouseLeftDown(Ui& ui) {
  return (Buttons(ui) & 1) != 0;
}
bool MouseRightDown(Ui& ui) {
  return (Buttons(ui) & 2) != 0;
}
bool MouseAnyDown(Ui& ui) {
  // 7 is 1 + 2 + 4, so a third button alone counts here though neither test above sees it.
  return (Buttons(ui) & 7) != 0;
}

void MouseSetPos(Ui& ui, int x, int y) {
  ui.platform.mouse.SetPosition(x, y);
}

void MouseSetLimits(Ui& ui, int x1, int y1, int x2, int y2) {
  ui.platform.mouse.SetHorizontalLimits(x1, x2);
  ui.platform.mouse.SetVerticalLimits(y1, y2);
}

void MousePinY(Ui& ui, int y) {
  // Equal limits freeze the row and leave the horizontal ones alone; MouseSetLimits frees it
  // again.
  ui.platform.mouse.SetVerticalLimits(y, y);
}
void MousePinX(Ui& ui, int x) {
  ui.platform.mouse.SetHorizontalLimits(x, x);
}

void MouseMotion(Ui& ui, int& dx, int& dy) {
  ui.platform.mouse.ReadMotion(dx, dy);
}

PointerMasks MasksOf(const CursorShape& shape, CursorMode mode) {
  PointerMasks m;
  for (int r = 0; r < 16; ++r) {
    // With silhouette 0x3C00 and picture 0x1800, Normal gives screen mask 0xC3FF and OutlineOnly
    // 0xE7FF; the cursor mask is 0x1800 in both.
    const uint16_t cover = mode == CursorMode::Normal ? shape.silhouette[r] : shape.picture[r];
    m.screenMask[r] = static_cast<uint16_t>(~cover);
    m.cursorMask[r] = shape.picture[r];
  }
  m.hotX = shape.hotX;
  m.hotY = shape.hotY;
  return m;
}

void MouseSetShape(Ui& ui, const CursorShape& shape, CursorMode mode) {
  const CursorShape copy = shape;  // a caller may pass any record, even one it changes next
  ui.platform.mouse.SetGraphicsPointer(MasksOf(copy, mode));
}

void StartMouse(Ui& ui) {
  MouseReset(ui);
  InitCursorShapes(ui.toolkit.shapes);
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
  MouseShow(ui, false);
  ui.toolkit.mouse.visible = false;
  const int maxX = ui.g.GetMaxX(), maxY = ui.g.GetMaxY();
  // On a 640 by 480 screen the hot spot may go to (631, 463) and starts at (319, 239).
  MouseSetLimits(ui, 0, 0, maxX - 8, maxY - 16);
  MouseSetPos(ui, maxX / 2, maxY / 2);
}

int ReadKeyCode(Ui& ui) {
  return ReadKeyCode(ui.platform.keyboard);
}
int ReadKeyEnhanced(Ui& ui) {
  return ReadKeyEnhanced(ui.platform.keyboard);
}
bool KeyPressed(Ui& ui) {
  return ui.platform.keyboard.KeyPressed();
}
bool AltDown(Ui& ui) {
  return (ui.platform.keyboard.ShiftState() & kShiftAlt) != 0;
}
bool CtrlDown(Ui& ui) {
  return (ui.platform.keyboard.ShiftState() & kShiftCtrl) != 0;
}

void FlushKeyboard(Ui& ui) {
  while (ui.platform.keyboard.KeyPressed()) ui.platform.keyboard.ReadChar();
}

void FlushBiosKeyboard(Ui& ui) {
  ui.platform.keyboard.FlushBuffer();
}

bool BiosKeyAvailable(Ui& ui) {
  return ui.platform.keyboard.KeyAvailable();
}

void BiosReadKey(Ui& ui, uint8_t& scan, uint8_t& ch) {
  KeyStroke s = ui.platform.keyboard.Read();
  scan = s.scan;
  ch = s.character;
}

void WaitRelease(Ui& ui, StartedFrom from) {
  if (from == StartedFrom::Keyboard) {
    FlushKeyboard(ui);
    return;
  }
  // Shown while the buttons are still down, then hidden on return even if the caller had it
  // visible.
  MouseShow(ui, true);
  WaitUntil(ui.platform, [&] { return !MouseAnyDown(ui); });
  MouseShow(ui, false);
}

void Beep(Ui& ui) {
  ui.platform.Sound(600);
  ui.platform.Delay(100);
  ui.platform.NoSound();
}

void UpperCase(std::string& s) {
  for (char& c : s) c = AsciiUpper(c);
}

void InitGraphics(Ui& ui) {
  ui.g.InitGraph();
}

bool FileExists(std::string_view name) {
  return FileCanBeRead("", name);
}

void OutCharAt(Ui& ui, int col, int row, char ch) {
  Graphics& g = ui.g;
  PainterSave save(g);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Bottom);
  // Cells count from 1 and the text sits on its bottom edge: column 3, row 2 starts at x 16 with
  // its foot at y 16.
  g.OutTextXY(8 * col - 8, 8 * row, std::string_view(&ch, 1));
}

bool BlinkCursor(Ui& ui, int onColour, int offColour, int col, int row, BlinkUntil until) {
  Graphics& g = ui.g;
  PainterSave save(g);
  auto underline = [&](int colour) {
    g.SetColor(colour);
    g.Line(8 * col - 8, 8 * row, 8 * col - 1, 8 * row);
  };
  // The key is looked for once a step, so that a caller need not ask again.
  bool key = false;
  auto ended = [&] {
    // Looked up first, so a key and a press together count as a key; it is not read and stays for
    // the caller.
    key = BiosKeyAvailable(ui);
    return key || (until == BlinkUntil::KeyOrPress && MouseAnyDown(ui));
  };
  // A key (or a press, when it ends the blink) ends it at once; the window sleeps from one edge of
  // the blink to the next. A script's run (a virtual clock) keeps the 50 ms steps its polls and
  // shots were written for, each skipped once the blink has ended.
  auto wait = [&](int steps) {
    if (!ui.platform.backend.ClockIsVirtual()) {
      ui.platform.DelayUnlessKey(50 * steps, until == BlinkUntil::KeyOrPress);
      return;
    }
    for (int i = 0; i < steps; ++i) {
      if (ended()) return;
      ui.platform.Delay(50);
    }
  };
  // A key already waiting means nothing is drawn; otherwise each pass ends in offColour, even when
  // cut short. Uncut, the line is on for 300 ms and off for 150 ms.
  while (!ended()) {
    underline(onColour);
    wait(6);
    underline(offColour);
    wait(3);
  }
  return key;
}

}  // namespace zr
