// Selecting, turning and placing entity cards.
#include "interaction/placing.h"

#include <algorithm>

#include "exercise/pupil_work.h"
#include "interaction/display_modes.h"
#include "interaction/precision.h"
#include "interaction/taquets.h"
#include "interaction/work_steps.h"
#include "platform/ascii.h"
#include "platform/cp850.h"
#include "render/grid.h"
#include "render/preparation_box.h"
#include "render/views.h"
#include "scoring/level_rules.h"
#include "toolkit/key_codes.h"
#include "toolkit/pointer_hidden.h"
#include "workscreen/regions.h"
#include "workscreen/sprites.h"

namespace zr {

namespace {

// The target-view digits of the C key: for each arrangement, the digit of views 1..3 and where
// each is written (centred).
struct TargetDigit {
  char digit;
  int16_t x, y;
};
constexpr TargetDigit kTargetDigits[4][3] = {
    {{'5', 200, 248}, {'6', 226, 248}, {'2', 200, 274}},
    {{'5', 226, 248}, {'4', 200, 248}, {'2', 226, 274}},
    {{'5', 200, 274}, {'6', 226, 274}, {'8', 200, 248}},
    {{'5', 226, 274}, {'4', 200, 274}, {'8', 226, 248}},
};
constexpr int kDigitColour = 1;
constexpr int kKeyFitMargin = 4;      // the C key's card may pass its quadrant by this much
constexpr int kDragFitMargin = 8;     // a dragged card may pass its quadrant by this much
constexpr int kSpecialFitMargin = 4;  // a card placed freely may pass its region by this much
// The carried picture holds the whole red cross of the card, so that picking it up removes the
// cross from the preparation box to its last pixel.
constexpr int kPickUpReach = kPrepCrossHalf;
// Where the pointer may go while a card is carried: the picture stays on the screen.
constexpr int kCarryLeft = 8, kCarryTop = 56, kCarryRight = 631, kCarryBottom = 471;
constexpr Rect kPointerLimits{0, 0, 631, 463};

// The card's extents around its reference point in the preparation box.
struct Extents {
  int left, up, right, down;
};
Extents CardExtents(const RenderState& rs) {
  return {rs.prepPoint.x - rs.prepRect.x1, rs.prepPoint.y - rs.prepRect.y1,
          rs.prepRect.x2 - rs.prepPoint.x, rs.prepRect.y2 - rs.prepPoint.y};
}

// Whether the card placed with its reference point at (x, y) lies in the quadrant widened by
// `margin` on every side.
bool CardFits(const RenderState& rs, int x, int y, int q, int margin) {
  const Extents e = CardExtents(rs);
  const Rect& r = QuadrantRect(q);
  return x - e.left >= r.x1 - margin && y - e.up >= r.y1 - margin && x + e.right <= r.x2 + margin &&
         y + e.down <= r.y2 + margin;
}

// Whether the last paste of the card went into a view that already held its group.
PasteKind LastPasteKind(const Planovia& p, int group) {
  const int row = FirstRowOfGroup(p.exercise.proposedEntities, group + 100);
  return row != 0 && p.exercise.proposedEntities.row(row).duplicatePaste ? PasteKind::Duplicate
                                                                         : PasteKind::First;
}

void RedrawCardCell(Planovia& p) {
  DrawGridCell(p.ui, p.render, p.exercise, SettingsOf(p), p.render.gridPage, p.render.gridCursor,
               CellFill::Whole);
}

void DrawTargetDigits(Planovia& p, int colour) {
  Graphics& g = p.ui.g;
  const TextSettings text = g.GetTextSettings();
  const int saved = g.GetColor();
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.SetColor(colour);
  for (const TargetDigit& d : kTargetDigits[p.exercise.arrangement - 1])
    g.OutTextXY(d.x, d.y, std::string(1, d.digit));
  g.SetColor(saved);
  g.SetTextSettings(text);
}

// The card's picture carried by the pointer, drawn in XOR so that drawing it twice removes it.
struct CarriedPicture {
  std::vector<uint8_t> image;  // the screen under prepRect when the card was picked up
  int startX = 0, startY = 0;  // where it was taken
  int x = 0, y = 0;            // where it is now
};

void XorPicture(WorkUi& ui, const CarriedPicture& pic) {
  ui.g.PutImage(pic.x, pic.y, pic.image, WriteMode::Xor);
}

// Picks the card up: the pointer on its reference point, the picture saved.
bool PickUp(Planovia& p, CarriedPicture& pic) {
  if (p.interaction.fairCopyOn) {
    LeaveFairCopy(p, StartedFrom::Mouse);
    WaitRelease(p.ui, StartedFrom::Mouse);
    return false;
  }
  MouseSetShape(p.ui, p.ui.toolkit.shapes.handUp, CursorMode::Normal);
  p.interaction.dragging = true;
  RenderState& rs = p.render;
  Rect& r = rs.prepRect;
  r.x1 = static_cast<int16_t>(std::min<int>(r.x1, rs.prepPoint.x - kPickUpReach));
  r.y1 = static_cast<int16_t>(std::min<int>(r.y1, rs.prepPoint.y - kPickUpReach));
  r.x2 = static_cast<int16_t>(std::max<int>(r.x2, rs.prepPoint.x + kPickUpReach));
  r.y2 = static_cast<int16_t>(std::max<int>(r.y2, rs.prepPoint.y + kPickUpReach));
  MouseShow(p.ui, false);
  pic.image = p.ui.g.GetImage(r.x1, r.y1, r.x2, r.y2);
  pic.startX = pic.x = r.x1;
  pic.startY = pic.y = r.y1;
  MouseSetPos(p.ui, rs.prepPoint.x, rs.prepPoint.y);
  return true;
}

void ConfineForCarry(Planovia& p) {
  const Extents e = CardExtents(p.render);
  MouseSetLimits(p.ui, e.left + kCarryLeft, e.up + kCarryTop, kCarryRight - e.right,
                 kCarryBottom - e.down);
}

void ReleaseConfinement(Planovia& p) {
  MouseSetLimits(p.ui, kPointerLimits.x1, kPointerLimits.y1, kPointerLimits.x2, kPointerLimits.y2);
}

// Moves the picture with the pointer when it moved.
void FollowPointer(Planovia& p, CarriedPicture& pic) {
  int x = 0, y = 0;
  MouseGetPos(p.ui, x, y);
  RenderState& rs = p.render;
  if (x == rs.prepPoint.x && y == rs.prepPoint.y) return;
  MouseShow(p.ui, false);
  XorPicture(p.ui, pic);
  pic.x += x - rs.prepPoint.x;
  pic.y += y - rs.prepPoint.y;
  const int16_t dx = static_cast<int16_t>(x - rs.prepPoint.x);
  const int16_t dy = static_cast<int16_t>(y - rs.prepPoint.y);
  rs.prepRect.x1 = static_cast<int16_t>(rs.prepRect.x1 + dx);
  rs.prepRect.x2 = static_cast<int16_t>(rs.prepRect.x2 + dx);
  rs.prepRect.y1 = static_cast<int16_t>(rs.prepRect.y1 + dy);
  rs.prepRect.y2 = static_cast<int16_t>(rs.prepRect.y2 + dy);
  rs.prepPoint = ScreenPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  XorPicture(p.ui, pic);
  MouseShow(p.ui, true);
}

// The card goes back to the preparation box; nothing is pasted.
void CancelCarry(Planovia& p, const CarriedPicture& pic) {
  RenderState& rs = p.render;
  MouseShow(p.ui, false);
  CarriedPicture home = pic;
  home.x = pic.startX;
  home.y = pic.startY;
  XorPicture(p.ui, home);
  rs.prepRect = rs.prepRectHome;
  rs.prepPoint = ScreenPoint{static_cast<int16_t>((rs.crossZone.x1 + rs.crossZone.x2) / 2),
                             static_cast<int16_t>((rs.crossZone.y1 + rs.crossZone.y2) / 2)};
  p.interaction.dragging = false;
  ForceRegionRefresh(p.ui);
  MouseShow(p.ui, true);
  WaitRelease(p.ui, StartedFrom::Mouse);
}

// After a paste at a cross: the views redrawn, the precision correction, the card's cell.
void FinishPaste(Planovia& p, int view, int group, StartedFrom from, bool crossesFollow) {
  LeaveFairCopy(p, from);
  RemoveTaquets(p);
  RedrawViews(p, false, EndOfAction::No, ClearArea::No);
  CorrectPrecision(p, view, group, p.exercise.arrangement, from,
                   crossesFollow ? CrossesFollow::Yes : CrossesFollow::No, LastPasteKind(p, group));
  RedrawCardCell(p);
  MouseSetShape(p.ui, p.ui.toolkit.shapes.arrow, CursorMode::Normal);
  p.interaction.dragging = false;
  MouseShow(p.ui, true);
}

void DragToView(Planovia& p, CarriedPicture& pic) {
  ConfineForCarry(p);
  while (MouseLeftDown(p.ui)) FollowPointer(p, pic);
  MouseShow(p.ui, false);
  XorPicture(p.ui, pic);
  int x = 0, y = 0;
  MouseGetPos(p.ui, x, y);
  const int ex = p.exercise.arrangement;
  int target = 0, quadrant = 0;
  for (int q = 5; q <= 8; ++q)
    if (QuadrantRect(q).Contains(x, y)) quadrant = q;
  if (quadrant != 0) {
    const int v = ViewInQuadrant(ex, quadrant);
    if (v <= 3) {
      const ScreenPoint cross = CrossOnScreen(p.ui.work.sprites.crosses, v);
      if (CardFits(p.render, cross.x, cross.y, quadrant, kDragFitMargin)) target = v;
    }
  }
  ReleaseConfinement(p);
  if (target == 0) {
    CancelCarry(p, pic);
    return;
  }
  LeaveFairCopy(p, StartedFrom::Mouse);
  WaitRelease(p.ui, StartedFrom::Mouse);
  MouseSetShape(p.ui, p.ui.toolkit.shapes.none, CursorMode::Normal);
  const ScreenPoint cross = CrossOnScreen(p.ui.work.sprites.crosses, target);
  int u = 0, v = 0;
  const ViewPoint at = ToViewCoordinates(quadrant, cross.x, cross.y);
  u = at.u;
  v = at.v;
  if (!PasteGroup(p, p.render.selectedGroup, target, u, v)) {
    CancelCarry(p, pic);
    return;
  }
  FinishPaste(p, target, p.render.selectedGroup, StartedFrom::Mouse, true);
}

enum class MoveMode : uint8_t { Free, Vertical, Horizontal };

void ApplyMoveMode(Planovia& p, MoveMode mode) {
  ConfineForCarry(p);
  if (mode == MoveMode::Horizontal) MousePinY(p.ui, p.render.prepPoint.y);
  if (mode == MoveMode::Vertical) MousePinX(p.ui, p.render.prepPoint.x);
}

// The card carried freely: it follows the pointer while CTRL and the left button are held; Tab,
// H, V and the arrows keep the pointer to one line. True when the card is dropped (the left
// button alone, or Enter), false when Esc or the right button gives it up.
bool CarryFreely(Planovia& p, CarriedPicture& pic) {
  ConfineForCarry(p);
  FlushKeyboard(p.ui);
  MoveMode mode = MoveMode::Free;
  bool enter = false, escape = false, right = false, validate = false;
  for (;;) {
    while (MouseLeftDown(p.ui) && CtrlDown(p.ui)) FollowPointer(p, pic);
    if (KeyPressed(p.ui)) {
      const int key = ReadKeyCode(p.ui);
      const int upper = AsciiUpper(key);
      if (key == kKeyTab)
        mode = mode == MoveMode::Free       ? MoveMode::Vertical
               : mode == MoveMode::Vertical ? MoveMode::Horizontal
                                            : MoveMode::Free;
      else if (upper == 'H' || key == kKeyLeft || key == kKeyRight)
        mode = MoveMode::Horizontal;
      else if (upper == 'V' || key == kKeyUp || key == kKeyDown)
        mode = MoveMode::Vertical;
      else
        mode = MoveMode::Free;
      enter = key == kKeyEnter;
      escape = key == kKeyEsc;
      ApplyMoveMode(p, mode);
    }
    right = MouseRightDown(p.ui);
    validate = MouseLeftDown(p.ui) && !CtrlDown(p.ui);
    if (enter || escape || right || validate) break;
    p.platform.Service(PollKind::Input);
  }
  return !(escape || right);
}

// The first region among 1..9 that holds the whole picture, 0 for none.
int RegionHoldingCard(const Planovia& p) {
  const Extents e = CardExtents(p.render);
  const RenderState& rs = p.render;
  int region = 0;
  for (int k = 1; k <= 9 && region == 0; ++k) {
    const Rect& r = p.ui.work.regions[static_cast<std::size_t>(k)];
    if (rs.prepPoint.x - e.left >= r.x1 - kSpecialFitMargin &&
        rs.prepPoint.y - e.up >= r.y1 - kSpecialFitMargin &&
        rs.prepPoint.x + e.right <= r.x2 + kSpecialFitMargin &&
        rs.prepPoint.y + e.down <= r.y2 + kSpecialFitMargin)
      region = k;
  }
  return region;
}

// The card dropped where it stands: pasted into the view whose quadrant holds it, else sent back.
void DropFreely(Planovia& p, const CarriedPicture& pic) {
  const RenderState& rs = p.render;
  const int region = RegionHoldingCard(p);
  // Only a view accepts the card.
  const int view = region >= 5 && region <= 8 ? ViewInQuadrant(p.exercise.arrangement, region) : 4;
  if (view > 3) {
    CancelCarry(p, pic);
    return;
  }
  int u = 0, v = 0;
  const ViewPoint at = ToViewCoordinates(region, rs.prepPoint.x, rs.prepPoint.y);
  u = at.u;
  v = at.v;
  const int group = rs.selectedGroup;
  if (!PasteGroup(p, group, view, u, v)) {
    CancelCarry(p, pic);
    return;
  }
  // The views redrawn inside the drawing area only; the crosses keep their places.
  LeaveFairCopy(p, StartedFrom::Mouse);
  RemoveTaquets(p);
  RedrawViews(p, false, EndOfAction::No, ClearArea::No);
  RedrawCardCell(p);
  CorrectPrecision(p, view, group, p.exercise.arrangement, StartedFrom::Mouse, CrossesFollow::No,
                   LastPasteKind(p, group));
  MouseSetShape(p.ui, p.ui.toolkit.shapes.arrow, CursorMode::Normal);
  p.interaction.dragging = false;
  MouseShow(p.ui, true);
  WaitRelease(p.ui, StartedFrom::Mouse);
}

// The special placement: the card carried freely, then dropped where it stands.
void SpecialPlacement(Planovia& p, CarriedPicture& pic) {
  const bool dropped = CarryFreely(p, pic);
  MouseShow(p.ui, false);
  XorPicture(p.ui, pic);
  ReleaseConfinement(p);
  if (!dropped) {
    CancelCarry(p, pic);
    return;
  }
  DropFreely(p, pic);
}

}  // namespace

int ViewInQuadrant(int arrangement, int quadrant) {
  if (arrangement < 1 || arrangement > 4 || quadrant < 5 || quadrant > 8) return 4;
  // NOTE: each row of the arrangement table is its own inverse: read at a position it gives the
  // view shown there, 4 for the empty one.
  return ViewPosition(arrangement, quadrant - 4);
}

bool PasteGroup(Planovia& p, int group, int view, int u, int v) {
  const int order = p.interaction.pasteCount + 1;
  if (!PasteIntoDrawing(p.exercise, group, view, u, v, order)) {
    Beep(p.ui);
    return false;
  }
  p.interaction.pasteCount = static_cast<uint8_t>(order);
  return true;
}

void RotateGroup(Planovia& p, int group) {
  if (!RulesOfLevel(p.score.currentLevel).cardsTurn) return;
  {
    PointerHidden hidden(p.ui);
    RotateGroupRows(p.exercise.proposedEntities, group);
    const WorkSettings ws = SettingsOf(p);
    DrawPreparationBox(p.ui, p.render, p.exercise.proposedEntities, ws, group, NameLabel::Omit);
    p.render.cellColour = 0;
    DrawGridCell(p.ui, p.render, p.exercise, ws, p.render.gridPage, p.render.gridCursor,
                 CellFill::Inside);
    p.render.cellColour = 13;
  }
  while (MouseRightDown(p.ui)) p.platform.Service(PollKind::Input);
}

void PasteByViewNumber(Planovia& p) {
  if (p.render.selectedGroup == 0 || p.exercise.groupCount == 0) return;
  LeaveFairCopy(p, StartedFrom::Keyboard);
  MouseShow(p.ui, false);
  DrawTargetDigits(p, kDigitColour);
  MouseShow(p.ui, true);
  const int key = ReadKeyCode(p.ui);
  MouseShow(p.ui, false);
  DrawTargetDigits(p, p.interaction.viewBackground);
  int view = 0;
  for (int v = 1; v <= 3; ++v)
    if (key == kTargetDigits[p.exercise.arrangement - 1][v - 1].digit) view = v;
  if (view == 0) {
    MouseSetShape(p.ui, p.ui.toolkit.shapes.arrow, CursorMode::Normal);
    MouseShow(p.ui, true);
    return;
  }
  const int q = QuadrantOfView(p.exercise.arrangement, view);
  const ScreenPoint cross = CrossOnScreen(p.ui.work.sprites.crosses, view);
  if (!CardFits(p.render, cross.x, cross.y, q, kKeyFitMargin)) {
    Beep(p.ui);
    MouseShow(p.ui, true);
    return;
  }
  int u = 0, v = 0;
  const ViewPoint at = ToViewCoordinates(q, cross.x, cross.y);
  u = at.u;
  v = at.v;
  const int group = p.render.selectedGroup;
  if (!PasteGroup(p, group, view, u, v)) {
    MouseShow(p.ui, true);
    return;
  }
  FinishPaste(p, view, group, StartedFrom::Keyboard, true);
  FlushKeyboard(p.ui);
}

void PickUpAndDrag(Planovia& p, bool special) {
  CarriedPicture pic;
  if (!PickUp(p, pic)) return;
  if (special)
    SpecialPlacement(p, pic);
  else
    DragToView(p, pic);
  p.interaction.dragging = false;
}

void ToggleFormNames(Planovia& p) {
  bool& on = p.settings.formNamesOn;
  on = !on;
  if (!RulesOfLevel(p.score.currentLevel).formNamesAllowed) on = false;
  p.ui.work.regions[kRegionFormName] = on ? kFormNameRect : Rect{};
  MouseShow(p.ui, false);
  if (p.render.selectedGroup != 0 && p.render.selectedGroup != kNoGroup)
    DrawPreparationBox(p.ui, p.render, p.exercise.proposedEntities, SettingsOf(p),
                       p.render.selectedGroup, NameLabel::Show);
  MouseShow(p.ui, true);
  WaitRelease(p.ui, StartedFrom::Mouse);
}

}  // namespace zr
