// Fuzz target for the answers typed on the text console before graphics: the first byte sets the
// length a line answer keeps, the rest is what the terminal's input holds. AnswerNumber reads it
// whole; then the questions read it line by line, as the terminal console gives it, until it
// ends. No answer holds a line end, a number is in its range, a line in its length.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "platform/terminal_console.h"
#include "shell/console_questions.h"

using namespace zr;

namespace {

// A pipe holds this much without a reader; the input goes in whole before it is read.
constexpr std::size_t kLargestInput = 60000;

bool OnlyBlanksThenDigits(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string::npos &&
         text.find_first_not_of("0123456789", first) == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The questions echo and move the cursor on standard output: nothing to look at here.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0 || size > kLargestInput) return 0;
  const std::size_t maxLength = data[0] % 16;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

  const int number = AnswerNumber(input);
  fuzz::Require(number >= -1 && number <= 99999, "a number answer in range");
  fuzz::Require((number >= 0) == OnlyBlanksThenDigits(input), "a number only from digits");

  int ends[2];
  if (pipe(ends) != 0) return 0;
  fuzz::Require(write(ends[1], input.data(), input.size()) == static_cast<ssize_t>(input.size()),
                "the input fits the pipe");
  close(ends[1]);
  const int savedInput = dup(STDIN_FILENO);
  dup2(ends[0], STDIN_FILENO);
  close(ends[0]);
  {
    TerminalConsole console;
    const long lines = std::count(input.begin(), input.end(), '\n') + 1;
    long asked = 0;
    for (bool ended = false; !ended; ++asked) {
      fuzz::Require(asked <= lines, "every answer takes a line");
      if (asked % 2 == 0) {
        const int n = AskNumber(console);
        ended = n == kConsoleEnded;
        fuzz::Require(ended || (n >= 0 && n <= 255), "an asked number in 0..255");
      } else {
        std::string line;
        ended = !AskLine(console, maxLength, line);
        fuzz::Require(line.size() <= maxLength || ended, "a line within its length");
        fuzz::Require(line.find('\n') == std::string::npos, "no line end in an answer");
      }
    }
  }
  dup2(savedInput, STDIN_FILENO);
  close(savedInput);
  return 0;
}
