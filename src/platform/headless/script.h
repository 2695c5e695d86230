// Scripts of the headless backend: one command a line, '#' comments, parsed whole before the run.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace zr {

struct ScriptStep {
  enum class Type : uint8_t {
    Clock,    // set the wall clock: `dateTime`
    Wait,     // let `ms` milliseconds pass
    At,       // the next steps not before `ms` milliseconds since the script began
    Key,      // press and release `key` with `shift` held (ShiftBits)
    Char,     // a typed character `character` (from `type`, or `key` with a character of no key)
    Down,     // hold `key` (modifiers included)
    Up,       // release `key`
    Line,     // a console line `text` (code page 850)
    Move,     // pointer to (x, y)
    Press,    // `button` (MouseButtonBits) down
    Release,  // `button` up
    Shot,     // PNG of the screen named `text`
    NumLock,  // Num Lock `on`
    Close,    // the window's close button
    Hold,     // nothing more until a stop signal comes from outside (real time)
  };
  Type type = Type::Wait;
  int line = 0;                  // line of the script, for messages
  const KeyInfo* key = nullptr;  // Key, Down, Up
  uint8_t shift = 0;             // Key: ShiftBits held for it
  uint8_t character = 0;         // Char
  int ms = 0;                    // Wait, At
  int x = 0, y = 0;              // Move
  int button = 0;                // Press, Release
  bool on = false;               // NumLock
  std::string text;              // Line, Shot
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;  // Clock
  int hundredths = 0;                                                  // Clock
};

struct ScriptParse {
  std::vector<ScriptStep> steps;
  std::string error;  // "line N: ..." when the script is bad
};

ScriptParse ParseScript(const std::string& text);

}  // namespace zr
