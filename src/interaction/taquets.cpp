// Taquets and positioning crosses: their geometry and correspondence, the keyboard taquet mode,
// the taquet drag and the cross grab.
#include "interaction/taquets.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>

#include "interaction/display_modes.h"
#include "platform/graphics.h"
#include "render/views.h"
#include "toolkit/key_codes.h"
#include "toolkit/pointer_hidden.h"
#include "workscreen/regions.h"
#include "workscreen/screen_layout.h"
#include "workscreen/sprites.h"

namespace zr {

namespace {

// The origins of the views shown in quadrants 5..8, where view coordinates are (0, 0).
struct Origin {
  int x, y;
};
constexpr std::array<Origin, 4> kQuadrantOrigins = {{{kOriginLeftX, kOriginTopY},
                                                     {kOriginRightX, kOriginTopY},
                                                     {kOriginLeftX, kOriginBottomY},
                                                     {kOriginRightX, kOriginBottomY}}};

// Where the pointer may go once a grabbed cross is let go.
constexpr Rect kPointerLimits{0, 0, 631, 463};

// The rate of CTRL moves and its beeps: 400 + 50 × rate Hz, shorter before the first move.
constexpr int kRateLowest = 1, kRateHighest = 10;
constexpr int kRateBaseHertz = 400, kRateStepHertz = 50;
constexpr int kRateBeepFirstMs = 80;  // as the first key of the mode
constexpr int kRateBeepUpMs = 200;    // CTRL + keypad + while moving
constexpr int kRateBeepDownMs = 100;  // CTRL + keypad - while moving

// The dedicated arrows: which axis they move and which way, and whether CTRL is held.
struct MoveKey {
  int code;
  bool vertical;  // Up and Down move the second taquet of the group
  int direction;  // -1 towards the top or left, +1 towards the bottom or right
  bool ctrl;      // the step is accelRate instead of 1
};
constexpr std::array<MoveKey, 8> kMoveKeys = {{
    {kKeyGreyLeft, false, -1, false},
    {kKeyGreyRight, false, +1, false},
    {kKeyGreyUp, true, -1, false},
    {kKeyGreyDown, true, +1, false},
    {kKeyGreyCtrlLeft, false, -1, true},
    {kKeyGreyCtrlRight, false, +1, true},
    {kKeyGreyCtrlUp, true, -1, true},
    {kKeyGreyCtrlDown, true, +1, true},
}};

const MoveKey* FindMoveKey(int code) {
  for (const MoveKey& k : kMoveKeys)
    if (k.code == code) return &k;
  return nullptr;
}

bool KnownArrangement(int arrangement) {
  return arrangement >= 1 && arrangement <= 4;
}

int Arrangement(const Planovia& p) {
  return p.exercise.arrangement;
}

CrossSet& Crosses(Planovia& p) {
  return p.ui.work.sprites.crosses;
}

void Unlight(Planovia& p) {
  for (int k = 1; k <= 4; ++k) p.interaction.taquetLit[static_cast<std::size_t>(k)] = 7;
}

void UpdateTaquetRegions(Planovia& p) {
  SetTaquetRegions(p.ui.work.regions, Crosses(p));
}

// The guide lines shown while a taquet moves: the front cross's column and row, the front
// taquets' lines one at a time for a mouse drag, or the other views' L through the mitre line.
enum class Guide : uint8_t { FrontBoth, FrontColumn, FrontRow, Others };

Guide GuideOfTaquet(int taquet) {
  if (taquet == 1) return Guide::FrontColumn;
  if (taquet == 2) return Guide::FrontRow;
  return Guide::Others;
}

void DrawGuide(Planovia& p, Guide guide) {
  const CrossSet& c = Crosses(p);
  switch (guide) {
    case Guide::FrontBoth:
      DrawFrontLines(p.ui, c.frontX, c.frontY);
      break;
    case Guide::FrontColumn:
      DrawFrontColumnLine(p.ui, c.frontX);
      break;
    case Guide::FrontRow:
      DrawFrontRowLine(p.ui, c.frontY);
      break;
    case Guide::Others:
      DrawOtherLines(p.ui, c.profileX, Arrangement(p));
      break;
  }
}

void EraseGuide(Planovia& p, Guide guide) {
  const CrossSet& c = Crosses(p);
  switch (guide) {
    case Guide::FrontBoth:
      EraseFrontColumnLine(p.ui, c.frontX);
      EraseFrontRowLine(p.ui, c.frontY);
      break;
    case Guide::FrontColumn:
      EraseFrontColumnLine(p.ui, c.frontX);
      break;
    case Guide::FrontRow:
      EraseFrontRowLine(p.ui, c.frontY);
      break;
    case Guide::Others:
      EraseOtherLines(p.ui, c.profileX, Arrangement(p));
      break;
  }
}

// One step of a taquet with its guide: everything over the old place comes off in the reverse
// order of its drawing, then goes on again at the new place.
void MoveTaquetWithGuide(Planovia& p, Guide guide, int taquet, int position) {
  CrossSet& c = Crosses(p);
  CrossSet moved = c;
  SetTaquetPosition(moved, taquet, position, Arrangement(p));
  if (TaquetPosition(moved, taquet) == TaquetPosition(c, taquet)) return;  // held at a limit
  PointerHidden hidden(p.ui);
  PainterSave keep(p.ui.g);
  EraseCrosses(p.ui, c);
  EraseGuide(p, guide);
  RemoveTaquets(p);
  c = moved;
  DrawLitTaquets(p);
  DrawGuide(p, guide);
  DrawCrosses(p.ui, c);
}

void RateBeep(Planovia& p, int ms) {
  p.platform.Sound(kRateBaseHertz + kRateStepHertz * p.moves.accelRate);
  p.platform.Delay(ms);
  p.platform.NoSound();
}

void ChangeRate(Planovia& p, int by) {
  p.moves.accelRate =
      static_cast<uint8_t>(std::clamp(p.moves.accelRate + by, kRateLowest, kRateHighest));
}

// The moves of a group once its first move key came; returns on the first key that neither moves
// nor changes the rate.
void MoveLoop(Planovia& p, TaquetGroup group, int key) {
  if (p.interaction.fairCopyOn) {
    Unlight(p);
    LeaveFairCopy(p, StartedFrom::Keyboard);
    return;
  }
  const Guide guide = group == TaquetGroup::Front ? Guide::FrontBoth : Guide::Others;
  const int across = group == TaquetGroup::Front ? 1 : 3;  // taquet moved by Left and Right
  const int down = across + 1;                             // taquet moved by Up and Down
  {
    PointerHidden hidden(p.ui);
    PainterSave keep(p.ui.g);
    EraseCrossesAndLines(p);
    DrawGuide(p, guide);
    DrawCrosses(p.ui, Crosses(p));
  }
  for (;;) {
    if (const MoveKey* move = FindMoveKey(key)) {
      const int taquet = move->vertical ? down : across;
      const int step = move->ctrl ? p.moves.accelRate : 1;
      MoveTaquetWithGuide(p, guide, taquet,
                          TaquetPosition(Crosses(p), taquet) + move->direction * step);
    } else if (key == kKeyKeypadCtrlPlus) {
      ChangeRate(p, +1);
      RateBeep(p, kRateBeepUpMs);
    } else if (key == kKeyKeypadCtrlMinus) {
      ChangeRate(p, -1);
      RateBeep(p, kRateBeepDownMs);
    } else {
      break;
    }
    // Auto-repeat must never pile up moves: what came meanwhile is dropped.
    FlushBiosKeyboard(p.ui);
    key = ReadKeyEnhanced(p.ui);
  }
  Unlight(p);
  PointerHidden hidden(p.ui);
  PainterSave keep(p.ui.g);
  EraseCrosses(p.ui, Crosses(p));
  EraseGuide(p, guide);
  RemoveTaquets(p);
  DrawLitTaquets(p);
  DrawLinesAndCrosses(p);
  UpdateTaquetRegions(p);
}

const CursorShape& ShapeOfMode(Planovia& p) {
  const CursorShapes& s = p.ui.toolkit.shapes;
  switch (p.moves.crossMoveMode) {
    case kCrossMoveVertical:
      return s.moveVertical;
    case kCrossMoveHorizontal:
      return s.moveHorizontal;
    default:
      return s.moveFree;
  }
}

// Confines the pointer to the quadrant of the grabbed cross, pins it for the one-axis modes on the
// cross's column or row, and shows the mode's shape.
void ApplyCrossMoveMode(Planovia& p, const Rect& quadrant, int crossX, int crossY) {
  WorkUi& ui = p.ui;
  MouseSetLimits(ui, quadrant.x1, quadrant.y1, quadrant.x2, quadrant.y2);
  if (p.moves.crossMoveMode == kCrossMoveVertical) MousePinX(ui, crossX);
  if (p.moves.crossMoveMode == kCrossMoveHorizontal) MousePinY(ui, crossY);
  MouseSetShape(ui, ShapeOfMode(p), CursorMode::Normal);
}

uint8_t ModeAfterKey(uint8_t mode, int key) {
  switch (key) {
    case kKeyLeft:
    case kKeyRight:
    case 'H':
    case 'h':
      return kCrossMoveHorizontal;
    case kKeyUp:
    case kKeyDown:
    case 'V':
    case 'v':
      return kCrossMoveVertical;
    case kKeyTab:
      return mode >= kCrossMoveHorizontal ? uint8_t{kCrossMoveFree}
                                          : static_cast<uint8_t>(mode + 1);
    default:
      return kCrossMoveFree;
  }
}

}  // namespace

int QuadrantOfView(int arrangement, int view) {
  assert(KnownArrangement(arrangement) && view >= 1 && view <= 3);
  if (!KnownArrangement(arrangement)) arrangement = 1;
  return kRegionQuadrant1 - 1 + ViewPosition(arrangement, std::clamp(view, 1, 3));
}

ViewPoint ToViewCoordinates(int quadrant, int x, int y) {
  const int q = std::clamp(quadrant, kRegionQuadrant1, kRegionQuadrant1 + 3) - kRegionQuadrant1;
  const Origin& o = kQuadrantOrigins[static_cast<std::size_t>(q)];
  return ViewPoint{x - o.x, o.y - y};
}

ScreenPoint CrossOnScreen(const CrossSet& c, int view) {
  if (view == kFrontView) return {c.frontX, c.frontY};
  if (view == kProfileView) return {c.profileX, c.profileY};
  return {c.planX, c.planY};
}

ViewPoint CrossInView(const CrossSet& c, int view, int arrangement) {
  const ScreenPoint at = CrossOnScreen(c, view);
  return ToViewCoordinates(QuadrantOfView(arrangement, view), at.x, at.y);
}

int ProfileXOf(int planY, int arrangement) {
  assert(KnownArrangement(arrangement) && "arrangements are 1..4");
  return arrangement == 2 || arrangement == 3 ? 479 - planY : planY - 53;
}

void TaquetRange(int taquet, int arrangement, int& low, int& high) {
  // Taquets 1 and 2 carry the front cross, 3 the profile cross's x and 4 the plan cross's y.
  const int view = taquet <= 2 ? kFrontView : taquet == 3 ? kProfileView : kPlanView;
  const Rect q = QuadrantRect(QuadrantOfView(arrangement, view));
  const bool horizontal = taquet == 1 || taquet == 3;
  low = horizontal ? q.x1 : q.y1;
  high = horizontal ? q.x2 : q.y2;
}

int TaquetPosition(const CrossSet& c, int taquet) {
  switch (taquet) {
    case 1:
      return c.frontX;
    case 2:
      return c.frontY;
    case 3:
      return c.profileX;
    default:
      return c.planY;
  }
}

void SetTaquetPosition(CrossSet& c, int taquet, int position, int arrangement) {
  if (!KnownArrangement(arrangement)) return;
  int low = 0, high = 0;
  TaquetRange(taquet, arrangement, low, high);
  const auto v = static_cast<int16_t>(std::clamp(position, low, high));
  switch (taquet) {
    case 1:
      c.frontX = c.planX = v;
      break;
    case 2:
      c.frontY = c.profileY = v;
      break;
    case 3:
      c.profileX = v;
      c.planY = static_cast<int16_t>(PlanYOf(v, arrangement));
      break;
    default:
      c.planY = v;
      c.profileX = static_cast<int16_t>(ProfileXOf(v, arrangement));
      break;
  }
}

void PlaceCross(CrossSet& c, int view, int x, int y, int arrangement) {
  if (!KnownArrangement(arrangement)) return;
  // Through the taquets, so that the clamps and the invariants are those of every other move.
  if (view == kFrontView) {
    SetTaquetPosition(c, 1, x, arrangement);
    SetTaquetPosition(c, 2, y, arrangement);
  } else if (view == kProfileView) {
    SetTaquetPosition(c, 3, x, arrangement);
    SetTaquetPosition(c, 2, y, arrangement);
  } else {
    SetTaquetPosition(c, 1, x, arrangement);
    SetTaquetPosition(c, 4, y, arrangement);
  }
}

int CrossNear(const CrossSet& c, int x, int y) {
  for (int view = kFrontView; view <= kPlanView; ++view) {
    const ScreenPoint at = CrossOnScreen(c, view);
    if (std::abs(x - at.x) <= kGrabReach && std::abs(y - at.y) <= kGrabReach) return view;
  }
  return 0;
}

void RemoveTaquets(Planovia& p) {
  const CrossSet& c = Crosses(p);
  PainterSave keep(p.ui.g);
  EraseTaquets(p.ui, c.frontX, c.frontY, c.profileX, c.planY);
}

void DrawLitTaquets(Planovia& p) {
  const CrossSet& c = Crosses(p);
  PainterSave keep(p.ui.g);
  DrawTaquets(p.ui, c.frontX, c.frontY, c.profileX, c.planY, p.interaction.taquetLit);
}

void EraseCrossesAndLines(Planovia& p) {
  const CrossSet& c = Crosses(p);
  PainterSave keep(p.ui.g);
  EraseCrosses(p.ui, c);
  if (p.session.linesOn)
    EraseAllLines(p.ui, c.frontX, c.frontY, c.profileX, Arrangement(p), WithMitre::Yes);
}

void DrawLinesAndCrosses(Planovia& p) {
  const CrossSet& c = Crosses(p);
  PainterSave keep(p.ui.g);
  if (p.session.linesOn) DrawAllLines(p.ui, c.frontX, c.frontY, c.profileX, Arrangement(p));
  DrawCrosses(p.ui, c);
}

void RedrawTaquets(Planovia& p) {
  // NOTE: "Mise au net" shows neither taquets nor crosses nor lines; drawing them now would put
  // them under later redraws, which take them for absent.
  if (p.interaction.fairCopyOn) return;
  PointerHidden hidden(p.ui);
  EraseCrossesAndLines(p);
  RemoveTaquets(p);
  DrawLitTaquets(p);
  DrawLinesAndCrosses(p);
}

void KeyboardTaquetMode(Planovia& p, TaquetGroup group) {
  for (;;) {
    MouseShow(p.ui, true);
    const int key = ReadKeyEnhanced(p.ui);
    if (key == '+' || key == kKeyKeypadCtrlPlus || key == '-' || key == kKeyKeypadCtrlMinus) {
      ChangeRate(p, key == '+' || key == kKeyKeypadCtrlPlus ? +1 : -1);
      RateBeep(p, kRateBeepFirstMs);
      continue;
    }
    if (FindMoveKey(key)) {
      MoveLoop(p, group, key);
      return;
    }
    Unlight(p);
    RedrawTaquets(p);
    FlushBiosKeyboard(p.ui);
    return;
  }
}

void DragTaquet(Planovia& p, int taquet) {
  if (taquet < 1 || taquet > 4) return;
  if (p.interaction.fairCopyOn) {
    LeaveFairCopy(p, StartedFrom::Mouse);
    return;
  }
  const Guide guide = GuideOfTaquet(taquet);
  {
    PointerHidden hidden(p.ui);
    PainterSave keep(p.ui.g);
    EraseCrossesAndLines(p);
    DrawGuide(p, guide);
    DrawCrosses(p.ui, Crosses(p));
  }
  MouseShow(p.ui, true);
  const bool horizontal = taquet == 1 || taquet == 3;
  while (MouseLeftDown(p.ui)) {
    int x = 0, y = 0;
    MouseGetPos(p.ui, x, y);
    int low = 0, high = 0;
    TaquetRange(taquet, Arrangement(p), low, high);
    const int wanted = std::clamp(horizontal ? x : y, low, high);
    if (wanted != TaquetPosition(Crosses(p), taquet)) MoveTaquetWithGuide(p, guide, taquet, wanted);
  }
  PointerHidden hidden(p.ui);
  PainterSave keep(p.ui.g);
  EraseCrosses(p.ui, Crosses(p));
  EraseGuide(p, guide);
  DrawLinesAndCrosses(p);
  UpdateTaquetRegions(p);
}

void GrabCross(Planovia& p) {
  if (p.interaction.fairCopyOn) return;
  WorkUi& ui = p.ui;
  CrossSet& c = Crosses(p);
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  const int view = CrossNear(c, x, y);
  if (view == 0) return;
  const Rect quadrant = QuadrantRect(QuadrantOfView(Arrangement(p), view));
  {
    PointerHidden hidden(ui);
    EraseCrossesAndLines(p);
  }
  const ScreenPoint grabbed = CrossOnScreen(c, view);
  int lastX = grabbed.x, lastY = grabbed.y;
  MouseSetPos(ui, lastX, lastY);
  ApplyCrossMoveMode(p, quadrant, lastX, lastY);
  MouseShow(ui, true);
  bool shown = false;  // lines and crosses are on the screen again
  while (MouseLeftDown(ui)) {
    if (KeyPressed(ui)) {
      p.moves.crossMoveMode = ModeAfterKey(p.moves.crossMoveMode, ReadKeyCode(ui));
      ApplyCrossMoveMode(p, quadrant, lastX, lastY);
    }
    MouseGetPos(ui, x, y);
    if (x == lastX && y == lastY) continue;
    lastX = x;
    lastY = y;
    PointerHidden hidden(ui);
    PainterSave keep(ui.g);
    if (shown) EraseCrossesAndLines(p);
    RemoveTaquets(p);
    PlaceCross(c, view, x, y, Arrangement(p));
    DrawLitTaquets(p);
    DrawLinesAndCrosses(p);
    shown = true;
  }
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
  MouseSetLimits(ui, kPointerLimits.x1, kPointerLimits.y1, kPointerLimits.x2, kPointerLimits.y2);
  PointerHidden hidden(ui);
  if (shown) EraseCrossesAndLines(p);
  DrawLinesAndCrosses(p);
  UpdateTaquetRegions(p);
}

}  // namespace zr
