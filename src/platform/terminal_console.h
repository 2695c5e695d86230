// The text console on the terminal the program was started from: UTF-8 out (plain letters on a
// terminal of another character set, no escape sequences when the output is not a terminal),
// lines and keys in.
#pragma once
#include <string>

#include "platform/backend.h"

namespace zr {

class TerminalConsole final : public ConsoleDevice {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  void Write(const std::string& utf8) override;
  bool ReadLine(std::string& utf8) override;
  bool KeyPressed() override;
  int ReadKey() override;
  void DiscardPendingKeys() override;

 private:
  void EnterRawMode();
  void LeaveRawMode();
  int ReadByte(int timeoutMs);
  // A stop signal came while the console waited: the terminal put back, the program ended.
  void StopIfSignalled();
  // The text without its escape sequences, for output that goes to a file or a pipe.
  static std::string WithoutEscapes(const std::string& text);

  bool raw_ = false;      // the terminal is in single-key mode
  bool escapes_ = true;   // the output is a terminal: cursor moves and colours are sent
  bool utf8_ = true;      // the terminal shows UTF-8; otherwise accents are dropped
  int pendingScan_ = -1;  // scan code that follows a 0 from ReadKey
  int peeked_ = -1;       // a byte read by KeyPressed, not yet taken
};

}  // namespace zr
