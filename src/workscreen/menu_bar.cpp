// The menu loop: titles, drop-downs and entries, and how the keys and a held mouse button move
// through them.
#include "workscreen/menu_bar.h"

#include "platform/ascii.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/paint.h"
#include "toolkit/painter_guard.h"
#include "toolkit/widgets.h"
#include "workscreen/regions.h"
#include "workscreen/tooltips.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

// Colours of a strip: background, text, shortcut letter.
struct StripColours {
  int back, fore, hot;
};
constexpr StripColours kNormalTitle{7, 8, 8};
constexpr StripColours kSelectedTitle{1, 0, 7};
constexpr StripColours kOtherTitle{7, 8, 0};
constexpr StripColours kHighlightedEntry{1, 0, 7};
constexpr StripColours kPlainEntry{7, 8, 0};

constexpr int kEntryStripHeight = 12;
constexpr int kSeparatorDrop = 5;  // the groove of a separator lies this far below its row

Menu& CurrentMenu(MenuLoop& loop) {
  return loop.table.menus[static_cast<std::size_t>(loop.menu)];
}
MenuItem& CurrentEntry(MenuLoop& loop) {
  return CurrentMenu(loop).entries[static_cast<std::size_t>(loop.entry)];
}

// Entry j of a menu, the pointer already hidden and the painter state kept by the caller.
void DrawEntry(WorkUi& ui, int menu, int j, const MenuItem& item) {
  const Rect r = MenuEntryRect(menu, j);
  const int w = r.x2 - r.x1;
  if (IsMenuSeparator(menu, j)) {
    DrawHGroove(ui, r.x1, r.y1 + kSeparatorDrop, w);
    return;
  }
  const StripColours c = item.highlighted ? kHighlightedEntry : kPlainEntry;
  const bool marked = !item.text.empty() && (item.text[0] == kCheckMark || item.text[0] == ' ');
  DrawTextStrip(ui, r.x1, r.y1, w, kEntryStripHeight, item.text, c.back, c.fore, c.hot,
                marked ? 3 : 1);
}

// Sets the current entry's flag and draws it.
void Highlight(WorkUi& ui, MenuLoop& loop, bool on) {
  CurrentEntry(loop).highlighted = on;
  DrawMenuEntry(ui, loop);
}

void MoveToEntry(WorkUi& ui, MenuLoop& loop, int j) {
  Highlight(ui, loop, false);
  loop.entry = j;
  Highlight(ui, loop, true);
}

// The next entry in `step` direction, wrapping, over separators.
int StepEntry(const MenuLoop& loop, int step) {
  const int count = MenuEntryCount(loop.menu);
  int j = loop.entry;
  for (int tries = 0; tries < count; ++tries) {
    j += step;
    if (j < 1) j = count;
    if (j > count) j = 1;
    if (!IsMenuSeparator(loop.menu, j)) break;
  }
  return j;
}

// Makes `menu` current on entry 1 with its title selected; its drop-down shows when `open`.
void SwitchMenu(WorkUi& ui, MenuLoop& loop, int menu, bool open) {
  CloseDropDown(ui, loop);
  loop.menu = menu;
  loop.entry = 1;
  DrawMenuTitles(ui, menu);
  if (open) OpenDropDown(ui, loop);
}

void Choose(MenuLoop& loop, WorkUi& ui, Command code) {
  if (code != Command::None) ui.work.pendingCommand = code;
  loop.done = true;
}

void KeyWithMenuClosed(WorkUi& ui, MenuLoop& loop, int key) {
  for (int m = 1; m <= kMenuCount; ++m)
    if (key == kMenuTitles[static_cast<std::size_t>(m)].text[0]) {
      SwitchMenu(ui, loop, m, true);
      return;
    }
  switch (key) {
    case kKeyLeft:
      SwitchMenu(ui, loop, loop.menu == 1 ? kMenuCount : loop.menu - 1, false);
      break;
    case kKeyRight:
      SwitchMenu(ui, loop, loop.menu == kMenuCount ? 1 : loop.menu + 1, false);
      break;
    case kKeyDown:
      OpenDropDown(ui, loop);
      Highlight(ui, loop, true);
      break;
    case kKeyEnter:
      MoveToEntry(ui, loop, 1);
      OpenDropDown(ui, loop);
      break;
    case kKeyEsc:
      loop.done = true;
      break;
    default:
      break;
  }
}

void KeyWithMenuOpen(WorkUi& ui, MenuLoop& loop, int key) {
  for (const MenuShortcut& s : kMenuShortcuts)
    if (key == s.letter && loop.menu == s.menu) {
      Choose(loop, ui, s.code);
      return;
    }
  switch (key) {
    case kKeyLeft:
      SwitchMenu(ui, loop, loop.menu == 1 ? kMenuCount : loop.menu - 1, true);
      break;
    case kKeyRight:
      SwitchMenu(ui, loop, loop.menu == kMenuCount ? 1 : loop.menu + 1, true);
      break;
    case kKeyUp:
      MoveToEntry(ui, loop, StepEntry(loop, -1));
      break;
    case kKeyDown:
      MoveToEntry(ui, loop, StepEntry(loop, +1));
      break;
    case kKeyEnter:
      Choose(loop, ui, MenuEntry(loop.menu, loop.entry).code);
      break;
    case kKeyEsc:
      CloseDropDown(ui, loop);
      loop.done = true;
      break;
    default:
      break;
  }
}

// While the button is held the highlight follows the pointer over titles and entries.
void FollowPress(WorkUi& ui, MenuLoop& loop) {
  while (MouseAnyDown(ui)) {
    const int h = MenuHitTest(ui, loop);
    if (h != loop.lastHit && h != loop.menu) {
      if (h > kMenuCount) {
        OpenDropDown(ui, loop);
        MoveToEntry(ui, loop, h - kMenuCount);
      } else if (h >= 1) {
        SwitchMenu(ui, loop, h, true);
      } else if (loop.open) {
        Highlight(ui, loop, false);
      }
    }
    loop.lastHit = h;
    loop.following = true;
  }
}

// The button went up: an entry chooses, a title keeps the loop on that menu, elsewhere ends it.
void EndPress(WorkUi& ui, MenuLoop& loop) {
  const int h = MenuHitTest(ui, loop);
  // Info opens on a release over a title; a release that ends the loop draws nothing first.
  if (loop.menu == 1 && h >= 1 && h <= kMenuCount) OpenDropDown(ui, loop);
  if (h > kMenuCount) Choose(loop, ui, MenuEntry(loop.menu, h - kMenuCount).code);
  // NOTE: only the Config menu lets the tooltips wait again after a release outside its entries.
  if (loop.menu == 2 && h <= kMenuCount && h != 2) {
    ui.work.pendingCommand = Command::None;
    ui.work.tooltipsHeld = false;
    loop.done = true;
  }
  if (h == 0) loop.done = true;
  if (!loop.done && h >= 1 && h <= kMenuCount) {
    if (h != loop.menu)
      SwitchMenu(ui, loop, h, loop.open);
    else
      MoveToEntry(ui, loop, 1);
  }
  loop.following = false;
  MouseShow(ui, true);
}

void WaitAltReleased(WorkUi& ui) {
  WaitUntil(ui.platform, [&] { return !AltDown(ui); });
}

}  // namespace

void DrawMenuTitles(WorkUi& ui, int selected) {
  MouseShow(ui, false);
  {
    PainterGuard guard(ui.g);
    for (int k = 1; k <= kMenuCount; ++k) {
      const MenuTitle& t = kMenuTitles[static_cast<std::size_t>(k)];
      const StripColours c = selected < 1 || selected > kMenuCount ? kNormalTitle
                             : k == selected                       ? kSelectedTitle
                                                                   : kOtherTitle;
      DrawTextStrip(ui, t.strip.x1, t.strip.y1, t.strip.x2 - t.strip.x1, t.strip.y2 - t.strip.y1,
                    t.text, c.back, c.fore, c.hot, 1);
    }
  }
  MouseShow(ui, true);
}

void OpenDropDown(WorkUi& ui, MenuLoop& loop) {
  if (loop.open || loop.menu < 1 || loop.menu > kMenuCount) return;
  Graphics& g = ui.g;
  const Rect& d = kMenuTitles[static_cast<std::size_t>(loop.menu)].dropDown;
  const int x = d.x1, y = d.y1, w = d.x2 - d.x1, h = d.y2 - d.y1;
  MouseShow(ui, false);
  {
    PainterGuard guard(g);
    // The dark line along the top lies one row above the face: it is saved with the rest.
    loop.savedX = x - 2;
    loop.savedY = y - 1;
    loop.saved = g.GetImage(x - 2, y - 1, x + w + 2, y + h + 2);
    ColourBar(g, 7, x, y, x + w, y + h);
    ColourLine(g, 8, x + w + 1, y, x + w + 1, y + h + 1);
    ColourLine(g, 8, x - 1, y + h + 1, x + w + 1, y + h + 1);
    ColourLine(g, 15, x + w + 2, y + 11, x + w + 2, y + h + 1);
    ColourLine(g, 15, x - 1, y + h + 2, x + w + 2, y + h + 2);
    ColourLine(g, 0, x - 1, y - 1, x + w + 1, y - 1);
    ColourLine(g, 0, x - 1, y - 1, x - 1, y + h);
    ColourLine(g, 7, x - 2, y + 11, x - 2, y + h + 2);
    const Menu& menu = CurrentMenu(loop);
    for (int j = 1; j <= MenuEntryCount(loop.menu); ++j)
      DrawEntry(ui, loop.menu, j, menu.entries[static_cast<std::size_t>(j)]);
  }
  loop.open = true;
  MouseShow(ui, true);
}

void CloseDropDown(WorkUi& ui, MenuLoop& loop) {
  if (loop.open) {
    MouseShow(ui, false);
    {
      PainterGuard guard(ui.g);
      ui.g.PutImage(loop.savedX, loop.savedY, loop.saved, WriteMode::Copy);
    }
    loop.saved = std::vector<uint8_t>();
    loop.open = false;
    MouseShow(ui, true);
  }
  CurrentEntry(loop).highlighted = false;
  loop.entry = 1;
  CurrentEntry(loop).highlighted = true;
}

void DrawMenuEntry(WorkUi& ui, const MenuLoop& loop) {
  if (!loop.open) return;
  MouseShow(ui, false);
  {
    PainterGuard guard(ui.g);
    DrawEntry(ui, loop.menu, loop.entry,
              loop.table.menus[static_cast<std::size_t>(loop.menu)]
                  .entries[static_cast<std::size_t>(loop.entry)]);
  }
  MouseShow(ui, true);
}

int MenuHitTest(WorkUi& ui, const MenuLoop& loop) {
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  return MenuHitAt(loop.menu, x, y);
}

void RunMenuBar(WorkUi& ui, const TrackerContext& context) {
  // Arrow, the tracker to set its shape again afterwards, nothing chosen yet, no tooltips.
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
  ForceRegionRefresh(ui);
  ui.work.pendingCommand = Command::None;
  ui.work.tooltipsHeld = true;
  ToggleTooltipSuspension(ui, context);

  // The menu under a pressed pointer, else Info; texts for the settings of now.
  MenuLoop loop;
  const bool pressed = MouseAnyDown(ui);
  if (pressed) {
    int x = 0, y = 0;
    MouseGetPos(ui, x, y);
    loop.menu = MenuTitleAt(x, y);
    if (loop.menu < 1) loop.menu = 1;
  }
  loop.table = BuildMenuTable(ui.work.tooltips.saved, context.formNamesOn);
  DrawMenuTitles(ui, loop.menu);
  if (pressed) OpenDropDown(ui, loop);
  MouseShow(ui, true);
  WaitAltReleased(ui);

  // Alt again ends the loop; a held button is followed to its release; keys act.
  int lastKey = 0;
  while (!loop.done && lastKey != kKeyEsc) {
    if (AltDown(ui)) {
      loop.done = true;
      break;
    }
    FollowPress(ui, loop);
    if (loop.following) EndPress(ui, loop);
    if (loop.done) break;
    if (KeyPressed(ui)) {
      lastKey = AsciiUpper(ReadKeyCode(ui));
      if (loop.open)
        KeyWithMenuOpen(ui, loop, lastKey);
      else
        KeyWithMenuClosed(ui, loop, lastKey);
      ForceRegionRefresh(ui);
    }
  }

  // Everything put back.
  MouseShow(ui, false);
  CloseDropDown(ui, loop);
  DrawMenuTitles(ui, 0);
  WaitAltReleased(ui);
  MouseShow(ui, true);
  ForceRegionRefresh(ui);
  ToggleTooltipSuspension(ui, context);
}

}  // namespace zr
