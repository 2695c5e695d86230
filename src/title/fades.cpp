// Fades of the colour registers at the retrace rate, and the timed wait between two fades.
#include "title/fades.h"

#include <cmath>

#include "title/colour_table.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

constexpr int kLastStep = kFadeSteps - 1;
constexpr int kRetracesPerStep = 2;
constexpr int kWaitTenths = 20;  // the timed wait in tenths of a second, halved after Esc
constexpr int kWaitTenthMs = 100;

// Puts every colour of the table into colourBuffer at fade step k.
void SetStep(TitleState& title, int k) {
  for (const ColourEntry& c : kColourTable) {
    const auto step = static_cast<std::size_t>(k);
    title.colourBuffer[c.colourRegister] =
        Rgb6{title.fadeTable[c.red][step], title.fadeTable[c.green][step],
             title.fadeTable[c.blue][step]};
  }
}

// Reads a waiting key, if any; Esc cuts every later fade and wait short.
void NoteEscape(Ui& ui, TitleState& title) {
  if (KeyPressed(ui) && ReadKeyCode(ui) == kKeyEsc) title.escapeFade = true;
}

// One step of a fade: the levels of step k go out after two retraces, then a key may cut it short.
void ShowStep(Ui& ui, TitleState& title, int k) {
  SetStep(title, k);
  for (int i = 0; i < kRetracesPerStep; ++i) ui.platform.WaitRetrace();
  SendColourBuffer(ui, title);
  NoteEscape(ui, title);
}

}  // namespace

void BuildFadeTable(FadeTable& table) {
  for (int v = 0; v < kFadeLevels; ++v)
    for (int k = 0; k < kFadeSteps; ++k)
      table[static_cast<std::size_t>(v)][static_cast<std::size_t>(k)] =
          static_cast<uint8_t>(std::lround(v * std::sqrt(k / double{kLastStep})));
}

void SendColourBuffer(Ui& ui, const TitleState& title) {
  ui.g.SetAllColourRegisters(title.colourBuffer);
}

void SetAllBlack(Ui& ui, TitleState& title) {
  for (const ColourEntry& c : kColourTable) title.colourBuffer[c.colourRegister] = Rgb6{};
  SendColourBuffer(ui, title);
}

void FadeIn(Ui& ui, TitleState& title) {
  for (int k = 1; k <= kLastStep; ++k) {
    ShowStep(ui, title, k);
    if (title.escapeFade && k < kLastStep - 1) k = kLastStep - 1;
  }
}

void FadeOut(Ui& ui, TitleState& title) {
  for (int k = kLastStep; k >= 0; --k) {
    ShowStep(ui, title, k);
    if (title.escapeFade && k > 1) k = 1;
  }
}

void TimedWait(Ui& ui, TitleState& title) {
  const int tenths = title.escapeFade ? kWaitTenths / 2 : kWaitTenths;
  FlushKeyboard(ui);
  // NOTE: a key ends the waiting but not the loop: the remaining tenths pass without a delay.
  for (int i = 0; i < tenths; ++i)
    if (!KeyPressed(ui)) ui.platform.Delay(kWaitTenthMs);
  NoteEscape(ui, title);
  FlushKeyboard(ui);
}

}  // namespace zr
