// The exercise event loop, its keys, the grid cursor and pages, and the pending commands.
#include "interaction/run_exercise.h"

#include "interaction/check.h"
#include "interaction/display_modes.h"
#include "interaction/grid_cursor.h"
#include "interaction/placing.h"
#include "interaction/session_steps.h"
#include "interaction/taquets.h"
#include "interaction/undo.h"
#include "interaction/work_steps.h"
#include "platform/ascii.h"
#include "render/grid.h"
#include "render/preparation_box.h"
#include "scoring/level_rules.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "workscreen/menu_bar.h"
#include "workscreen/region_tracker.h"
#include "workscreen/regions.h"
#include "workscreen/sprites.h"

namespace zr {

namespace {

constexpr int kDoubleClickHundredths = 50;  // the second press must come within half a second
constexpr int kSpaceHoldMs = 1000;          // the cross stays hidden this long after a space

// Whether a cell of the page shown holds a card still available.
bool CellQualifies(const Planovia& p, int cell) {
  // The answer holds for gridPage as it stands now, so a caller that changes page must set
  // gridPage before asking. Group 0 means the cell has no card to offer.
  return AvailableCardGroup(p.exercise.proposedEntities, p.render.gridPage, cell) != 0;
}

// Selects a cell as a click does: highlighted, its card in the preparation box.
void SelectCell(Planovia& p, int cell) {
  // The pointer is hidden around the drawing and shown again at the end, as in the other redraws
  // here.
  MouseShow(p.ui, false);
  SelectGridCell(p.ui, p.render, p.exercise, SettingsOf(p), p.render.gridPage, cell);
  p.render.gridCursor = static_cast<uint8_t>(cell);
  // This flag gates the keys R and C and the mouse presses in the preparation box. It is true on
  // the suite cell and on a cell without an available card, so those actions then do nothing.
  p.render.nothingSelected = cell == kSuiteCell || !CellQualifies(p, cell);
  MouseShow(p.ui, true);
}

// The new page is stored first because both the drawing and the later CellQualifies test depend on
// it. The cursor keeps its cell number if that cell offers a card on the new page, or if it is the
// suite cell; otherwise it falls back to the suite cell.
void ShowGridPage(Planovia& p, int page) {
  MouseShow(p.ui, false);
  p.render.gridPage = static_cast<uint8_t>(page);
  DrawGrid(p.ui, p.render, p.exercise, SettingsOf(p), page);
  const int cursor = p.render.gridCursor;
  SelectCell(p, cursor == kSuiteCell || CellQualifies(p, cursor) ? cursor : kSuiteCell);
}

void MoveGridCursor(Planovia& p, int key) {
  const int target = GridCursorTarget(p.render.gridCursor, key, p.exercise.groupCount,
                                      [&p](int cell) { return CellQualifies(p, cell); });
  // A target of 0 means there is nowhere to go, and the present selection stays untouched.
  if (target != 0) SelectCell(p, target);
}

// The space bar hides the cross of the preparation box while it is held.
void HideCrossWhileSpaceHeld(Planovia& p) {
  // With no group in the box there is nothing to redraw, but the caller still waits as usual.
  auto redraw = [&p] {
    if (p.render.selectedGroup == 0 || p.render.selectedGroup == kNoGroup) return;
    MouseShow(p.ui, false);
    DrawPreparationBox(p.ui, p.render, p.exercise.proposedEntities, SettingsOf(p),
                       p.render.selectedGroup, NameLabel::Show);
    MouseShow(p.ui, true);
  };
  p.render.hideCross = true;
  redraw();
  // The wait comes before the test, so even a brief tap hides the cross for at least 1000 ms. Keys
  // queued meanwhile are flushed and never reach HandleKey.
  do {
    p.platform.Delay(kSpaceHoldMs);
    FlushKeyboard(p.ui);
  } while (KeyPressed(p.ui));
  // The flag must be cleared before the second redraw, which would otherwise draw the box without
  // its cross again.
  p.render.hideCross = false;
  redraw();
}

// Takes the first taquet of a pair: 1 lights taquets 1 and 2 and works the front group, 3 lights 3
// and 4 and works the others.
void LightGroup(Planovia& p, int group) {
  TaquetColours& lit = p.interaction.taquetLit;
  lit[static_cast<std::size_t>(group)] = 1;
  lit[static_cast<std::size_t>(group + 1)] = 1;
  RedrawTaquets(p);
  KeyboardTaquetMode(p, group == 1 ? TaquetGroup::Front : TaquetGroup::Others);
}

void AskToQuit(Planovia& p) {
  if (ConfirmQuitting(p)) p.session.endOfSession = true;
}

// A second press on the window box within half a second asks whether to leave.
void WindowBoxClick(Planovia& p) {
  auto hundredths = [&p] {
    const TimeOfDay t = p.platform.GetTime();
    // Time of day in hundredths of a second: 10:00:01.50 gives (600 * 60 + 1) * 100 + 50 =
    // 3600150, hence a deadline of 3600200.
    return ((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths;
  };
  // The deadline is fixed before waiting for the release, so time spent holding the first press
  // counts against the half second. The release must come first, or the first press would be taken
  // for the second.
  const int deadline = hundredths() + kDoubleClickHundredths;
  WaitRelease(p.ui, StartedFrom::Mouse);
  bool second = false;
  while (!second && hundredths() < deadline) {
    second = MouseLeftDown(p.ui);
    if (!second) p.platform.Service(PollKind::Input);
  }
  if (!second) return;
  if (ConfirmQuitting(p)) {
    p.session.endOfSession = true;
    // Only this way of leaving asks for the farewell picture; AskToQuit ends the session without
    // it.
    p.session.farewellPicture = true;
  }
}

// Runs on each pass with the pointer over the box, pressed or not, because the CTRL jump must
// notice the key going down and up without a click.
void PreparationBox(Planovia& p, bool leftDown) {
  InteractionState& in = p.interaction;
  const bool anyDown = MouseAnyDown(p.ui);
  // While the fair copy is shown, a press of any button only leaves it; the same press neither
  // turns nor drags the card.
  if (in.fairCopyOn && anyDown) {
    LeaveFairCopy(p, StartedFrom::Mouse);
    return;
  }
  const bool selected = !p.render.nothingSelected;
  if (MouseRightDown(p.ui) && selected) {
    RotateGroup(p, p.render.selectedGroup);
    // Turning or dragging drops the remembered jump, so releasing CTRL later does not throw the
    // pointer back to a stale position.
    in.ctrlJump = false;
  }
  if (leftDown && selected) {
    PickUpAndDrag(p, CtrlDown(p.ui));
    in.ctrlJump = false;
  }
  // CTRL is read afresh because the drag above may have lasted long enough for the key to change.
  const bool ctrl = CtrlDown(p.ui);
  // The flag makes the jump happen once per hold of CTRL. The pointer's position is saved before
  // it is moved to prepPoint, so that the release can restore it.
  if (ctrl && !in.ctrlJump) {
    MouseSetShape(p.ui, p.ui.toolkit.shapes.handLeft, CursorMode::Normal);
    int x = 0, y = 0;
    MouseGetPos(p.ui, x, y);
    in.jumpX = static_cast<int16_t>(x);
    in.jumpY = static_cast<int16_t>(y);
    MouseSetPos(p.ui, p.render.prepPoint.x, p.render.prepPoint.y);
    in.ctrlJump = true;
  } else if (!ctrl && in.ctrlJump) {
    const CursorShapes& shapes = p.ui.toolkit.shapes;
    // The shape after the release depends on the level: the turning pointer only where cards may
    // be turned.
    MouseSetShape(p.ui, RulesOfLevel(p.score.currentLevel).cardsTurn ? shapes.rotate : shapes.arrow,
                  CursorMode::Normal);
    MouseSetPos(p.ui, in.jumpX, in.jumpY);
    in.ctrlJump = false;
  }
}

void ToolButtonClick(Planovia& p, int region) {
  switch (region) {
    case kRegionUndoLast:
      UndoLast(p, StartedFrom::Mouse);
      break;
    case kRegionUndoChoice:
      UndoEarlier(p, StartedFrom::Mouse);
      break;
    case kRegionPerspective:
      OpenPerspective(p);
      break;
    case kRegionCheck:
      CheckDrawing(p, StartedFrom::Mouse);
      break;
    case kRegionCleanDraft:
      ToggleFairCopy(p, false, StartedFrom::Mouse);
      break;
    case kRegionProjectionLines:
      ToggleLines(p, StartedFrom::Mouse);
      break;
    case kRegionPause:
      Pause(p);
      break;
    case kRegionUndoAll:
      EraseAll(p, StartedFrom::Mouse);
      break;
    default:
      break;
  }
}

// Most regions act only on a left press. A waiting key and the preparation box are passed on
// regardless, the latter because it also handles the right button and CTRL.
void Dispatch(Planovia& p, int region, bool leftDown) {
  if (region == kRegionKeyWaiting) {
    HandleKey(p);
  } else if (region >= kRegionTaquet1 && region <= kRegionTaquet1 + 3) {
    if (leftDown) DragTaquet(p, region);
  } else if (region >= kRegionQuadrant1 && region <= kRegionQuadrant1 + 3) {
    if (leftDown) GrabCross(p);
  } else if (region == kRegionPreparation) {
    PreparationBox(p, leftDown);
  } else if (region >= kRegionUndoLast && region <= kRegionUndoAll) {
    if (leftDown) ToolButtonClick(p, region);
  } else if (region >= kRegionFirstCell && region < kRegionLastCell) {
    // Region numbers of the cells serve directly as cell numbers. The last cell is left out of
    // this range because it turns the page instead of selecting a card.
    if (leftDown && CellQualifies(p, region)) SelectCell(p, region);
  } else if (region == kRegionLastCell) {
    if (leftDown) ShowGridPage(p, NextGridPage(p.render.gridPage, p.exercise.groupCount));
  } else if (region == kRegionWindowBox) {
    if (leftDown) WindowBoxClick(p);
  } else if (region >= kRegionMenuInfo && region <= kRegionMenuGuide) {
    if (leftDown) RunMenuBar(p.ui, TrackerContextOf(p));
  }
}

}  // namespace

// A snapshot, not a live view: it is rebuilt for each use because handlers change the level,
// dragging and correction states it copies.
TrackerContext TrackerContextOf(const Planovia& p) {
  TrackerContext c;
  c.arrangement = p.exercise.arrangement;
  c.level = p.score.currentLevel;
  c.dragging = p.interaction.dragging;
  c.menusLocked = p.interaction.correctionMode;
  c.formNamesOn = p.settings.formNamesOn;
  return c;
}

void HandleKey(Planovia& p) {
  const int key = ReadKeyCode(p.ui);
  const bool selected = !p.render.nothingSelected;
  // Letters work in either case.
  switch (AsciiUpper(key)) {
    case 'F':
      LightGroup(p, 1);
      return;
    case 'A':
      LightGroup(p, 3);
      return;
    case 'R':
      if (selected) RotateGroup(p, p.render.selectedGroup);
      return;
    case 'C':
      if (selected) PasteByViewNumber(p);
      return;
    case 'J':
      CheckDrawing(p, StartedFrom::Keyboard);
      return;
    case 'P':
      OpenPerspective(p);
      return;
    case 'L':
      ToggleLines(p, StartedFrom::Keyboard);
      return;
    case 'M':
      ToggleFairCopy(p, false, StartedFrom::Keyboard);
      return;
    case 'X':
      // The fair copy is left before the undo starts.
      LeaveFairCopy(p, StartedFrom::Keyboard);
      UndoEarlier(p, StartedFrom::Keyboard);
      return;
    case 'Z':
      EraseAll(p, StartedFrom::Keyboard);
      return;
    case kKeyBackspace:
      UndoLast(p, StartedFrom::Keyboard);
      return;
    case 'Q':
      AskToQuit(p);
      return;
    case 'S':
      Pause(p);
      return;
    case kKeyF1:
      // The command is only queued here; RunPendingCommand carries it out later in the same pass
      // of the loop.
      p.ui.work.pendingCommand = Command::QuickKeys;
      return;
    case kKeyEnter:
      // Enter turns the page only from the suite cell; on a card it does nothing.
      if (p.render.gridCursor == kSuiteCell)
        ShowGridPage(p, NextGridPage(p.render.gridPage, p.exercise.groupCount));
      return;
    case kKeyPgDn:
      ShowGridPage(p, NextGridPage(p.render.gridPage, p.exercise.groupCount));
      return;
    case kKeyPgUp:
      ShowGridPage(p, PreviousGridPage(p.render.gridPage, p.exercise.groupCount));
      return;
    case kKeyRight:
    case kKeyLeft:
    case kKeyUp:
    case kKeyDown:
      MoveGridCursor(p, key);
      return;
    case kKeySpace:
      HideCrossWhileSpaceHeld(p);
      return;
    default:
      // An unknown key also discards whatever is queued behind it.
      FlushKeyboard(p.ui);
      return;
  }
}

void RunPendingCommand(Planovia& p) {
  const Command command = p.ui.work.pendingCommand;
  // Cleared before running, so the command runs once, and one queued while it runs is kept for the
  // next pass.
  p.ui.work.pendingCommand = Command::None;
  p.ui.work.tooltipsHeld = false;
  switch (command) {
    case Command::Quit:
      AskToQuit(p);
      break;
    case Command::ToggleTooltips:
      ToggleTooltips(p);
      break;
    case Command::ToggleFormNames:
      ToggleFormNames(p);
      break;
    case Command::SessionTime:
    case Command::About:
    case Command::KeyboardGuide:
    case Command::MouseGuide:
    case Command::MethodGuide:
    case Command::LevelsGuide:
    case Command::QuickKeys:
      RunInformationCommand(p, command);
      break;
    default:
      break;
  }
}

// Each pass finds the region under the pointer, lets Dispatch act on it, waits for the release and
// then runs a queued command. Handlers end the loop only by setting exerciseDone or endOfSession,
// which are tested at the top of the next pass.
void RunExercise(Planovia& p) {
  MouseShow(p.ui, true);
  while (!p.interaction.exerciseDone && !p.session.endOfSession) {
    // The window's close button (or an interrupt from the terminal) asks the quit question.
    if (p.platform.quitRequested) {
      // Cleared before asking, so a refusal does not bring the question back at once. The continue
      // then tests endOfSession before anything else is dispatched.
      p.platform.quitRequested = false;
      AskToQuit(p);
      continue;
    }
    // Read once, before the region is tracked, so the handler and the wait below agree on whether
    // this pass had a press. Waiting for the release keeps one press from acting on several
    // passes.
    const bool leftDown = MouseLeftDown(p.ui);
    const int region = TrackRegion(p.ui, TrackerContextOf(p));
    Dispatch(p, region, leftDown);
    if (leftDown) WaitRelease(p.ui, StartedFrom::Mouse);
    RunPendingCommand(p);
  }
  MouseShow(p.ui, false);
}

}  // namespace zr
