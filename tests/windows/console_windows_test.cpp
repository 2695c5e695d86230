// The Windows console: the text screens show in code page 850, and its stop events come as the
// stop signals do on Linux (Ctrl-C as SIGINT, which the program may take as a question and
// forget, Ctrl-Break as SIGTERM). Run in a console by console_test.sh.
#include <gtest/gtest.h>
#include <windows.h>

#include <csignal>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// Key presses put into the console's input, as a keyboard would.
void Type(HANDLE in, std::initializer_list<std::pair<WORD, wchar_t>> keys) {
  std::vector<INPUT_RECORD> records;
  for (const auto& [virtualKey, character] : keys) {
    INPUT_RECORD r{};
    r.EventType = KEY_EVENT;
    r.Event.KeyEvent.bKeyDown = TRUE;
    r.Event.KeyEvent.wRepeatCount = 1;
    r.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    r.Event.KeyEvent.uChar.UnicodeChar = character;
    records.push_back(r);
    r.Event.KeyEvent.bKeyDown = FALSE;
    records.push_back(r);
  }
  DWORD written = 0;
  WriteConsoleInputW(in, records.data(), static_cast<DWORD>(records.size()), &written);
}

TEST(WindowsConsole, KeysAndLinesComeInCodePage850) {
  if (GetConsoleWindow() == nullptr) AllocConsole();
  HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD mode = 0;
  if (!GetConsoleMode(in, &mode)) GTEST_SKIP() << "no console here";
  TerminalConsole console;
  // A letter with an accent, an arrow (0 then its scan code), Return.
  Type(in, {{'E', L'\u00e9'}, {VK_UP, 0}, {VK_RETURN, L'\r'}});
  EXPECT_EQ(console.ReadKey(), 0x82);
  EXPECT_EQ(console.ReadKey(), 0);
  EXPECT_EQ(console.ReadKey(), 0x48);
  EXPECT_EQ(console.ReadKey(), 0x0D);
  // A line, with the console's own editing: the backspace takes the letter before it.
  Type(in, {{'Z', L'Z'},
            {'O', L'o'},
            {'X', L'x'},
            {VK_BACK, L'\b'},
            {'E', L'\u00e9'},
            {VK_RETURN, L'\r'}});
  std::string line;
  ASSERT_TRUE(console.ReadLine(line));
  EXPECT_EQ(line, "Zo\u00e9");
  CloseHandle(in);
}

}  // namespace
}  // namespace zr
