// What the platform hands a window backend: frames only when the screen changed, at most one
// every 16 ms, and the moment a held-back frame falls due; and how it takes a window's input.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace zr {
namespace {

// A window backend on a hand-driven clock that records what it is given.
class RecordingBackend final : public Backend, public ConsoleDevice {
 public:
  void Pump(std::vector<BackendEvent>& events, PollKind, bool) override {
    wakes.push_back(wake_);
    events.insert(events.end(), input.begin(), input.end());
    input.clear();
  }
  void SetWakeTime(uint64_t ticksMs) override { wake_ = ticksMs; }
  bool ShowsFrames() const override { return true; }
  void Present(const Frame& frame) override { frames.push_back(frame); }
  uint64_t TicksMs() override { return nowMs; }
  bool ClockIsVirtual() const override { return true; }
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

  uint64_t nowMs = 1000;            // the clock
  std::vector<Frame> frames;        // presented, in order
  std::vector<uint64_t> wakes;      // the wake time in force at each Pump
  std::vector<BackendEvent> input;  // given by the next Pump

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

// A click shorter than 60 ms (a tap on a touch pad comes down and up in one poll) is seen held
// for 60 ms, as a program that looks at the buttons once a round of several polls needs; what
// came after the release, and what comes meanwhile, follows it in order.
TEST(WindowInput, AClickWithinOnePollIsSeenHeldForAShortClick) {
  RecordingBackend b;
  Platform p(b);
  auto button = [](int which, bool down) {
    BackendEvent e;
    e.type = BackendEvent::Type::MouseButton;
    e.button = which;
    e.down = down;
    return e;
  };
  BackendEvent key;
  key.type = BackendEvent::Type::Key;
  key.stroke = {'a', 0x1E};
  b.input = {button(kMouseLeft, true), button(kMouseLeft, false), button(kMouseRight, true)};
  int x = 0, y = 0, held = 0;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseLeft);
  b.input = {key};
  b.nowMs += 59;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseLeft) << "still within the hold";
  EXPECT_EQ(b.wakes.back(), 1060u) << "the poll rests no longer than the hold";
  EXPECT_TRUE(p.keyboard.BufferEmpty()) << "the key came after the release";
  b.nowMs += 1;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseRight);
  EXPECT_FALSE(p.keyboard.BufferEmpty());
  // A release in a later poll that still comes too soon waits as well; one after a click's
  // time does not.
  b.nowMs += 100;
  b.input = {button(kMouseRight, false), button(kMouseLeft, true)};
  p.mouse.GetState(x, y, held);
  b.nowMs += 30;
  b.input = {button(kMouseLeft, false)};
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseLeft);
  b.nowMs += 30;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, 0);
  b.input = {button(kMouseRight, true)};
  p.mouse.GetState(x, y, held);
  b.nowMs += 60;
  b.input = {button(kMouseRight, false)};
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, 0);
}

}  // namespace
}  // namespace zr
