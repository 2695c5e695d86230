// The programs of the window subsystem and the console: started from one, their output and their
// errors show on it, with their exit status; started without one, a text screen opens a console
// of their own. Run in a console by console_test.sh, which names the programs in ZR_PLANOVIA_EXE
// and ZR_RELEVO_EXE.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace zr {
namespace {

std::wstring Wide(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                    wide.data(), static_cast<int>(wide.size()));
  wide.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return wide;
}

// The text of the console's rows [from, to], each row's blanks at the end dropped.
std::wstring ConsoleRows(HANDLE out, SHORT from, SHORT to) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(out, &info)) return L"";
  std::wstring text;
  for (SHORT row = from; row <= to; ++row) {
    std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD n = 0;
    ReadConsoleOutputCharacterW(out, line.data(), static_cast<DWORD>(line.size()), {0, row}, &n);
    line.resize(n);
    while (!line.empty() && line.back() == L' ') line.pop_back();
    text += line + L"\n";
  }
  return text;
}

// Starts `command`, its handles not inherited.
PROCESS_INFORMATION Start(const std::wstring& command, DWORD flags, STARTUPINFOW& startup) {
  PROCESS_INFORMATION process{};
  std::wstring line = command;
  startup.cb = sizeof startup;
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                      &startup, &process))
    process.hProcess = nullptr;
  return process;
}

HANDLE ConsoleOut() {
  return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, 0, nullptr);
}

// The console of process `pid`, while its rows [0, 24] are read and `keys` typed into it; empty
// when it has none.
std::wstring LookAtConsoleOf(DWORD pid, const std::wstring& keys = L"") {
  if (!AttachConsole(pid)) return L"";
  HANDLE out = ConsoleOut();
  std::wstring shown = ConsoleRows(out, 0, 24);
  CloseHandle(out);
  if (!keys.empty()) {
    HANDLE in = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    for (wchar_t key : keys) {
      INPUT_RECORD r[2] = {};
      for (INPUT_RECORD& e : r) {
        e.EventType = KEY_EVENT;
        e.Event.KeyEvent.wRepeatCount = 1;
        e.Event.KeyEvent.wVirtualKeyCode = static_cast<WORD>(key);
        e.Event.KeyEvent.uChar.UnicodeChar = key;
      }
      r[0].Event.KeyEvent.bKeyDown = TRUE;
      DWORD written = 0;
      WriteConsoleInputW(in, r, 2, &written);
    }
    CloseHandle(in);
  }
  FreeConsole();
  return shown;
}

TEST(WindowsConsole, ProgramsWriteOnTheConsoleTheyStartFrom) {
  const char* planovia = std::getenv("ZR_PLANOVIA_EXE");
  const char* relevo = std::getenv("ZR_RELEVO_EXE");
  if (planovia == nullptr || relevo == nullptr) GTEST_SKIP() << "the programs are not named";
  HANDLE out = ConsoleOut();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(out, &info)) GTEST_SKIP() << "no console here";
  struct Case {
    std::string program, arguments;
    std::wstring shown;  // a line of what it writes
    DWORD status;
  };
  const Case cases[] = {
      // The help on standard output.
      {planovia, "--help", L"planovia [options] [F|M|D]", 0},
      {relevo, "--help", L"relevo [options]", 0},
      // An error on standard error, and its status.
      {relevo, "--csv", L"relevo: ", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program + " " + c.arguments);
    ASSERT_TRUE(GetConsoleScreenBufferInfo(out, &info));
    const SHORT from = info.dwCursorPosition.Y;
    STARTUPINFOW startup{};
    // A program of the window subsystem has no console of its own, whoever starts it; wine
    // gives it its parent's unless told not to, as the system does not.
    PROCESS_INFORMATION p =
        Start(L"\"" + Wide(c.program) + L"\" " + Wide(c.arguments), DETACHED_PROCESS, startup);
    ASSERT_NE(p.hProcess, nullptr);
    ASSERT_EQ(WaitForSingleObject(p.hProcess, 60000), WAIT_OBJECT_0);
    DWORD status = 99;
    GetExitCodeProcess(p.hProcess, &status);
    CloseHandle(p.hProcess);
    CloseHandle(p.hThread);
    EXPECT_EQ(status, c.status);
    ASSERT_TRUE(GetConsoleScreenBufferInfo(out, &info));
    const std::wstring shown = ConsoleRows(out, from, info.dwCursorPosition.Y);
    EXPECT_NE(shown.find(c.shown), std::wstring::npos) << "the console shows:\n"
                                                       << std::string(shown.begin(), shown.end());
  }
  CloseHandle(out);
}

TEST(WindowsConsole, OutputToAFileStaysThereFromAConsole) {
  const char* planovia = std::getenv("ZR_PLANOVIA_EXE");
  if (planovia == nullptr) GTEST_SKIP() << "the programs are not named";
  HANDLE out = ConsoleOut();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(out, &info)) GTEST_SKIP() << "no console here";
  const SHORT from = info.dwCursorPosition.Y;
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring name = std::wstring(folder) + L"zr_help.txt";
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                            0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // `planovia --help > zr_help.txt`: standard output to the file, the others on the console.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = file;
  std::wstring line = L"\"" + Wide(planovia) + L"\" --help";
  PROCESS_INFORMATION p{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS,
                             nullptr, nullptr, &startup, &p));
  ASSERT_EQ(WaitForSingleObject(p.hProcess, 60000), WAIT_OBJECT_0);
  CloseHandle(p.hProcess);
  CloseHandle(p.hThread);
  CloseHandle(file);
  char text[256] = {};
  DWORD n = 0;
  file =
      CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ReadFile(file, text, sizeof text - 1, &n, nullptr);
  CloseHandle(file);
  DeleteFileW(name.c_str());
  EXPECT_EQ(std::string(text, n).rfind("planovia [options] [F|M|D]\n", 0), 0u) << text;
  ASSERT_TRUE(GetConsoleScreenBufferInfo(out, &info));
  EXPECT_EQ(ConsoleRows(out, from, info.dwCursorPosition.Y).find(L"planovia"), std::wstring::npos);
  CloseHandle(out);
}

// The test gives its console up, to start PLANOVIA as the Start menu does, then opens another.
TEST(WindowsConsole, TextScreenOpensAConsoleOfItsOwn) {
  const char* planovia = std::getenv("ZR_PLANOVIA_EXE");
  if (planovia == nullptr) GTEST_SKIP() << "the programs are not named";
  FreeConsole();
  // No console to share and no standard handles, as from a shortcut.
  STARTUPINFOW startup{};
  startup.dwFlags = STARTF_USESTDHANDLES;
  PROCESS_INFORMATION p = Start(L"\"" + Wide(planovia) + L"\" ?", 0, startup);
  ASSERT_NE(p.hProcess, nullptr);
  // The guide's first page on the program's own console.
  std::wstring shown;
  for (int i = 0; i < 300 && shown.find(L"PERSONNALISATION") == std::wstring::npos; ++i) {
    Sleep(100);
    shown = LookAtConsoleOf(p.dwProcessId);
  }
  TerminateProcess(p.hProcess, 0);
  CloseHandle(p.hProcess);
  CloseHandle(p.hThread);
  AllocConsole();
  EXPECT_NE(shown.find(L"PERSONNALISATION"), std::wstring::npos)
      << "the console shows:\n"
      << std::string(shown.begin(), shown.end());
}

// From the configuration's shortcut, "back to the defaults" goes on to the window: the console
// the program opened for its text screen closes before the window opens.
TEST(WindowsConsole, TheConsoleOpenedForATextScreenClosesBeforeTheWindow) {
  const char* planovia = std::getenv("ZR_PLANOVIA_EXE");
  const char* classFolder = std::getenv("ZR_CLASS_FOLDER");
  if (planovia == nullptr || classFolder == nullptr) GTEST_SKIP() << "the programs are not named";
  FreeConsole();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  std::wstring line = L"\"" + Wide(planovia) + L"\" #";
  PROCESS_INFORMATION p{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             Wide(classFolder).c_str(), &startup, &p));
  bool asked = false;
  for (int i = 0; i < 300 && !asked; ++i) {
    Sleep(100);
    asked = LookAtConsoleOf(p.dwProcessId).find(L"(R)") != std::wstring::npos;
  }
  if (asked) LookAtConsoleOf(p.dwProcessId, L"R");
  bool closed = false;
  for (int i = 0; i < 150 && asked && !closed; ++i) {
    Sleep(100);
    closed = !AttachConsole(p.dwProcessId) && GetLastError() != ERROR_ACCESS_DENIED;
    if (!closed) FreeConsole();
  }
  const bool running = WaitForSingleObject(p.hProcess, 0) == WAIT_TIMEOUT;
  TerminateProcess(p.hProcess, 0);
  CloseHandle(p.hProcess);
  CloseHandle(p.hThread);
  AllocConsole();
  EXPECT_TRUE(asked) << "the configuration never showed";
  EXPECT_TRUE(closed) << "the console stayed";
  EXPECT_TRUE(running) << "the program did not go on to its window";
}

}  // namespace
}  // namespace zr
