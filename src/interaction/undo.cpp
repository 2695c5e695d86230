// Taking pastes back, and the picker of an earlier paste.
#include "interaction/undo.h"

#include "exercise/pupil_work.h"
#include "interaction/display_modes.h"
#include "interaction/placing.h"
#include "interaction/taquets.h"
#include "interaction/work_steps.h"
#include "platform/cp850.h"
#include "render/grid.h"
#include "render/views.h"
#include "toolkit/box_frame.h"
#include "toolkit/key_codes.h"
#include "toolkit/pictures.h"
#include "toolkit/pointer_hidden.h"
#include "toolkit/question_box.h"
#include "workscreen/sprites.h"

namespace zr {

namespace {

// Both markers share the number space of the paste groups: a value below kOutsideArea is a real
// paste, and the tests here rely on that, so groups must stay under 254.
constexpr int kNothingPicked = 255;
constexpr int kOutsideArea = 254;
// Where a click can pick: the drawing area less its border.
constexpr int kPickLeft = 8, kPickRight = 421, kPickTop = 56, kPickBottom = 473;
constexpr int kEmptyUndoWaitMs = 500;

// Shows the page of the grid that holds the card at this position and selects it.
void ShowCardAt(Planovia& p, int position) {
  // Positions count from 1, pages from 0: position 1 is the first cell of page 0, and position
  // kCardsPerPage + 1 the first cell of page 1.
  const int page = (position - 1) / kCardsPerPage;
  const int cell = kFirstGridCell + (position - 1) % kCardsPerPage;
  const WorkSettings ws = SettingsOf(p);
  p.render.gridPage = static_cast<uint8_t>(page);
  DrawGrid(p.ui, p.render, p.exercise, ws, page);
  SelectGridCell(p.ui, p.render, p.exercise, ws, page, cell);
  p.render.gridCursor = static_cast<uint8_t>(cell);
  p.render.nothingSelected = false;
}

// Takes back the most recent paste; the screen is left to the caller.
TakenBack TakeBackLast(Planovia& p) {
  // Pastes are numbered 1 to pasteCount without gaps, so the count is also the order of the latest
  // one. The callers make sure that it is above 0.
  const int k = p.interaction.pasteCount;
  const TakenBack back =
      TakeBackPaste(p.exercise, k, FirstRowOfPaste(p.exercise.proposedEntities, k));
  --p.interaction.pasteCount;
  return back;
}

// Draws the strokes of one paste in their normal colours, or lit in light red.
void DrawPick(Planovia& p, int view, int group, bool lit) {
  // With no paste or no view there is nothing to draw, which lets callers pass the last pick
  // without testing it.
  if (view < 1 || view > 3 || group >= kOutsideArea) return;
  RenderState& rs = p.render;
  // The whole state is saved because this may run while UndoEarlier keeps the drawing dimmed; the
  // paste is drawn undimmed and the dimming is then put back.
  const RenderState saved = rs;
  rs.contourColour = kContourColour;
  rs.thinColour = kThinColour;
  rs.hiddenColour = kHiddenColour;
  rs.axisColour = kAxisColour;
  rs.highlight = lit;
  rs.dimmed = false;
  // The strokes of the group are packed from slot 1 without gaps, because an empty slot marks the
  // end of a view, as in PickPaste.
  View only;
  int n = 1;
  for (const Entity& e : p.exercise.pupilDrawing.view(view).slots)
    if (!e.empty() && e.group() == group) only.slot(n++) = e;
  DrawView(p.ui, rs, only, p.exercise.proposedEntities, p.exercise.arrangement, view);
  rs = saved;
}

// The picker: a click lights the paste under the pointer, a second click on it or Enter takes
// it; Esc or the right button gives up. True with the paste's group and view when one is taken.
bool PickEarlierPaste(Planovia& p, int& picked, int& pickedView) {
  int previous = kNothingPicked;
  bool enter = false, escape = false;
  while (!escape && !(enter && picked < kOutsideArea)) {
    // Cleared on each pass, so an Enter pressed with nothing picked does not confirm a later
    // click.
    enter = false;
    MouseShow(p.ui, true);
    while (!MouseLeftDown(p.ui) && !MouseRightDown(p.ui) && !KeyPressed(p.ui))
      p.platform.Service(PollKind::Input);
    MouseShow(p.ui, false);
    DrawPick(p, pickedView, picked, false);
    // The buttons are sampled before WaitRelease, after which a click could no longer be seen.
    const bool left = MouseLeftDown(p.ui);
    const bool right = MouseRightDown(p.ui);
    if (KeyPressed(p.ui)) {
      const int key = ReadKeyCode(p.ui);
      FlushKeyboard(p.ui);
      enter = key == kKeyEnter;
      escape = key == kKeyEsc;
    } else {
      WaitRelease(p.ui, StartedFrom::Mouse);
    }
    if (right) escape = true;
    if (left && !escape) {
      int x = 0, y = 0;
      MouseGetPos(p.ui, x, y);
      picked = PickPaste(p, x, y, pickedView);
      if (picked < kOutsideArea) {
        DrawPick(p, pickedView, picked, true);
        // A first click on group 3 finds `previous` at 255 and only lights it; a second finds 3
        // and confirms. A click elsewhere in between changes `previous`, so the count starts
        // again.
        if (picked == previous) enter = true;
      }
    }
    previous = picked;
  }
  // Without escape the loop can only end on a real paste, so the caller may use `picked` unchecked
  // when this is true.
  return !escape;
}

// The paste picked taken back, the later ones renumbered, and its card shown in the grid.
void TakeBackPicked(Planovia& p, int picked) {
  const int first = FirstRowOfGroup(p.exercise.proposedEntities, picked);
  const int k = p.exercise.proposedEntities.row(first).pasteOrder();
  const TakenBack back = TakeBackPaste(p.exercise, k, first);
  // Closes the gap in the paste orders that TakeBackLast depends on: with five pastes and the
  // third taken back, 4 and 5 become 3 and 4, and pasteCount drops to 4.
  RenumberPastesAfter(p.exercise.proposedEntities, k);
  --p.interaction.pasteCount;
  RemoveTaquets(p);
  RedrawViews(p, false, EndOfAction::No, ClearArea::Yes);
  ShowCardAt(p, back.gridPosition);
}

}  // namespace

int PickPaste(const Planovia& p, int x, int y, int& pickedView) {
  pickedView = 0;
  // The right and bottom bounds are exclusive: x = 420 can pick, x = 421 cannot.
  if (x < kPickLeft || x >= kPickRight || y < kPickTop || y >= kPickBottom) return kOutsideArea;
  int quadrant = 0;
  for (int q = 5; q <= 8; ++q)
    if (p.ui.work.regions[static_cast<std::size_t>(q)].Contains(x, y)) quadrant = q;
  const int view = ViewInQuadrant(p.exercise.arrangement, quadrant);
  // Three views share four quadrants, so one quadrant has no view and nothing to pick.
  if (view > 3) return kNothingPicked;
  const ViewPoint at = ToViewCoordinates(quadrant, x, y);
  const int u = at.u, v = at.v;
  int picked = kNothingPicked;
  const View& drawing = p.exercise.pupilDrawing.view(view);
  for (int j = 1; j <= kViewSlots && !drawing.slot(j).empty(); ++j) {
    const Entity& e = drawing.slot(j);
    // Strokes of group 0 belong to no paste that can be taken back.
    if (e.group() == 0 || !HitTest(e, u, v)) continue;
    for (const ProposedEntity& r : p.exercise.proposedEntities.rows)
      if (!r.empty() && r.group() == e.group() && r.pastedInView() == view) {
        picked = e.group();
        // The break leaves only the row loop. The slots go on being tested, so where strokes
        // overlap the one in the highest slot wins.
        pickedView = view;
        break;
      }
  }
  return picked;
}

void UndoLast(Planovia& p, StartedFrom from) {
  // With nothing to take back the button just goes down and up with the click or key, and the fair
  // copy stays as it is.
  if (p.interaction.pasteCount == 0) {
    DrawToolButton(p.ui, ToolButton::UndoLast, ButtonState::Pressed);
    WaitRelease(p.ui, from);
    DrawToolButton(p.ui, ToolButton::UndoLast, ButtonState::Raised);
    return;
  }
  LeaveFairCopy(p, from);
  // The paste leaves the exercise data before the redraw, which then shows only what remains; the
  // position of its card is kept for the grid.
  const TakenBack back = TakeBackLast(p);
  MouseShow(p.ui, false);
  DrawToolButton(p.ui, ToolButton::UndoLast, ButtonState::Pressed);
  RemoveTaquets(p);
  RedrawViews(p, false, EndOfAction::No, ClearArea::Yes);
  ShowCardAt(p, back.gridPosition);
  MouseShow(p.ui, true);
  WaitRelease(p.ui, from);
  DrawToolButton(p.ui, ToolButton::UndoLast, ButtonState::Raised);
}

void EraseAll(Planovia& p, StartedFrom from) {
  MouseShow(p.ui, false);
  DrawToolButton(p.ui, ToolButton::UndoAll, ButtonState::Pressed);
  if (p.interaction.pasteCount > 0) {
    Beep(p.ui);
    MessageLines lines;
    lines[1] = "ATTENTION";
    lines[2] = "";
    lines[3] = Cp("Cette action effacera");
    lines[4] = "tout votre travail";
    lines[5] = Cp("sur cette pièce.");
    lines[6] = "";
    lines[7] = "Confirmez-vous ?";
    ButtonCaptions captions;
    captions[1] = "Effacer";
    captions[2] = "Annuler";
    bool erase = true;
    QuestionBox(p.ui, 320, 240, "EFFACER", 4, lines, captions, erase);
    // Going from the latest paste to the first leaves no gap in the orders, so no renumbering is
    // needed. The grid then returns to its first page and cell instead of following a card.
    if (erase) {
      while (p.interaction.pasteCount > 0) TakeBackLast(p);
      RemoveTaquets(p);
      RedrawViews(p, false, EndOfAction::No, ClearArea::Yes);
      const WorkSettings ws = SettingsOf(p);
      p.render.gridPage = 0;
      DrawGrid(p.ui, p.render, p.exercise, ws, 0);
      SelectGridCell(p.ui, p.render, p.exercise, ws, 0, kFirstGridCell);
      p.render.gridCursor = kFirstGridCell;
      p.render.nothingSelected = false;
    }
  }
  WaitRelease(p.ui, from);
  MouseShow(p.ui, false);
  DrawToolButton(p.ui, ToolButton::UndoAll, ButtonState::Raised);
  MouseShow(p.ui, true);
}

void UndoEarlier(Planovia& p, StartedFrom from) {
  // The click that chose this tool must be over before picking starts, or the picker would read
  // the held button as its first click.
  WaitRelease(p.ui, from);
  MouseShow(p.ui, false);
  DrawToolButton(p.ui, ToolButton::UndoChoice, ButtonState::Pressed);
  if (p.interaction.pasteCount == 0) {
    // The button or key is already released here, so a fixed delay is what keeps the pressed
    // button visible.
    p.platform.Delay(kEmptyUndoWaitMs);
    DrawToolButton(p.ui, ToolButton::UndoChoice, ButtonState::Raised);
    MouseShow(p.ui, true);
    return;
  }
  LeaveFairCopy(p, from);
  const int colour = p.ui.g.GetColor();
  // ToggleLines only flips the state, so the earlier one is remembered and the lines come back,
  // after a paste is taken or not, only if they were on.
  const bool linesWereOn = p.session.linesOn;
  if (linesWereOn) ToggleLines(p, from);
  MouseShow(p.ui, false);
  EraseCrosses(p.ui, p.ui.work.sprites.crosses);
  RemoveTaquets(p);
  // Stays set during the whole picking so that the lit paste stands out, and must be cleared
  // before the closing redraw, or the views would stay dimmed.
  p.render.dimmed = true;
  RedrawViews(p, false, EndOfAction::No, ClearArea::Yes);
  MouseSetShape(p.ui, p.ui.toolkit.shapes.square, CursorMode::Normal);
  p.interaction.dragging = true;
  int pickedView = 0, picked = kNothingPicked;
  const bool escape = !PickEarlierPaste(p, picked, pickedView);
  DrawPick(p, pickedView, picked, false);
  p.render.dimmed = false;
  DrawCrosses(p.ui, p.ui.work.sprites.crosses);
  if (!escape) {
    TakeBackPicked(p, picked);
  } else {
    RemoveTaquets(p);
    // Giving up removes no stroke, so the views are drawn over the dimmed ones without clearing
    // the area.
    RedrawViews(p, false, EndOfAction::No, ClearArea::No);
  }
  if (linesWereOn) ToggleLines(p, from);
  MouseShow(p.ui, false);
  DrawToolButton(p.ui, ToolButton::UndoChoice, ButtonState::Raised);
  MouseSetShape(p.ui, p.ui.toolkit.shapes.arrow, CursorMode::Normal);
  p.interaction.dragging = false;
  p.ui.g.SetColor(colour);
  MouseShow(p.ui, true);
}

}  // namespace zr
