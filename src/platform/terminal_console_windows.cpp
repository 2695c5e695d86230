// The text console on Windows: on the console itself (set to code page 850), the characters
// written as such with their escape sequences where the console takes them, keys read as
// events; to and from files and pipes, UTF-8 as on Linux. Ctrl-C and the console's close come as
// the stop signals. A program started without a console opens one when a text screen shows.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/console_streams.h"
#include "platform/cp850.h"
#include "platform/terminal_console.h"

namespace zr {

namespace {
// NOTE: the console is one per process, so its saved mode and its keys read ahead are too.
DWORD savedInputMode = 0;
std::string pendingBytes;  // UTF-8 bytes of keys read from the console, not yet taken

HANDLE In() {
  return GetStdHandle(STD_INPUT_HANDLE);
}
HANDLE Out() {
  return GetStdHandle(STD_OUTPUT_HANDLE);
}

bool IsConsole(HANDLE h) {
  DWORD mode = 0;
  return GetConsoleMode(h, &mode) != 0;
}

void AppendUtf8(std::wstring_view wide, std::string& out) {
  if (wide.empty()) return;
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  if (n <= 0) return;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(n));
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data() + at, n,
                      nullptr, nullptr);
}

// The bytes a key-down event of the console gives, as a terminal would send them: its character
// in UTF-8, an arrow or Home/End as an escape sequence.
void AppendKey(const KEY_EVENT_RECORD& key, std::string& out) {
  if (!key.bKeyDown) return;
  const char* sequence = nullptr;
  switch (key.wVirtualKeyCode) {
    case VK_UP:
      sequence = "\x1b[A";
      break;
    case VK_DOWN:
      sequence = "\x1b[B";
      break;
    case VK_RIGHT:
      sequence = "\x1b[C";
      break;
    case VK_LEFT:
      sequence = "\x1b[D";
      break;
    case VK_HOME:
      sequence = "\x1b[H";
      break;
    case VK_END:
      sequence = "\x1b[F";
      break;
    default:
      break;
  }
  for (WORD n = 0; n < key.wRepeatCount; ++n) {
    if (sequence != nullptr)
      out += sequence;
    else if (key.uChar.UnicodeChar != 0)
      AppendUtf8(std::wstring_view(&key.uChar.UnicodeChar, 1), out);
  }
}

// How the console is written, the same for every TerminalConsole of the process. A program of
// the window subsystem started without a console opens one only when a text screen shows, not
// when a console is made (a window's backend holds one it may never use): then at the first use.
struct ConsoleForm {
  bool known = false;
  bool utf8 = true;      // to a file or a pipe
  bool escapes = false;  // the console takes escape sequences
};
ConsoleForm form;

// On the console (utf8 false), code page 850 and the escape sequences when the console takes
// them; to a file or a pipe, UTF-8 without them.
void FindForm() {
  const bool console = IsConsole(Out());
  form.utf8 = !console;
  form.escapes = false;
  if (console) {
    SetConsoleOutputCP(850);
    SetConsoleCP(850);
    DWORD mode = 0;
    form.escapes =
        GetConsoleMode(Out(), &mode) &&
        SetConsoleMode(Out(), mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
  form.known = true;
}

// Before each use: the console opened if it must be (again, after the program closed the one it
// had opened), its form taken.
void Prepare(bool& utf8, bool& escapes) {
  if (!form.known || ConsoleNeeded()) {
    OpenConsoleIfNeeded();
    FindForm();
  }
  utf8 = form.utf8;
  escapes = form.escapes;
}
}  // namespace

TerminalConsole::TerminalConsole() {
  if (!ConsoleNeeded()) FindForm();
  utf8_ = form.utf8;
  escapes_ = form.escapes;
}

TerminalConsole::~TerminalConsole() {
  LeaveRawMode();
}

void TerminalConsole::Write(const std::string& utf8) {
  Prepare(utf8_, escapes_);
  const std::string out = escapes_ ? utf8 : WithoutEscapes(utf8);
  if (!utf8_) {
    // On the console: its characters themselves, whatever byte form the console would read.
    std::wstring wide;
    for (std::size_t i = 0; i < out.size();)
      wide += static_cast<wchar_t>(detail::DecodeUtf8(out.data(), out.size(), i));
    DWORD written = 0;
    if (WriteConsoleW(Out(), wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr))
      return;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void TerminalConsole::DiscardPendingKeys() {
  Prepare(utf8_, escapes_);
  pendingScan_ = -1;
  // Keys typed ahead on the console are dropped; input from a file or a pipe is all kept.
  if (!IsConsole(In())) return;
  peeked_ = -1;
  pendingBytes.clear();
  FlushConsoleInputBuffer(In());
}

bool TerminalConsole::ReadLine(std::string& utf8) {
  Prepare(utf8_, escapes_);
  LeaveRawMode();
  utf8.clear();
  if (peeked_ < 0 && pendingBytes.empty() && IsConsole(In())) {
    // The console's own line editing and echo, then the line as UTF-8.
    wchar_t buffer[512];
    std::wstring line;
    for (;;) {
      StopIfSignalled();
      DWORD got = 0;
      if (!ReadConsoleW(In(), buffer, 512, &got, nullptr)) return false;
      StopIfSignalled();
      if (got == 0) return !line.empty();
      line.append(buffer, got);
      if (line.back() == L'\n') break;
    }
    line.pop_back();
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    AppendUtf8(line, utf8);
    return true;
  }
  int c = peeked_ >= 0 ? peeked_ : ReadByte(-1);
  peeked_ = -1;
  if (c < 0) return false;
  while (c >= 0 && c != '\n') {
    utf8 += static_cast<char>(c);
    c = ReadByte(-1);
  }
  if (!utf8.empty() && utf8.back() == '\r') utf8.pop_back();
  return true;
}

void TerminalConsole::EnterRawMode() {
  Prepare(utf8_, escapes_);
  if (raw_ || !IsConsole(In())) return;
  if (!GetConsoleMode(In(), &savedInputMode)) return;
  // Single keys without echo; Ctrl-C still comes as the stop event.
  if (SetConsoleMode(In(), ENABLE_PROCESSED_INPUT)) raw_ = true;
}

void TerminalConsole::LeaveRawMode() {
  if (!raw_) return;
  SetConsoleMode(In(), savedInputMode);
  raw_ = false;
}

int TerminalConsole::ReadByte(int timeoutMs) {
  Prepare(utf8_, escapes_);
  const HANDLE in = In();
  // The waits are cut in slices: a stop event is seen within one.
  constexpr DWORD kSliceMs = 50;
  DWORD waited = 0;
  if (IsConsole(in)) {
    while (pendingBytes.empty()) {
      StopIfSignalled();
      if (timeoutMs >= 0 && waited >= static_cast<DWORD>(timeoutMs)) return -2;
      const DWORD slice = timeoutMs < 0
                              ? kSliceMs
                              : std::min<DWORD>(kSliceMs, static_cast<DWORD>(timeoutMs) - waited);
      const DWORD ready = WaitForSingleObject(in, slice);
      waited += slice;
      if (ready == WAIT_FAILED) return -1;
      if (ready != WAIT_OBJECT_0) continue;
      INPUT_RECORD records[16];
      DWORD got = 0;
      if (!ReadConsoleInputW(in, records, 16, &got)) return -1;
      for (DWORD i = 0; i < got; ++i)
        if (records[i].EventType == KEY_EVENT) AppendKey(records[i].Event.KeyEvent, pendingBytes);
    }
    const auto c = static_cast<unsigned char>(pendingBytes.front());
    pendingBytes.erase(0, 1);
    return c;
  }
  // A pipe tells what it holds; a file always has its next byte ready.
  if (GetFileType(in) == FILE_TYPE_PIPE) {
    for (;;) {
      StopIfSignalled();
      DWORD available = 0;
      if (!PeekNamedPipe(in, nullptr, 0, nullptr, &available, nullptr)) return -1;  // closed
      if (available > 0) break;
      if (timeoutMs >= 0 && waited >= static_cast<DWORD>(timeoutMs)) return -2;
      Sleep(timeoutMs < 0 ? 10 : 1);
      waited += timeoutMs < 0 ? 10 : 1;
    }
  }
  unsigned char c = 0;
  DWORD got = 0;
  if (!ReadFile(in, &c, 1, &got, nullptr) || got != 1) return -1;
  return c;
}

}  // namespace zr
