// The text console on the terminal the program was started from: UTF-8 out, lines and keys in.
#pragma once
#include <string>

#include "platform/backend.h"

namespace zr {

class TerminalConsole final : public ConsoleDevice {
 public:
  TerminalConsole() = default;
  ~TerminalConsole() override;
  void Write(const std::string& utf8) override;
  bool ReadLine(std::string& utf8) override;
  bool KeyPressed() override;
  int ReadKey() override;

 private:
  void EnterRawMode();
  void LeaveRawMode();
  int ReadByte(int timeoutMs);

  bool raw_ = false;      // the terminal is in single-key mode
  int pendingScan_ = -1;  // scan code that follows a 0 from ReadKey
  int peeked_ = -1;       // a byte read by KeyPressed, not yet taken
};

}  // namespace zr
