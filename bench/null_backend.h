// The benchmarks' window: the platform's null backend presenting every changed screen, on a clock
// that moves on 20 ms at every poll: the cost of drawing and composing alone.
#pragma once
#include "platform/backend.h"

#if __has_include("platform/null_backend.h")
#include "platform/null_backend.h"

namespace zr::bench {

class NullBackend final : public zr::NullBackend {
 public:
  NullBackend() : zr::NullBackend(/*showsFrames=*/true, /*msPerPoll=*/20) {}
};

}  // namespace zr::bench

#else  // a tree from before the platform had one (the benchmarks' "before" column)

namespace zr::bench {

class NullBackend final : public Backend, public ConsoleDevice {
 public:
  void Pump(std::vector<BackendEvent>&, PollKind, bool) override { nowMs_ += 20; }
  bool ShowsFrames() const override { return true; }
  void Present(const Frame& frame) override { lastPixel_ = frame.pixels[0]; }
  uint64_t TicksMs() override { return nowMs_; }
  bool ClockIsVirtual() const override { return true; }
  LocalDateTime Now() override { return {}; }
  void Sleep(int ms) override { nowMs_ += static_cast<uint64_t>(ms > 0 ? ms : 0); }
  void Tone(int) override {}
  void WarpPointer(int, int) override {}
  ConsoleDevice& Console() override { return *this; }
  void Write(const std::string&) override {}
  bool ReadLine(std::string&) override { return false; }
  bool KeyPressed() override { return false; }
  int ReadKey() override { return -1; }
#ifndef ZR_BENCH_BEFORE  // the tree before the performance work has no such call
  void DiscardPendingKeys() override {}
#endif

 private:
  uint64_t nowMs_ = 1000;  // the clock
  uint8_t lastPixel_ = 0;  // something of each frame is looked at
};

}  // namespace zr::bench

#endif
