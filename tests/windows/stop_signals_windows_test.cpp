// The console's stop events come as the stop signals do on Linux: Ctrl-C as SIGINT, which the
// program may take as a question and forget, Ctrl-Break as SIGTERM.
#include <gtest/gtest.h>
#include <windows.h>

#include <csignal>

#include "platform/stop_signals.h"

namespace zr {
namespace {

// The signal noted within two seconds of the event, 0 when none came.
int SignalAfter(DWORD event) {
  if (!GenerateConsoleCtrlEvent(event, 0)) return -1;
  for (int i = 0; i < 200 && PendingStopSignal() == 0; ++i) Sleep(10);
  return PendingStopSignal();
}

TEST(WindowsStopSignals, ConsoleEventsAreNotedAsSignals) {
  // The events are those of a console: the test's own when it has none.
  if (GetConsoleWindow() == nullptr) AllocConsole();
  InstallStopSignals();
  // Without a console to give (plain wine) there are no console events: the test is run in
  // one by console_events_test.sh.
  if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) GTEST_SKIP() << "no console events here";
  for (int i = 0; i < 200 && PendingStopSignal() == 0; ++i) Sleep(10);
  ForgetInterrupt();
  ASSERT_EQ(PendingStopSignal(), 0);
  EXPECT_EQ(SignalAfter(CTRL_C_EVENT), SIGINT);
  ForgetInterrupt();
  EXPECT_EQ(PendingStopSignal(), 0);
  // Wine sends no Ctrl-Break of its own; where the system sends it, it is a stop.
  if (GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, 0)) {
    for (int i = 0; i < 200 && PendingStopSignal() == 0; ++i) Sleep(10);
    EXPECT_EQ(PendingStopSignal(), SIGTERM);
  }
}

}  // namespace
}  // namespace zr
