// The standard streams of the Windows programs on a console: the parent's (a start from cmd.exe)
// before main, or the program's own when a text screen needs one (a start from the Start menu).
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "platform/console_streams.h"

namespace zr {

namespace {

// Whether a standard handle leads somewhere: a file, a pipe, the null device or a console. A
// program of the window subsystem started without a console has none.
bool Leads(DWORD which) {
  HANDLE h = GetStdHandle(which);
  if (h == nullptr || h == INVALID_HANDLE_VALUE) return false;
  return GetFileType(h) != FILE_TYPE_UNKNOWN;
}

#ifdef _UCRT
#error "the C streams are put on the console through msvcrt's FILE"
#endif

struct Stream {
  DWORD which;
  const wchar_t* device;
};
// Constant, for the code that runs before main; their descriptors are 0, 1 and 2.
constexpr int kStreams = 3;
constexpr Stream kStandard[kStreams] = {
    {STD_INPUT_HANDLE, L"CONIN$"}, {STD_OUTPUT_HANDLE, L"CONOUT$"}, {STD_ERROR_HANDLE, L"CONOUT$"}};
FILE* CStream(int i) {
  return i == 0 ? stdin : i == 1 ? stdout : stderr;
}

// Which streams went nowhere, looked at before the console comes: attaching one gives the
// streams without a handle the console's, but not the C library's streams.
struct Nowhere {
  bool stream[kStreams];
  bool any() const { return stream[0] || stream[1] || stream[2]; }
};
Nowhere GoingNowhere() {
  Nowhere n{};
  for (int i = 0; i < kStreams; ++i) n.stream[i] = !Leads(kStandard[i].which);
  return n;
}

// The console the program opened for its text screens, and the streams it put on it.
bool ownConsole = false;
Nowhere onOwnConsole{};

// Puts each stream that went nowhere on the console the process has now: its handle for the
// console code, its C stream (printf, fwrite) too, both in binary mode as the other streams are.
void PutStreamsOnConsole(const Nowhere& nowhere) {
  for (int i = 0; i < kStreams; ++i) {
    const Stream& s = kStandard[i];
    FILE* file = CStream(i);
    if (!nowhere.stream[i]) continue;
    HANDLE h = CreateFileW(s.device, GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) continue;
    // The descriptor of the stream (0, 1 or 2) on the console's handle, and the C stream on the
    // descriptor: a program started without a console has its C streams on none, and wine's C
    // library refuses to reopen such a stream (by the console's name or any other).
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_BINARY);
    if (fd < 0) {
      CloseHandle(h);
      continue;
    }
    if (fd != i) {
      const int moved = _dup2(fd, i);
      _close(fd);
      if (moved != 0) continue;
    }
    file->_file = i;
    file->_flag = i == 0 ? _IOREAD : _IOWRT;
    SetStdHandle(s.which, reinterpret_cast<HANDLE>(_get_osfhandle(i)));
    std::clearerr(file);
    // Unbuffered, as output to a console is: what is written shows before a key is read.
    if (i != 0) std::setvbuf(file, nullptr, _IONBF, 0);
  }
}

}  // namespace

void AttachParentConsole() {
  const Nowhere nowhere = GoingNowhere();
  if (!nowhere.any()) return;
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  PutStreamsOnConsole(nowhere);
}

bool ConsoleNeeded() {
  return GoingNowhere().any();
}

bool OpenConsoleIfNeeded() {
  const Nowhere nowhere = GoingNowhere();
  if (!nowhere.any()) return true;
  if (GetConsoleWindow() == nullptr) {
    if (!AllocConsole()) return false;
    ownConsole = true;
  }
  PutStreamsOnConsole(nowhere);
  if (ownConsole)
    for (int i = 0; i < kStreams; ++i) onOwnConsole.stream[i] |= nowhere.stream[i];
  return !GoingNowhere().any();
}

void CloseOwnConsole() {
  if (!ownConsole) return;
  std::fflush(stdout);
  std::fflush(stderr);
  for (int i = 0; i < kStreams; ++i) {
    if (!onOwnConsole.stream[i]) continue;
    // The descriptor goes to the null device rather than closed, so that no file opened later
    // takes its number (and the C stream's output with it); the stream goes nowhere again.
    HANDLE nul =
        CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    const int fd =
        nul == INVALID_HANDLE_VALUE ? -1 : _open_osfhandle(reinterpret_cast<intptr_t>(nul), 0);
    if (fd >= 0 && fd != i) {
      _dup2(fd, i);
      _close(fd);
    }
    SetStdHandle(kStandard[i].which, nullptr);
  }
  FreeConsole();
  ownConsole = false;
  onOwnConsole = {};
}

}  // namespace zr
