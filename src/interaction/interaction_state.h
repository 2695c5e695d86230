// The state of the pupil's work on the exercise under way, reset before every exercise, and the
// settings of the pupil's moves that last for the whole run.
#pragma once
#include <array>
#include <cstdint>

namespace zr {

struct InteractionState {
  bool correctionMode = false;      // the correction is shown; the menus are locked meanwhile
  bool exerciseDone = false;        // set by the drawing check: the exercise loop ends
  uint8_t attempts = 0;             // 0 exact at the first try, 1 at the second, 2 failed twice
  bool fairCopyOn = false;          // "Mise au net": thick outlines, every class in black
  bool linesPending = false;        // the lines come back when the fair copy the check kept is left
  bool targetViewPrompt = false;    // the pupil is asked which view to paste into
  uint8_t pasteCount = 0;           // pastes made and not taken back: the undo depth
  bool dragging = false;            // a card or the picker holds the pointer shape
  uint8_t viewBackground = 0;       // colour of the drawing area: 11 while the solution is shown
  bool showingSolution = false;     // the views show the solution (correction display)
  bool showingDifferences = false;  // the views show the missing and extra strokes (correction)
  bool ctrlJump = false;         // the pointer was put on the reception point because CTRL is held
  int16_t jumpX = 0, jumpY = 0;  // where the pointer was before that jump
  bool perspectiveOpened = false;  // the perspective window was opened in this exercise
  std::array<uint8_t, 5> taquetLit{0, 7, 7, 7, 7};  // colour of taquets 1..4; 7 = not lit
};

// How a grabbed cross may move.
enum CrossMoveMode : uint8_t {
  kCrossMoveFree = 1,        // anywhere in its quadrant
  kCrossMoveVertical = 2,    // up and down only: the pointer's column is pinned
  kCrossMoveHorizontal = 3,  // left and right only: the pointer's row is pinned
};

// What the pupil chose for the moves of taquets and crosses; kept from one exercise to the next.
struct InteractionSettings {
  uint8_t accelRate = 4;                   // pixels a CTRL move of a taquet goes, 1..10
  uint8_t crossMoveMode = kCrossMoveFree;  // how the next grabbed cross moves
  uint8_t perspectiveView = 1;             // aspect 1..6 the perspective window shows next
};

}  // namespace zr
