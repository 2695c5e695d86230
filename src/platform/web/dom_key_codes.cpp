// The table of browser key codes and their USB HID usages (keyboard page).
#include "platform/web/dom_key_codes.h"

#include <array>
#include <utility>

namespace zr {

namespace {

// The codes that are not a letter, a digit, a function key or a keypad digit.
constexpr std::array<std::pair<std::string_view, unsigned>, 52> kNamedCodes{{
    {"Enter", 0x28},          {"Escape", 0x29},
    {"Backspace", 0x2A},      {"Tab", 0x2B},
    {"Space", 0x2C},          {"Minus", 0x2D},
    {"Equal", 0x2E},          {"BracketLeft", 0x2F},
    {"BracketRight", 0x30},   {"Backslash", 0x31},
    {"IntlHash", 0x32},       {"Semicolon", 0x33},
    {"Quote", 0x34},          {"Backquote", 0x35},
    {"Comma", 0x36},          {"Period", 0x37},
    {"Slash", 0x38},          {"CapsLock", 0x39},
    {"PrintScreen", 0x46},    {"ScrollLock", 0x47},
    {"Pause", 0x48},          {"Insert", 0x49},
    {"Home", 0x4A},           {"PageUp", 0x4B},
    {"Delete", 0x4C},         {"End", 0x4D},
    {"PageDown", 0x4E},       {"ArrowRight", 0x4F},
    {"ArrowLeft", 0x50},      {"ArrowDown", 0x51},
    {"ArrowUp", 0x52},        {"NumLock", 0x53},
    {"NumpadDivide", 0x54},   {"NumpadMultiply", 0x55},
    {"NumpadSubtract", 0x56}, {"NumpadAdd", 0x57},
    {"NumpadEnter", 0x58},    {"NumpadDecimal", 0x63},
    {"IntlBackslash", 0x64},  {"ContextMenu", 0x65},
    {"NumpadEqual", 0x67},    {"IntlRo", 0x87},
    {"IntlYen", 0x89},        {"ControlLeft", 0xE0},
    {"ShiftLeft", 0xE1},      {"AltLeft", 0xE2},
    {"MetaLeft", 0xE3},       {"ControlRight", 0xE4},
    {"ShiftRight", 0xE5},     {"AltRight", 0xE6},
    {"MetaRight", 0xE7},      {"NumpadComma", 0x85},
}};

// Compares plain ASCII, so no locale matters and a negative char is simply no digit.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

// Tries the regular families by arithmetic first, then searches the table of named codes. Each
// test checks the length before it indexes, so short or empty codes fall through to 0.
unsigned UsageForDomCode(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return 0x04 + static_cast<unsigned>(code[3] - 'A');
  // The digit usages run from 1 to 9 with 0 after them: Digit1 is 0x1E, Digit9 0x26 and Digit0
  // 0x27.
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && IsDigit(code[5]))
    return code[5] == '0' ? 0x27 : 0x1E + static_cast<unsigned>(code[5] - '1');
  // The same order on the keypad: Numpad1 is 0x59, Numpad9 0x61 and Numpad0 0x62. Names such as
  // NumpadAdd differ in length or last character and go on to the table.
  if (code.size() == 7 && code.substr(0, 6) == "Numpad" && IsDigit(code[6]))
    return code[6] == '0' ? 0x62 : 0x59 + static_cast<unsigned>(code[6] - '1');
  if ((code.size() == 2 || code.size() == 3) && code[0] == 'F' && IsDigit(code[1])) {
    // One or two digits make the number, F5 giving 5 and F12 giving 12; a third character that is
    // no digit gives 0, which the range test below refuses.
    const unsigned n = code.size() == 2 ? static_cast<unsigned>(code[1] - '0')
                       : IsDigit(code[2])
                           ? static_cast<unsigned>((code[1] - '0') * 10 + (code[2] - '0'))
                           : 0;
    // F1 is 0x3A and F12 is 0x45. The usages after that belong to other keys, PrintScreen being
    // 0x46, so F13 must not run on into them.
    if (n >= 1 && n <= 12) return 0x3A + n - 1;
    return 0;
  }
  // A linear search that compares whole names, case included.
  for (const auto& [name, usage] : kNamedCodes)
    if (name == code) return usage;
  return 0;
}

}  // namespace zr
