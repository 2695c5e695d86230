// The question box: its two buttons, the focus frame and the key and mouse choices.
#include "toolkit/question_box.h"

#include "platform/ascii.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/pointer_hidden.h"
#include "toolkit/ui.h"
#include "toolkit/widgets.h"

namespace zr {

namespace {

constexpr int kButtonWidth = 90, kButtonHeight = 18;

struct QuestionButtons {
  std::array<int, 3> x{}, y{};              // [1], [2]: top-left corners
  std::array<std::string_view, 3> caption;  // [1], [2]: as shown
};

void Line(Graphics& g, int x1, int y1, int x2, int y2) {
  g.Line(x1, y1, x2, y2);
}

// Both buttons get their plain frame again; the selected one a second frame outside it and
// closed corners.
void DrawFocus(Ui& ui, const QuestionButtons& b, int selection) {
  for (int k = 1; k <= 2; ++k) DrawButtonFrame(ui, b.x[k], b.y[k], kButtonWidth, kButtonHeight);
  Graphics& g = ui.g;
  const int x = b.x[static_cast<std::size_t>(selection)];
  const int y = b.y[static_cast<std::size_t>(selection)];
  g.SetColor(15);
  Line(g, x, y - 1, x + 90, y - 1);
  Line(g, x, y + 19, x + 90, y + 19);
  Line(g, x - 1, y, x - 1, y + 18);
  Line(g, x + 91, y, x + 91, y + 18);
  Line(g, x, y, x + 90, y);
  Line(g, x, y + 18, x + 90, y + 18);
}

void EraseFocus(Ui& ui, const QuestionButtons& b) {
  Graphics& g = ui.g;
  g.SetColor(7);
  for (int k = 1; k <= 2; ++k) {
    const int x = b.x[static_cast<std::size_t>(k)], y = b.y[static_cast<std::size_t>(k)];
    g.Rectangle(x, y, x + 90, y + 18);
    g.Rectangle(x - 1, y - 1, x + 91, y + 19);
  }
}

// The shortcut of a caption, or -1 for an empty caption.
int Shortcut(std::string_view caption) {
  return caption.empty() ? -1 : static_cast<unsigned char>(caption[0]);
}

// One key of the pupil; true when the choice is made.
bool TakeKey(Ui& ui, const QuestionButtons& b, int& selection) {
  int key = ReadKeyCode(ui);
  key = AsciiUpper(key);
  if (key == Shortcut(b.caption[1])) {
    selection = 1;
    return true;
  }
  if (key == Shortcut(b.caption[2])) {
    selection = 2;
    return true;
  }
  if (key == kKeyEnter) return true;
  if (key == kKeyEsc) {
    selection = 2;
    return true;
  }
  const bool moves =
      key == kKeyTab || (key == kKeyRight && selection == 1) || (key == kKeyLeft && selection == 2);
  if (!moves) return false;
  {
    PointerHidden hidden(ui);
    selection = 3 - selection;
    EraseFocus(ui, b);
    DrawFocus(ui, b, selection);
  }
  return false;
}

// A press strictly inside a button chooses it once the button is released; true when chosen.
bool TakePress(Ui& ui, const QuestionButtons& b, int& selection) {
  MouseShow(ui, true);
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  for (int k = 1; k <= 2; ++k) {
    const int bx = b.x[static_cast<std::size_t>(k)], by = b.y[static_cast<std::size_t>(k)];
    if (!(bx < x && x < bx + kButtonWidth && by < y && y < by + kButtonHeight)) continue;
    selection = k;
    HoldButtonPressed(ui, bx, by, kButtonWidth, kButtonHeight,
                      b.caption[static_cast<std::size_t>(k)], PointerWhileHeld::Hidden);
    return true;
  }
  return false;
}

}  // namespace

void QuestionBox(Ui& ui, int cx, int cy, std::string_view title, int colour,
                 const MessageLines& lines, const ButtonCaptions& captions, bool& answer) {
  PainterSave save(ui.g);
  // NOTE: like every closed box, it leaves the viewport on the whole screen.
  save.Keep(PainterPart::View);
  ui.g.SetLineStyle(LineStyle::Solid);  // the focus frames
  MouseShow(ui, false);
  int selection = answer ? 1 : 2;
  FlushKeyboard(ui);
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);

  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Question, cx, cy);
  std::vector<uint8_t> saved = OpenBox(ui, box, title, colour);
  WriteBoxLines(ui, box, lines, colour, MessageAlign::Centred);

  QuestionButtons b;
  b.x[1] = box.left + box.width / 2 - 100;
  b.x[2] = box.left + box.width / 2 + 10;
  b.y[1] = b.y[2] = box.top + box.height - 24;
  for (int k = 1; k <= 2; ++k) {
    const auto i = static_cast<std::size_t>(k);
    b.caption[i] = std::string_view(captions[k]).substr(0, kCaptionLength);
    DrawButton(ui, b.x[i], b.y[i], kButtonWidth, kButtonHeight, b.caption[i], ButtonState::Raised);
  }
  DrawFocus(ui, b, selection);

  for (bool done = false; !done;) {
    MouseShow(ui, true);
    if (KeyPressed(ui)) done = TakeKey(ui, b, selection);
    if (!done && MouseAnyDown(ui)) done = TakePress(ui, b, selection);
    // The window's close button answers as Esc does; the flag stays for the caller's quit path.
    if (!done && ui.platform.quitRequested) {
      selection = 2;
      done = true;
    }
  }

  MouseShow(ui, false);
  CloseBox(ui, box, saved);
  MouseShow(ui, true);
  answer = selection == 1;
}

}  // namespace zr
