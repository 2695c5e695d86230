// The Windows console: the text screens show in code page 850, and its stop events come as the
// stop signals do on Linux (Ctrl-C as SIGINT, which the program may take as a question and
// forget, Ctrl-Break as SIGTERM). Run in a console by console_test.sh.
#include <gtest/gtest.h>
#include <windows.h>

#include <csignal>
#include <string>

#include "platform/stop_signals.h"
#include "platform/terminal_console.h"

namespace zr {
namespace {

// The signal noted within two seconds of the event, 0 when none came.
int SignalAfter(DWORD event) {
  if (!GenerateConsoleCtrlEvent(event, 0)) return -1;
  for (int i = 0; i < 200 && PendingStopSignal() == 0; ++i) Sleep(10);
  return PendingStopSignal();
}

TEST(WindowsConsole, StopEventsAreNotedAsSignals) {
  // The events are those of a console: the test's own when it has none.
  if (GetConsoleWindow() == nullptr) AllocConsole();
  InstallStopSignals();
  // Without a console to give (plain wine) there are no console events: the test is run in
  // one by console_test.sh.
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

TEST(WindowsConsole, TextShowsInCodePage850) {
  if (GetConsoleWindow() == nullptr) AllocConsole();
  HANDLE out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(out, &info)) GTEST_SKIP() << "no console here";
  TerminalConsole console;
  EXPECT_EQ(GetConsoleOutputCP(), 850u);
  ASSERT_TRUE(GetConsoleScreenBufferInfo(out, &info));
  const COORD at = info.dwCursorPosition;
  const std::wstring want = L"\u00c9l\u00e8ve \u00e0 l'\u00e9cole";
  console.Write("Élève à l'école");
  wchar_t shown[32] = {};
  DWORD n = 0;
  ReadConsoleOutputCharacterW(out, shown, static_cast<DWORD>(want.size()), at, &n);
  EXPECT_EQ(std::wstring(shown, n), want);
  CloseHandle(out);
}

}  // namespace
}  // namespace zr
