// Keys, numbers and lines asked on the text console.
#include "shell/console_questions.h"

#include <algorithm>

#include "platform/ascii.h"
#include "platform/console.h"

namespace zr {

// Leading spaces are skipped; a blank answer, a sign or a trailing space gives -1.
int AnswerNumber(std::string_view answer) {
  std::size_t i = answer.find_first_not_of(' ');
  if (i == std::string_view::npos) return -1;
  int v = 0;
  for (; i < answer.size(); ++i) {
    if (answer[i] < '0' || answer[i] > '9') return -1;
    // Capping at every digit keeps a long answer from overflowing int, and 99999 is still far
    // above the 255 that AskNumber accepts.
    v = std::min(v * 10 + (answer[i] - '0'), 99999);
  }
  return v;
}

int AskKey(ConsoleDevice& console, std::string_view allowed) {
  ConsoleSaveCursor(console);
  for (;;) {
    ConsoleDiscardKeys(console);
    int key = ConsoleReadKey(console);
    if (key < 0) return kConsoleEnded;
    if (key == 0) {
      // An extended key (an arrow, a function key) is no answer: its scan code is dropped.
      if (ConsoleReadKey(console) < 0) return kConsoleEnded;
      key = 0;
    }
    key = AsciiUpper(key);
    // Control characters and DEL are not echoed, but they still reach the test against `allowed`.
    if (key >= 0x20 && key != 0x7F) ConsoleWrite(console, std::string(1, static_cast<char>(key)));
    ConsoleWriteLine(console, "");
    // The 0 of an extended key is never looked up; after a refusal the cursor returns to the saved
    // place and the echo is erased.
    if (key != 0 && allowed.find(static_cast<char>(key)) != std::string_view::npos) return key;
    ConsoleRestoreCursor(console);
    ConsoleClearToEndOfLine(console);
  }
}

int AskNumber(ConsoleDevice& console) {
  ConsoleSaveCursor(console);
  for (;;) {
    std::string line;
    if (!ConsoleReadLine(console, line)) return kConsoleEnded;
    const int n = AnswerNumber(line);
    // Both -1 and 256 or more ask again, so "300" is refused here rather than cut down.
    if (n >= 0 && n <= 255) return n;
    ConsoleRestoreCursor(console);
    ConsoleClearToEndOfLine(console);
  }
}

bool AskLine(ConsoleDevice& console, std::size_t maxLength, std::string& line) {
  if (!ConsoleReadLine(console, line)) return false;
  // An overlong line is shortened without asking again.
  if (line.size() > maxLength) line.resize(maxLength);
  return true;
}

}  // namespace zr
