// A backend for the text screens alone: the terminal's console on the real clock, with no window,
// no sound and no input of its own, so that the teacher's text-mode options need no display.
#pragma once
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/terminal_console.h"

namespace zr {

class TerminalBackend final : public Backend {
 public:
  void Pump(std::vector<BackendEvent>&, PollKind, bool) override {}
  bool InRealTime() const override { return true; }
  bool ShowsFrames() const override { return false; }
  void Present(const Frame&) override {}
  uint64_t TicksMs() override;
  LocalDateTime Now() override;
  void Sleep(int ms) override;
  void Tone(int) override {}
  void WarpPointer(int, int) override {}
  ConsoleDevice& Console() override { return console_; }

 private:
  TerminalConsole console_;
};

}  // namespace zr
