// Terminal console through termios and ANSI sequences.
#include "platform/terminal_console.h"

#include <langinfo.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/cp850.h"

namespace zr {

namespace {
termios savedTermios;  // NOTE: the terminal is one per process, so its saved mode is too.

// The plain letter of an accented one of code page 850, '?' for other characters.
char PlainLetter(char32_t cp) {
  struct Fold {
    const char* letters;  // UTF-8
    char plain;
  };
  static constexpr Fold kFolds[] = {
      {"àâäáåã", 'a'}, {"ÀÂÄÁÅÃ", 'A'}, {"éèêë", 'e'},  {"ÉÈÊË", 'E'}, {"îïíì", 'i'},
      {"ÎÏÍÌ", 'I'},   {"ôöóòõ", 'o'},  {"ÔÖÓÒÕ", 'O'}, {"ùûüú", 'u'}, {"ÙÛÜÚ", 'U'},
      {"ç", 'c'},      {"Ç", 'C'},      {"ñ", 'n'},     {"Ñ", 'N'},    {"ÿý", 'y'},
  };
  for (const Fold& f : kFolds) {
    const std::size_t n = std::strlen(f.letters);
    for (std::size_t i = 0; i < n;)
      if (detail::DecodeUtf8(f.letters, n, i) == cp) return f.plain;
  }
  return '?';
}
}  // namespace

TerminalConsole::TerminalConsole() {
  escapes_ = isatty(STDOUT_FILENO) != 0;
  // The character set of the terminal is the one of the user's locale.
  const char* current = std::setlocale(LC_CTYPE, nullptr);
  const std::string saved = current != nullptr ? current : "C";
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  utf8_ = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  std::setlocale(LC_CTYPE, saved.c_str());
}

TerminalConsole::~TerminalConsole() {
  LeaveRawMode();
}

void TerminalConsole::Write(const std::string& utf8) {
  std::string out = escapes_ ? utf8 : WithoutEscapes(utf8);
  if (!utf8_) {
    std::string plain;
    for (std::size_t i = 0; i < out.size();) {
      const char32_t cp = detail::DecodeUtf8(out.data(), out.size(), i);
      plain += cp < 0x80 ? static_cast<char>(cp) : PlainLetter(cp);
    }
    out = std::move(plain);
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

void TerminalConsole::DiscardPendingKeys() {
  pendingScan_ = -1;
  // Keys typed ahead on a terminal are dropped; input from a file or a pipe is all kept.
  if (!isatty(STDIN_FILENO)) return;
  peeked_ = -1;
  tcflush(STDIN_FILENO, TCIFLUSH);
}

bool TerminalConsole::ReadLine(std::string& utf8) {
  // The terminal's own line editing and echo; read from the descriptor as single keys are, so
  // that no buffer holds back what a later key question should get.
  LeaveRawMode();
  utf8.clear();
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
  int ready = 0;
  do {
    ready = poll(&p, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) StopIfSignalled();
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return -2;
  unsigned char c = 0;
  ssize_t got = 0;
  do got = read(STDIN_FILENO, &c, 1);
  while (got < 0 && errno == EINTR);
  return got == 1 ? c : -1;
}

}  // namespace zr
