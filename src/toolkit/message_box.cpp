// The message box and its balance animation.
#include "toolkit/message_box.h"

#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/rect.h"
#include "toolkit/ui.h"
#include "toolkit/widgets.h"

namespace zr {

namespace {

constexpr int kBalanceX = 301, kBalanceY = 235;  // where the balance rocks, on the screen
constexpr int kBalanceStepMs = 300;
constexpr int kOkWidth = 60, kOkHeight = 18;

// Reads a waiting key, if any: true when it is Esc. Other keys are dropped.
bool EscapeWaiting(Ui& ui) {
  return KeyPressed(ui) && ReadKeyCode(ui) == kKeyEsc;
}

void RockBalance(Ui& ui) {
  const Pictures& p = ui.toolkit.pictures;
  for (int cycle = 0; cycle < 2; ++cycle) {
    MouseShow(ui, false);
    if (EscapeWaiting(ui)) return;
    ui.g.PutImage(kBalanceX, kBalanceY, p.balanceLeft, WriteMode::Copy);
    ui.platform.Delay(kBalanceStepMs);
    if (EscapeWaiting(ui)) return;
    ui.g.PutImage(kBalanceX, kBalanceY, p.balanceRight, WriteMode::Copy);
    ui.platform.Delay(kBalanceStepMs);
    if (EscapeWaiting(ui)) return;
  }
}

}  // namespace

void RunOkButton(Ui& ui, const BoxGeometry& box, PointerWhileHeld whileHeld) {
  const int okX = box.left + box.width / 2 - 30, okY = box.top + box.height - 24;
  DrawButton(ui, okX, okY, kOkWidth, kOkHeight, "OK", ButtonState::Raised);
  for (;;) {
    MouseShow(ui, true);
    int x = 0, y = 0;
    MouseGetPos(ui, x, y);
    if (MouseAnyDown(ui) && Rect::Sized(okX, okY, kOkWidth, kOkHeight).StrictlyContains(x, y))
      break;
    if (KeyPressed(ui)) break;  // left waiting for the caller
    // The window's close button: the box gives way, the flag stays for the caller's quit path.
    if (ui.platform.quitRequested) break;
  }
  HoldButtonPressed(ui, okX, okY, kOkWidth, kOkHeight, "OK", whileHeld);
}

void MessageBox(Ui& ui, int cx, int cy, std::string_view title, int colour,
                const MessageLines& lines, MessageAlign align) {
  Graphics& g = ui.g;
  PainterSave save(g);
  // NOTE: like every closed box, it leaves the viewport on the whole screen.
  save.Keep(PainterPart::View);
  MouseShow(ui, false);
  FlushKeyboard(ui);

  // The width is reckoned with the "$" of a verdict included.
  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Message, cx, cy);
  std::vector<uint8_t> saved = OpenBox(ui, box, title, colour);
  MessageLines shown = lines;
  if (!shown[1].empty() && shown[1][0] == '$') {
    RockBalance(ui);
    shown[1].erase(0, 1);
    g.SetFillStyle(FillStyle::Solid, 7);
    g.Bar(kBalanceX, kBalanceY, kBalanceX + 34, kBalanceY + 26);
  }
  WriteBoxLines(ui, box, shown, colour, align);

  RunOkButton(ui, box, PointerWhileHeld::Shown);

  CloseBox(ui, box, saved);
}

}  // namespace zr
