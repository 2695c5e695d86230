// The tooltip texts by region and arrangement, the label and its wait, the rest timer and the
// suspension.
#include "workscreen/tooltips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/cp850.h"
#include "scoring/level_rules.h"
#include "toolkit/input.h"
#include "toolkit/paint.h"
#include "toolkit/painter_guard.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

constexpr auto kControl = Cp("contrôle exactitude");
constexpr auto kPick = Cp("choix d'entité");
constexpr auto kOthers = Cp("autres entités");

// Regions 1..38; [0] unused. Quadrants (5..8) and the preparation box (9) depend on the screen.
constexpr std::array<std::string_view, kRegionFormName + 1> kRegionTexts = {
    "",
    "taquet vue de face",
    "taquet vue de face",
    "taquet autres vues",
    "taquet autres vues",
    "",
    "",
    "",
    "",
    "",
    "annuler dernier",
    "annuler choix",
    "perspective",
    kControl.view(),
    "mise au net / planovia",
    "lignes de projections",
    " pause ",
    "annuler tout",
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kPick.view(),
    kOthers.view(),
    "",
    "menu informations",
    "menu configuration",
    "menu guide",
    "nom forme",
};

// The view each quadrant shows, by arrangement 1..4 and quadrant 1..4 (regions 5..8).
constexpr std::array<std::array<std::string_view, 5>, 5> kQuadrantTexts = {{
    {},
    {"", "vue de Face", "vue de Gauche", "vue de Dessus", ""},
    {"", "vue de Droite", "vue de Face", "", "vue de Dessus"},
    {"", "vue de Dessous", "", "vue de Face", "vue de Gauche"},
    {"", "", "vue de Dessous", "vue de Droite", "vue de Face"},
}};

constexpr int kLabelMargin = 10;    // the label stays this far from the left and top edges
constexpr int kLabelRight = 630;    // and ends at most here
constexpr int kLabelFloor = 469;    // a label whose 12 rows would pass this row
constexpr int kLabelLowest = 457;   // goes up to this top
constexpr double kCharWidth = 6.2;  // mean width of a character of the small font at size 4
constexpr int kLabelHeight = 11;

// A reason for a tooltip not to wait, other than the mouse moving. A quit request (the close
// button, a signal) is left set: the caller answers it once the label is gone.
bool TooltipEnds(WorkUi& ui) {
  return MouseAnyDown(ui) || KeyPressed(ui) || AltDown(ui) ||
         ui.work.pendingCommand != Command::None || ui.work.tooltipsHeld ||
         ui.platform.quitRequested;
}

// The timer needs the clock again only when the rest can end, so an idle window may sleep until
// then; a stamp that the minute cannot reach (see the NOTE below) ends no rest.
void WantClockWhenRestEnds(WorkUi& ui, const TooltipState& t, int now) {
  const int due = t.restStamp + kTooltipRestHundredths + 1;
  ui.platform.ClockWantedIn(due > 5999 ? Backend::kNoClockWanted : std::max(1, due - now));
}

int NowInMinute(WorkUi& ui) {
  const TimeOfDay t = ui.platform.GetTime();
  return t.second * 100 + t.hundredths;
}

}  // namespace

std::string_view TooltipText(int region, int arrangement, int level) {
  if (region >= kRegionQuadrant1 && region < kRegionQuadrant1 + 4) {
    if (arrangement < 1 || arrangement > 4) return "";
    return kQuadrantTexts[static_cast<std::size_t>(arrangement)]
                         [static_cast<std::size_t>(region - kRegionQuadrant1 + 1)];
  }
  if (region == kRegionPreparation)
    return RulesOfLevel(level).cardsTurn ? "souris G:placer D:rotation" : " placer ";
  if (region < 1 || region > kRegionFormName) return "";
  return kRegionTexts[static_cast<std::size_t>(region)];
}

int TooltipRegionAt(const RegionTable& table, int x, int y) {
  for (int a = 1; a <= kRegionFormName; ++a) {
    const Rect& r = table[static_cast<std::size_t>(a)];
    if (r != Rect{} && r.Contains(x, y)) return a;
  }
  return 0;
}

int TooltipRegion(WorkUi& ui) {
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  return TooltipRegionAt(ui.work.regions, x, y);
}

Rect TooltipLabel(int x, int y, std::string_view text) {
  const int width = static_cast<int>(std::lround(kCharWidth * static_cast<double>(text.size())));
  int left = x - 20, top = y + 14;
  if (left < kLabelMargin) left = kLabelMargin;
  if (left + width > kLabelRight) left = kLabelRight - width;
  if (top < kLabelMargin) top = kLabelMargin;
  if (top + 12 > kLabelFloor) top = kLabelLowest;
  return Rect{static_cast<int16_t>(left), static_cast<int16_t>(top),
              static_cast<int16_t>(left + width), static_cast<int16_t>(top + kLabelHeight)};
}

void ShowTooltip(WorkUi& ui, const TrackerContext& context) {
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  const std::string_view text =
      TooltipText(TooltipRegionAt(ui.work.regions, x, y), context.arrangement, context.level);
  if (text.empty()) return;
  // A label that would go again at once is not drawn: it would only flicker.
  if (TooltipEnds(ui)) return;

  Graphics& g = ui.g;
  const Rect label = TooltipLabel(x, y, text);
  const int left = label.x1, top = label.y1, right = label.x2, bottom = label.y2;
  MouseShow(ui, false);
  std::vector<uint8_t> saved;
  {
    PainterGuard guard(g);
    saved = g.GetImage(left, top, right, bottom);
    ColourBar(g, kTooltipColour, left + 1, top + 1, right, top + 10);
    g.SetColor(8);
    g.Rectangle(left, top, right, bottom);
    g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
    g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
    g.OutTextXY(left + (right - left) / 2, top + 4, text);
  }
  MouseShow(ui, true);

  int dx = 0, dy = 0;
  MouseMotion(ui, dx, dy);  // clears what came before the label
  for (;;) {
    MouseMotion(ui, dx, dy);
    if (dx != 0 || dy != 0 || TooltipEnds(ui)) break;
  }

  MouseShow(ui, false);
  {
    PainterGuard guard(g);
    g.PutImage(left, top, saved, WriteMode::Copy);
  }
  MouseShow(ui, true);
}

void TooltipTimer(WorkUi& ui, const TrackerContext& context) {
  TooltipState& t = ui.work.tooltips;
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  const int now = NowInMinute(ui);
  if (x == t.restX && y == t.restY) {
    // NOTE: the stamp lives within one minute; while stamp + 50 passes 5999, or once the minute
    // wrapped, a resting pointer gets no tooltip until it moves again.
    if (now > t.restStamp + kTooltipRestHundredths) {
      t.restStamp = static_cast<int16_t>(t.restStamp + kTooltipAgainHundredths);
      ShowTooltip(ui, context);
    }
    WantClockWhenRestEnds(ui, t, now);
    return;
  }
  t.restStamp = static_cast<int16_t>(now);
  t.restX = static_cast<int16_t>(x);
  t.restY = static_cast<int16_t>(y);
  WantClockWhenRestEnds(ui, t, now);
}

void ToggleTooltipSuspension(WorkUi& ui, const TrackerContext& context) {
  TooltipState& t = ui.work.tooltips;
  if (t.on) {
    t.saved = true;
    t.on = false;
  } else if (t.saved) {
    t.saved = false;
    t.on = true;
  } else {
    return;
  }
  ShowTooltip(ui, context);
}

}  // namespace zr
