// The headless backend: input from a script, time from a virtual clock that polls and delays
// advance, screens written as PNG files on request; no window, no sound.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/headless/script.h"
#include "platform/text_screen.h"

namespace zr {

class HeadlessBackend final : public Backend, public ConsoleDevice {
 public:
  // `shotsFolder` receives the PNGs of `shot` commands ("" = the current folder).
  HeadlessBackend(std::vector<ScriptStep> steps, std::string shotsFolder);

  void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) override;
  bool ShowsFrames() const override { return false; }
  void Present(const Frame&) override {}
  uint64_t TicksMs() override { return nowUs_ / 1000; }
  bool ClockIsVirtual() const override { return true; }
  LocalDateTime Now() override;
  void Sleep(int ms) override;
  void Tone(int hertz) override;
  void WarpPointer(int, int) override {}  // the script's moves say where the pointer is
  ConsoleDevice& Console() override { return *this; }

  void Write(const std::string& utf8) override;
  bool ReadLine(std::string& utf8) override;
  bool KeyPressed() override;
  int ReadKey() override;
  // Keys of a script come one at a time when the program waits for one: none is ever ahead.
  void DiscardPendingKeys() override {}

  // The text-mode screen as a terminal of 80 × 25 would show it.
  const TextScreen& ConsoleScreen() const { return console_; }

  // The tones sounded so far: (virtual milliseconds, hertz, 0 for silence).
  const std::vector<std::pair<uint64_t, int>>& Tones() const { return tones_; }
  // Called when the script has run out and the program waits for input (in graphics or on the
  // console): the steps it returns are played next; none ends the script as usual. Lets a test
  // drive the program from its state.
  using Refill = std::function<std::vector<ScriptStep>()>;
  void SetRefill(Refill refill) { refill_ = std::move(refill); }
  // How long the program may poll for input after the script ran out before the run ends.
  static constexpr uint64_t kEndGraceUs = 5'000'000;

 private:
  // Pump without the events' times.
  void PumpScript(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting);
  void Issue(const ScriptStep& step, std::vector<BackendEvent>& events);
  void Repeat(std::vector<BackendEvent>& events);
  [[noreturn]] void ScriptEnded();
  // A `hold` step: waits in real time for a stop signal, at most kHoldLimitSeconds.
  void Hold(const ScriptStep& step);
  static constexpr int kHoldLimitSeconds = 30;
  // The console waits and the script has run out: asks the refill for more. True when it gave.
  bool RefillConsole();
  // A `wait` or `at` met by a console read: lets its time pass and says so; false for others.
  bool PassConsoleTime(const ScriptStep& step);

  std::vector<ScriptStep> steps_;                // the whole script
  std::size_t next_ = 0;                         // first step not yet issued
  std::string shotsFolder_;                      // where shots go
  uint64_t nowUs_ = 0;                           // virtual time since the start, microseconds
  uint64_t clockBaseMs_;                         // wall clock (ms since 1970, local) at nowUs_ == 0
  uint64_t notBeforeUs_ = 0;                     // the next step waits until then
  int pollsSinceStep_ = 0;                       // input polls since the last step was issued
  uint64_t endedAtUs_ = 0;                       // input polling time since the script ran out
  uint8_t shift_ = 0;                            // modifiers held, Num Lock
  const KeyInfo* held_ = nullptr;                // a non-modifier key held down (auto-repeat)
  uint64_t nextRepeatUs_ = 0;                    // when the held key repeats next
  std::vector<std::pair<uint64_t, int>> tones_;  // see Tones
  int pendingScan_ = -1;                         // console ReadKey: scan code after a 0
  Refill refill_;                                // see SetRefill
  TextScreen console_;                           // see ConsoleScreen
};

}  // namespace zr
