// A backend that shows and sounds nothing, takes no input of its own and never waits, on a clock
// that only its calls move: what benchmarks run on, and the base of tests that drive the platform
// by hand (they feed `input`, set the clock, and override what they watch).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace zr {

class NullBackend : public Backend, public ConsoleDevice {
 public:
  // `showsFrames`: frames are composed and presented as for a window; `msPerPoll`: how far every
  // poll moves the clock (so that a loop of polls presents each changed screen).
  explicit NullBackend(bool showsFrames = false, uint64_t msPerPoll = 0)
      : showsFrames_(showsFrames), msPerPoll_(msPerPoll) {}

  void Pump(std::vector<BackendEvent>& events, PollKind, bool) override;
  bool ShowsFrames() const override { return showsFrames_; }
  void Present(const Frame& frame) override { lastPixel_ = frame.pixels[0]; }
  uint64_t TicksMs() override { return nowMs; }
  bool ClockIsVirtual() const override { return true; }  // its clock moves only by hand
  LocalDateTime Now() override { return now; }
  void Sleep(int ms) override { nowMs += static_cast<uint64_t>(ms > 0 ? ms : 0); }
  void Tone(int) override {}
  void WarpPointer(int, int) override {}
  ConsoleDevice& Console() override { return *this; }

  void Write(const std::string&) override {}
  bool ReadLine(std::string&) override { return false; }
  bool KeyPressed() override { return false; }
  int ReadKey() override { return -1; }
  void DiscardPendingKeys() override {}

  uint64_t nowMs = 1000;            // TicksMs
  LocalDateTime now;                // what the wall clock reads
  std::vector<BackendEvent> input;  // given by the next Pump, stamped with its time

 private:
  bool showsFrames_;
  uint64_t msPerPoll_;
  uint8_t lastPixel_ = 0;  // something of each frame is looked at
};

}  // namespace zr
