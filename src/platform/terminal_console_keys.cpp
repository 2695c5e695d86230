// What the terminal console does the same on every system: the keys read from its bytes (an
// escape sequence for a movement key, UTF-8 for a character of code page 850), the output without
// escape sequences, and the stop.
#include <string>

#include "platform/cp850.h"
#include "platform/stop_signals.h"
#include "platform/terminal_console.h"

namespace zr {

std::string TerminalConsole::WithoutEscapes(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
      i += 2;
      while (i < text.size() && !(text[i] >= '@' && text[i] <= '~')) ++i;
      continue;
    }
    plain += text[i];
  }
  return plain;
}

void TerminalConsole::StopIfSignalled() {
  // Text mode comes before any session: nothing to save, the terminal or console to give back.
  const int signal = PendingStopSignal();
  if (signal == 0) return;
  LeaveRawMode();
  Write(escapes_ ? "\x1b[0m\n" : "\n");
  ExitForSignal(signal);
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
