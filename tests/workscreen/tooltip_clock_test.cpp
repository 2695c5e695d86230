// The tooltip timer tells the platform when it needs the clock again, so that an idle window
// sleeps until a tooltip is due instead of every hundredth of a second.
#include <gtest/gtest.h>

#include "platform/null_backend.h"
#include "platform/platform.h"
#include "workscreen/tooltips.h"
#include "workscreen/work_ui.h"

namespace zr {
namespace {

TEST(TooltipClock, TheTimerAsksForTheClockWhenTheRestCanEnd) {
  NullBackend b;
  Platform platform(b);
  // The reading at 1000 ms, at the start of its hundredth, ends 11 ms later (the tick counter
  // truncates); a hint of h hundredths asks for the clock h - 1 hundredths after that.
  const auto hinted = [](int hundredths) { return 1011u + 10u * (hundredths - 1); };
  WorkUi ui(platform);
  platform.graphics.InitGraph();
  platform.mouse.Reset();
  const TrackerContext context;
  ui.work.tooltips.on = true;
  b.now.second = 10;
  b.now.hundredths = 20;  // 1020 in the minute
  // The pointer arrived: a tooltip is due once 1071 is reached.
  TooltipTimer(ui, context);
  EXPECT_EQ(platform.ClockNeededAtMs(), hinted(51));
  b.now.hundredths = 60;  // 1060: still resting
  TooltipTimer(ui, context);
  EXPECT_EQ(platform.ClockNeededAtMs(), hinted(11));
  // Past it: the tooltip (none here, the pointer is in no region) and the next one 3 s on.
  b.now.hundredths = 71;
  TooltipTimer(ui, context);
  // (Trying the tooltip polled, and that poll rested: the next pass says it again.)
  TooltipTimer(ui, context);
  EXPECT_EQ(platform.ClockNeededAtMs(), hinted(300));
  // A rest stamp that the minute cannot pass asks for no clock at all.
  ui.work.tooltips.restStamp = 5980;
  b.now.second = 59;
  b.now.hundredths = 90;
  TooltipTimer(ui, context);
  EXPECT_EQ(platform.ClockNeededAtMs(), Backend::kNoWake);
}

}  // namespace
}  // namespace zr
