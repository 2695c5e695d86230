// What the platform hands a window backend: frames only when the screen changed, at most one
// every 16 ms, and the moment a held-back frame falls due.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace zr {
namespace {

// A window backend on a hand-driven clock that records what it is given.
class RecordingBackend final : public Backend, public ConsoleDevice {
 public:
  void Pump(std::vector<BackendEvent>&, PollKind, bool) override { wakes.push_back(wake_); }
  void SetWakeTime(uint64_t ticksMs) override { wake_ = ticksMs; }
  bool ShowsFrames() const override { return true; }
  void Present(const Frame& frame) override { frames.push_back(frame); }
  uint64_t TicksMs() override { return nowMs; }
  LocalDateTime Now() override { return {}; }
  void Sleep(int ms) override { nowMs += static_cast<uint64_t>(ms); }
  void Tone(int) override {}
  void WarpPointer(int, int) override {}
  ConsoleDevice& Console() override { return *this; }
  void Write(const std::string&) override {}
  bool ReadLine(std::string&) override { return false; }
  bool KeyPressed() override { return false; }
  int ReadKey() override { return -1; }
  void DiscardPendingKeys() override {}

  uint64_t nowMs = 1000;        // the clock
  std::vector<Frame> frames;    // presented, in order
  std::vector<uint64_t> wakes;  // the wake time in force at each Pump

 private:
  uint64_t wake_ = kNoWake;
};

TEST(Present, ChangedScreensGoOutAtTheFrameRateAndTheHeldBackOneIsWokenFor) {
  RecordingBackend b;
  Platform p(b);
  p.graphics.InitGraph();
  p.Service(PollKind::Input);
  ASSERT_EQ(b.frames.size(), 1u);
  EXPECT_EQ(b.wakes.back(), 0u);  // the first frame is due at once

  // Nothing changed: no frame, and no reason to wake.
  b.nowMs += 5;
  p.Service(PollKind::Input);
  EXPECT_EQ(b.frames.size(), 1u);
  EXPECT_EQ(b.wakes.back(), Backend::kNoWake);

  // A change 5 ms after a frame is held back, and the rest ends when it is due.
  p.graphics.PutPixel(10, 10, 4);
  p.Service(PollKind::Input);
  EXPECT_EQ(b.frames.size(), 1u);
  EXPECT_EQ(b.wakes.back(), 1016u);
  b.nowMs = 1016;
  p.Service(PollKind::Input);
  ASSERT_EQ(b.frames.size(), 2u);
  EXPECT_EQ(b.frames.back().pixels[10 * kScreenWidth + 10], 4);
  p.Service(PollKind::Input);
  EXPECT_EQ(b.wakes.back(), Backend::kNoWake);
}

}  // namespace
}  // namespace zr
