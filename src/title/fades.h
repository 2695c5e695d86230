// The fades of the sixteen colours: the fade table, the image of the colour registers that is sent
// to the screen in one block, fades in and out at the retrace rate, and the timed wait between
// them.
#pragma once
#include <array>
#include <cstdint>

#include "platform/graphics.h"

namespace zr {

struct Ui;

inline constexpr int kFadeLevels = 64;  // colour levels 0..63
inline constexpr int kFadeSteps = 64;   // fade steps 0 (black) .. 63 (full level)

// Entry [v][k]: colour level v as shown at fade step k.
using FadeTable = std::array<std::array<uint8_t, kFadeSteps>, kFadeLevels>;

// The state of the palette unit, kept for the whole run.
struct TitleState {
  FadeTable fadeTable{};                // filled once by BuildFadeTable
  std::array<Rgb6, 64> colourBuffer{};  // image of the 64 colour registers, sent in one block
  bool escapeFade = false;              // Esc in a fade or wait: every later one is cut short
};

// Entry (v, k) = v × √(k / 63), to the nearest: the first steps of a fade-in brighten fastest.
void BuildFadeTable(FadeTable& table);

// Sends colourBuffer to the 64 colour registers.
void SendColourBuffer(Ui& ui, const TitleState& title);

// The registers of the sixteen colours become (0, 0, 0) in colourBuffer, which is sent.
void SetAllBlack(Ui& ui, TitleState& title);

// Fade steps 1..63 (fade-in) or 63..0 (fade-out), two retraces each: every colour of the colour
// table shown at the step's level. Esc sets escapeFade; with escapeFade the fade goes straight
// to its last step.
void FadeIn(Ui& ui, TitleState& title);
void FadeOut(Ui& ui, TitleState& title);

// Waits about 2 s (1 s once escapeFade is set), at once over when a key is pressed; the keys are
// dropped and Esc sets escapeFade.
void TimedWait(Ui& ui, TitleState& title);

}  // namespace zr
