// The state of the pupil's work on the exercise under way, reset before every exercise.
#pragma once
#include <array>
#include <cstdint>

namespace zr {

struct InteractionState {
  bool correctionMode = false;     // the correction is shown; the menus are locked meanwhile
  bool exerciseDone = false;       // set by the drawing check: the exercise loop ends
  uint8_t attempts = 0;            // 0 exact at the first try, 1 at the second, 2 failed twice
  bool fairCopyOn = false;         // "Mise au net": thick outlines, every class in black
  bool targetViewPrompt = false;   // the pupil is asked which view to paste into
  uint8_t undoDepth = 0;           // pastes that can be taken back
  bool perspectiveOpened = false;  // the perspective window was opened in this exercise
  std::array<uint8_t, 5> taquetLit{0, 7, 7, 7, 7};  // colour of taquets 1..4; 7 = not lit
};

}  // namespace zr
