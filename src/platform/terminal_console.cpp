// Terminal console through termios and ANSI sequences.
#include "platform/terminal_console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "platform/cp850.h"

namespace zr {

namespace {
termios savedTermios;  // NOTE: the terminal is one per process, so its saved mode is too.
}

TerminalConsole::~TerminalConsole() {
  LeaveRawMode();
}

void TerminalConsole::Write(const std::string& utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

bool TerminalConsole::ReadLine(std::string& utf8) {
  LeaveRawMode();
  utf8.clear();
  if (peeked_ >= 0) {
    if (peeked_ != '\n') utf8 += static_cast<char>(peeked_);
    bool done = peeked_ == '\n';
    peeked_ = -1;
    if (done) return true;
  }
  std::string rest;
  if (!std::getline(std::cin, rest)) return !utf8.empty();
  utf8 += rest;
  if (!utf8.empty() && utf8.back() == '\r') utf8.pop_back();
  return true;
}

void TerminalConsole::EnterRawMode() {
  if (raw_ || !isatty(STDIN_FILENO)) return;
  if (tcgetattr(STDIN_FILENO, &savedTermios) != 0) return;
  termios raw = savedTermios;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) raw_ = true;
}

void TerminalConsole::LeaveRawMode() {
  if (!raw_) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
  raw_ = false;
}

int TerminalConsole::ReadByte(int timeoutMs) {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return -2;
  unsigned char c = 0;
  if (read(STDIN_FILENO, &c, 1) != 1) return -1;
  return c;
}

bool TerminalConsole::KeyPressed() {
  if (pendingScan_ >= 0 || peeked_ >= 0) return true;
  EnterRawMode();
  int c = ReadByte(1);
  if (c >= 0) peeked_ = c;
  return c >= 0;
}

int TerminalConsole::ReadKey() {
  if (pendingScan_ >= 0) {
    int s = pendingScan_;
    pendingScan_ = -1;
    return s;
  }
  EnterRawMode();
  int c = peeked_ >= 0 ? peeked_ : ReadByte(-1);
  peeked_ = -1;
  if (c < 0) return -1;
  if (c == 0x1B) {
    // An arrow or function key arrives as ESC [ letter; a lone ESC is the Esc key.
    int b = ReadByte(30);
    if (b != '[' && b != 'O') return 0x1B;
    int k = ReadByte(30);
    int scan = k == 'A'   ? 0x48
               : k == 'B' ? 0x50
               : k == 'C' ? 0x4D
               : k == 'D' ? 0x4B
               : k == 'H' ? 0x47
               : k == 'F' ? 0x4F
                          : 0;
    if (scan == 0) return 0x1B;
    pendingScan_ = scan;
    return 0;
  }
  if (c == '\n') return 0x0D;
  if (c == 0x7F) return 0x08;
  if (c >= 0x80) {
    // One UTF-8 character: gather its continuation bytes, give its code page 850 byte.
    std::string utf8(1, static_cast<char>(c));
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    for (int i = 0; i < extra; ++i) {
      int b = ReadByte(30);
      if (b < 0) break;
      utf8 += static_cast<char>(b);
    }
    std::string cp = Utf8ToCp850(utf8);
    return cp.empty() ? '?' : static_cast<uint8_t>(cp[0]);
  }
  return c;
}

}  // namespace zr
