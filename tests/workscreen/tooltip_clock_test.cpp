// The tooltip timer tells the platform when it needs the clock again, so that an idle window
// sleeps until a tooltip is due instead of every hundredth of a second.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "workscreen/tooltips.h"
#include "workscreen/work_ui.h"

namespace zr {
namespace {

// A backend on a clock set by hand, that records each hint it is given.
class HintBackend final : public Backend, public ConsoleDevice {
 public:
  void Pump(std::vector<BackendEvent>&, PollKind, bool) override {}
  void ClockWantedIn(int hundredths) override { hints.push_back(hundredths); }
  bool ShowsFrames() const override { return false; }
  void Present(const Frame&) override {}
  uint64_t TicksMs() override { return 0; }
  bool ClockIsVirtual() const override { return true; }
  LocalDateTime Now() override { return now; }
  void Sleep(int) override {}
  void Tone(int) override {}
  void WarpPointer(int, int) override {}
  ConsoleDevice& Console() override { return *this; }
  void Write(const std::string&) override {}
  bool ReadLine(std::string&) override { return false; }
  bool KeyPressed() override { return false; }
  int ReadKey() override { return -1; }
  void DiscardPendingKeys() override {}

  LocalDateTime now;       // what the clock reads
  std::vector<int> hints;  // ClockWantedIn, in order
};

TEST(TooltipClock, TheTimerAsksForTheClockWhenTheRestCanEnd) {
  HintBackend b;
  Platform platform(b);
  WorkUi ui(platform);
  platform.graphics.InitGraph();
  platform.mouse.Reset();
  const TrackerContext context;
  ui.work.tooltips.on = true;
  b.now.second = 10;
  b.now.hundredths = 20;  // 1020 in the minute
  // The pointer arrived: a tooltip is due once 1071 is reached.
  TooltipTimer(ui, context);
  ASSERT_EQ(b.hints.size(), 1u);
  EXPECT_EQ(b.hints.back(), 51);
  b.now.hundredths = 60;  // 1060: still resting
  TooltipTimer(ui, context);
  EXPECT_EQ(b.hints.back(), 11);
  // Past it: the tooltip (none here, the pointer is in no region) and the next one 3 s on.
  b.now.hundredths = 71;
  TooltipTimer(ui, context);
  EXPECT_EQ(b.hints.back(), 300);
  // A rest stamp that the minute cannot pass asks for no clock at all.
  ui.work.tooltips.restStamp = 5980;
  b.now.second = 59;
  b.now.hundredths = 90;
  TooltipTimer(ui, context);
  EXPECT_EQ(b.hints.back(), Backend::kNoClockWanted);
}

}  // namespace
}  // namespace zr
