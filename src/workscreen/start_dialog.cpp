// The start dialog: its layout, the name entry, the option groups, their keys and hit rectangles.
#include "workscreen/start_dialog.h"

#include <array>

#include "platform/ascii.h"
#include "platform/cp850.h"
#include "platform/graphics.h"
#include "toolkit/box_frame.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/rect.h"
#include "toolkit/widgets.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

// A widget's place: top-left corner and size.
struct Place {
  int16_t x, y, w, h;
};

constexpr int kSeriesCount = 3;  // options 1..3
constexpr int kLevelCount = 5;   // options 4..8
constexpr int kOptionCount = kSeriesCount + kLevelCount;
constexpr int kFirstLevelOption = kSeriesCount + 1;

// Every place of the dialog, relative to the box's top-left corner.
constexpr struct {
  Place nameLabel{10, 36, 32, 13};
  Place nameField{13, 53, 134, 12};
  // The line under the name field that a press before the name is confirmed brings up: small
  // letters centred on its middle row, left-aligned with the field.
  Place nameHint{13, 68, 148, 11};
  int8_t hintColour = 4, hintSize = 4;
  int16_t hGrooveX = 9, hGrooveY = 79, hGrooveLength = 155;
  int16_t vGrooveX = 163, vGrooveY = 32, vGrooveLength = 115;
  Place seriesLabel{10, 85, 32, 13};
  Place firstSeriesOption{37, 103, 88, 12};
  Place firstSeriesBox{25, 106, 6, 6};
  Place levelLabel{170, 53, 32, 13};
  Place firstLevelOption{202, 73, 88, 12};
  Place firstLevelBox{190, 76, 6, 6};
  int16_t optionStep = 15;  // between two options of a group
  Place ok{120, 155, 60, 18};
  int16_t pointerX = 160, pointerY = 165;  // where the pointer waits: on "OK"
  // Hit rectangles 1..10, a press counting strictly inside: the name field, the three series
  // boxes, the five level boxes, "OK".
  Rect nameHit{8, 48, 139, 70};
  Rect firstSeriesHit{20, 101, 36, 117};
  Rect firstLevelHit{185, 71, 201, 87};
  Rect okHit{115, 150, 185, 178};
  // The name: 8×8 cells from cell 3 of row 8, black on white.
  int8_t nameStartCell = 3, nameRow = 8, nameTextColour = 15, nameBackColour = 0;
  // Colours of the labels and options.
  int8_t back = 7, text = 15, labelHot = 0, groupLabelHot = 15, optionHot = 0, disabled = 13;
  int8_t levelHotIndex = 8;  // the digit of "niveau n"
} kLayout;

constexpr auto kNameHint = Cp("Entrée pour valider le nom");

constexpr std::array<std::string_view, kSeriesCount + 1> kSeriesCaptions = {
    "", "Facile   ", "Moyen    ", "Difficile"};
constexpr std::array<char, kSeriesCount + 1> kSeriesLetters = {' ', 'F', 'M', 'D'};
constexpr int kHitCount = 1 + kSeriesCount + kLevelCount + 1;
constexpr int kHitName = 1, kHitFirstSeries = 2, kHitFirstLevel = 5, kHitOk = 10;

struct Option {
  bool selected = false;  // the chosen one of its group
  bool disabled = false;  // cannot be chosen: drawn pale, without a shortcut colour
};

struct Dialog {
  int left = 0, top = 0;                   // the box's top-left corner on the screen
  std::array<Option, kOptionCount + 1> o;  // [1..8]: the series, then the levels
  std::array<Rect, kHitCount + 1> hit;     // [1..10], screen coordinates
  std::string name;
};

Place Nth(Place first, int k) {
  first.y = static_cast<int16_t>(first.y + kLayout.optionStep * (k - 1));
  return first;
}

Rect Shifted(Rect r, int dx, int dy, int downSteps) {
  const int down = dy + kLayout.optionStep * downSteps;
  return Rect{static_cast<int16_t>(r.x1 + dx), static_cast<int16_t>(r.y1 + down),
              static_cast<int16_t>(r.x2 + dx), static_cast<int16_t>(r.y2 + down)};
}

// Option boxes: series k = 1..3 as options 1..3, levels n = 1..5 as options 4..8.
Place OptionBox(int option) {
  return option <= kSeriesCount ? Nth(kLayout.firstSeriesBox, option)
                                : Nth(kLayout.firstLevelBox, option - kSeriesCount);
}

void Select(Dialog& d, int option) {
  const bool series = option <= kSeriesCount;
  const int first = series ? 1 : kFirstLevelOption;
  const int last = series ? kSeriesCount : kOptionCount;
  for (int k = first; k <= last; ++k) d.o[static_cast<std::size_t>(k)].selected = k == option;
}

// Selects an option unless it is disabled; true when the selection changed.
bool Choose(Dialog& d, int option) {
  Option& o = d.o[static_cast<std::size_t>(option)];
  if (o.disabled || o.selected) return false;
  Select(d, option);
  return true;
}

void MarkOptionBoxes(WorkUi& ui, const Dialog& d) {
  for (int k = 1; k <= kOptionCount; ++k) {
    const Place b = OptionBox(k);
    SetInsetMark(ui, b.x, b.y, b.w, b.h, d.o[static_cast<std::size_t>(k)].selected);
  }
}

void DrawElements(WorkUi& ui, const Dialog& d) {
  const auto& L = kLayout;
  auto strip = [&](Place p, std::string_view text, int fore, int hot, int hotIndex) {
    DrawTextStrip(ui, p.x, p.y, p.w, p.h, text, L.back, fore, hot, hotIndex);
  };
  strip(L.nameLabel, "Nom:", L.text, L.labelHot, 1);
  DrawInsetBox(ui, L.nameField.x, L.nameField.y, L.nameField.w, L.nameField.h, false);
  DrawHGroove(ui, L.hGrooveX, L.hGrooveY, L.hGrooveLength);
  DrawVGroove(ui, L.vGrooveX, L.vGrooveY, L.vGrooveLength);
  strip(L.seriesLabel, Cp("Difficulté:"), L.text, L.groupLabelHot, 1);
  for (int k = 1; k <= kSeriesCount; ++k) {
    const Option& o = d.o[static_cast<std::size_t>(k)];
    strip(Nth(L.firstSeriesOption, k), kSeriesCaptions[static_cast<std::size_t>(k)],
          o.disabled ? L.disabled : L.text, o.disabled ? L.disabled : L.optionHot, 1);
    const Place b = OptionBox(k);
    DrawInsetBox(ui, b.x, b.y, b.w, b.h, o.selected);
  }
  strip(L.levelLabel, Cp("Niveau départ:"), L.text, L.groupLabelHot, 1);
  for (int n = 1; n <= kLevelCount; ++n) {
    const Option& o = d.o[static_cast<std::size_t>(kSeriesCount + n)];
    const std::string caption = "niveau " + std::to_string(n);
    strip(Nth(L.firstLevelOption, n), caption, o.disabled ? L.disabled : L.text,
          o.disabled ? L.disabled : L.optionHot, L.levelHotIndex);
    const Place b = OptionBox(kSeriesCount + n);
    DrawInsetBox(ui, b.x, b.y, b.w, b.h, o.selected);
  }
  DrawButton(ui, L.ok.x, L.ok.y, L.ok.w, L.ok.h, "OK", ButtonState::Raised);
}

enum class PressHint : uint8_t { None, Shown };

// Shows the hint under the name field, or wipes it back to the box's grey.
void DrawNameHint(WorkUi& ui, bool shown) {
  Graphics& g = ui.g;
  PainterSave painter(g);
  const Place& h = kLayout.nameHint;
  g.SetFillStyle(FillStyle::Solid, kLayout.back);
  g.Bar(h.x, h.y, h.x + h.w - 1, h.y + h.h - 1);
  if (!shown) return;
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, kLayout.hintSize);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Centre);
  g.SetColor(kLayout.hintColour);
  g.OutTextXY(h.x, h.y + h.h / 2, kNameHint.view());
}

// The name entry; with PressHint::Shown, a mouse press before Enter brings up the hint, which
// goes again once the name is confirmed.
std::string ReadName(WorkUi& ui, int textColour, int backColour, int startCell, int row,
                     int maxLetters, PressHint hint) {
  PainterSave painter(ui.g);
  const bool watchPresses = hint == PressHint::Shown;
  bool hintShown = false;
  std::string name;
  for (;;) {
    const int cell = startCell + static_cast<int>(name.size());
    // Each wait says whether it ended on a key: asking again would be one more poll.
    bool key = true;
    if (static_cast<int>(name.size()) < maxLetters)
      key = BlinkCursor(ui, textColour, backColour, cell, row,
                        watchPresses ? BlinkUntil::KeyOrPress : BlinkUntil::Key);
    else if (watchPresses)
      WaitUntil(ui.platform, [&] { return (key = BiosKeyAvailable(ui)) || MouseAnyDown(ui); });
    if (!key) {
      if (!hintShown) DrawNameHint(ui, true);
      hintShown = true;
      WaitUntil(ui.platform, [&] { return !MouseAnyDown(ui); });
      continue;
    }
    uint8_t scan = 0, ch = 0;
    BiosReadKey(ui, scan, ch);
    ch = static_cast<uint8_t>(AsciiUpper(ch));
    if (ch >= 'A' && ch <= 'Z' && static_cast<int>(name.size()) < maxLetters) {
      ui.g.SetColor(textColour);
      OutCharAt(ui, cell, row, static_cast<char>(ch));
      name += static_cast<char>(ch);
    } else if (ch == kKeyBackspace && !name.empty()) {
      name.pop_back();
      ui.g.SetColor(backColour);
      OutCharAt(ui, cell - 1, row, static_cast<char>(219));  // the full block
    } else if (ch == kKeyEnter && !name.empty()) {
      if (hintShown) DrawNameHint(ui, false);
      return name;
    }
  }
}

void EnterName(WorkUi& ui, Dialog& d) {
  const auto& L = kLayout;
  d.name = ReadName(ui, L.nameTextColour, L.nameBackColour, L.nameStartCell, L.nameRow,
                    kPupilNameLength, PressHint::Shown);
}

// Clears the name field and reads the name again.
void EnterNameAgain(WorkUi& ui, Dialog& d) {
  const Place& f = kLayout.nameField;
  MouseShow(ui, false);
  ui.g.SetFillStyle(FillStyle::Solid, kLayout.nameBackColour);
  ui.g.Bar(f.x, f.y, f.x + f.w, f.y + f.h);
  EnterName(ui, d);
  MouseSetPos(ui, d.left + kLayout.pointerX, d.top + kLayout.pointerY);
  MouseShow(ui, true);
}

// One press of a mouse button; true when the pupil asked to close.
bool TakePress(WorkUi& ui, Dialog& d) {
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  for (int h = 1; h <= kHitCount; ++h) {
    if (!d.hit[static_cast<std::size_t>(h)].StrictlyContains(x, y)) continue;
    if (h == kHitName) {
      EnterNameAgain(ui, d);
    } else if (h == kHitOk) {
      return true;
    } else {
      // Boxes 2..4 are the series options 1..3, boxes 5..9 the level options 4..8.
      if (Choose(d, h - 1)) MarkOptionBoxes(ui, d);
    }
    return false;
  }
  return false;
}

// One key; true when the pupil asked to close. Keys without a character are ignored.
bool TakeKey(WorkUi& ui, Dialog& d) {
  int key = ReadKeyCode(ui);
  if (key >= kKeyExtended) return false;
  key = AsciiUpper(key);
  if (key == kKeyEnter || key == 'O') return true;
  if (key == 'N') {
    EnterNameAgain(ui, d);
    return false;
  }
  int option = 0;
  if (key >= '1' && key <= '0' + kLevelCount) option = kSeriesCount + (key - '0');
  for (int k = 1; k <= kSeriesCount; ++k)
    if (key == kSeriesLetters[static_cast<std::size_t>(k)]) option = k;
  if (option != 0 && Choose(d, option)) MarkOptionBoxes(ui, d);
  return false;
}

}  // namespace

std::string ReadPupilName(WorkUi& ui, int textColour, int backColour, int startCell, int row,
                          int maxLetters) {
  return ReadName(ui, textColour, backColour, startCell, row, maxLetters, PressHint::None);
}

StartAnswers StartDialog(WorkUi& ui, int width, int height, std::string_view title, int colour,
                         char series) {
  Graphics& g = ui.g;
  PainterSave painter(g);
  Dialog d;
  d.left = (kScreenWidth - width) / 2;
  d.top = (kScreenHeight - height) / 2;

  // The hit rectangles, also in the region table; the options.
  d.hit[kHitName] = Shifted(kLayout.nameHit, d.left, d.top, 0);
  for (int k = 0; k < kSeriesCount; ++k)
    d.hit[static_cast<std::size_t>(kHitFirstSeries + k)] =
        Shifted(kLayout.firstSeriesHit, d.left, d.top, k);
  for (int n = 0; n < kLevelCount; ++n)
    d.hit[static_cast<std::size_t>(kHitFirstLevel + n)] =
        Shifted(kLayout.firstLevelHit, d.left, d.top, n);
  d.hit[kHitOk] = Shifted(kLayout.okHit, d.left, d.top, 0);
  for (int h = 1; h <= kHitCount; ++h)
    ui.work.regions[static_cast<std::size_t>(h)] = d.hit[static_cast<std::size_t>(h)];
  Select(d, kFirstLevelOption);
  int fixed = 0;
  for (int k = 1; k <= kSeriesCount; ++k)
    if (series == kSeriesLetters[static_cast<std::size_t>(k)]) fixed = k;
  Select(d, fixed != 0 ? fixed : 1);
  for (int k = 1; k <= kSeriesCount; ++k)
    d.o[static_cast<std::size_t>(k)].disabled = fixed != 0 && k != fixed;

  // The box and its elements, drawn relative to its corner.
  MouseShow(ui, false);
  FlushKeyboard(ui);
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
  BoxGeometry box;
  box.left = box.savedLeft = d.left;
  box.top = d.top;
  box.width = width;
  box.height = height;
  box.savedRight = d.left + width;
  std::vector<uint8_t> saved = OpenBoxFrame(ui, box, title, colour);
  g.SetViewPort(d.left, d.top, d.left + width, d.top + height, Clip::On);
  DrawElements(ui, d);

  // Nothing else reacts until a name has been entered.
  EnterName(ui, d);
  FlushKeyboard(ui);
  MouseSetPos(ui, d.left + kLayout.pointerX, d.top + kLayout.pointerY);
  MouseShow(ui, true);
  for (bool done = false; !done || d.name.empty();) {
    if (MouseAnyDown(ui)) done = TakePress(ui, d);
    if (!done && KeyPressed(ui)) done = TakeKey(ui, d);
  }

  // "OK" is shown pressed until the buttons are released.
  const Place& ok = kLayout.ok;
  HoldButtonPressed(ui, ok.x, ok.y, ok.w, ok.h, "OK", PointerWhileHeld::Shown);
  CloseBox(ui, box, saved);
  MouseShow(ui, true);

  // The answers.
  StartAnswers answers;
  answers.pupilName = d.name;
  for (int k = 1; k <= kSeriesCount; ++k)
    if (d.o[static_cast<std::size_t>(k)].selected)
      answers.series = kSeriesLetters[static_cast<std::size_t>(k)];
  for (int n = 1; n <= kLevelCount; ++n)
    if (d.o[static_cast<std::size_t>(kSeriesCount + n)].selected) answers.currentLevel = n;
  return answers;
}

}  // namespace zr
