// The browser's key codes land on the keys of the shared table: each code on the key at its
// place (a swap of two codes, a wrong offset in a run of letters or digits shows here).
#include "platform/web/dom_key_codes.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace zr {
namespace {

TEST(DomKeyCodes, EachCodeIsTheKeyAtItsPlace) {
  const struct {
    const char* code;
    const char* key;  // the key table's name
  } cases[] = {
      {"KeyA", "a"},
      {"KeyQ", "q"},
      {"KeyZ", "z"},
      {"Digit1", "1"},
      {"Digit2", "2"},
      {"Digit9", "9"},
      {"Digit0", "0"},
      {"Minus", "-"},
      {"Equal", "="},
      {"BracketLeft", "["},
      {"Semicolon", ";"},
      {"Quote", "'"},
      {"Backquote", "`"},
      {"Backslash", "\\"},
      {"Comma", ","},
      {"Period", "."},
      {"Slash", "/"},
      {"Space", "Space"},
      {"Enter", "Enter"},
      {"Escape", "Esc"},
      {"Backspace", "Backspace"},
      {"Tab", "Tab"},
      {"F1", "F1"},
      {"F10", "F10"},
      {"F12", "F12"},
      {"ArrowUp", "Up"},
      {"ArrowDown", "Down"},
      {"ArrowLeft", "Left"},
      {"ArrowRight", "Right"},
      {"Home", "Home"},
      {"End", "End"},
      {"PageUp", "PgUp"},
      {"PageDown", "PgDn"},
      {"Insert", "Ins"},
      {"Delete", "Del"},
      {"Numpad0", "KP0"},
      {"Numpad1", "KP1"},
      {"Numpad5", "KP5"},
      {"Numpad9", "KP9"},
      {"NumpadDecimal", "KP."},
      {"NumpadAdd", "KP+"},
      {"NumpadSubtract", "KP-"},
      {"NumpadMultiply", "KP*"},
      {"NumpadDivide", "KP/"},
  };
  for (const auto& c : cases) {
    const KeyInfo* want = FindKeyByName(c.key);
    ASSERT_NE(want, nullptr) << c.key;
    EXPECT_EQ(FindKeyByUsage(UsageForDomCode(c.code)), want) << c.code;
  }
  // The modifiers, either side, give no stroke; codes the layout lacks give no key.
  for (const char* code :
       {"ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight", "AltLeft", "AltRight"}) {
    const KeyInfo* key = FindKeyByUsage(UsageForDomCode(code));
    ASSERT_NE(key, nullptr) << code;
    EXPECT_TRUE(IsModifierKey(*key)) << code;
  }
  for (const char* code : {"", "Key", "KeyAA", "Digit", "F0", "F13", "F1x", "Numpad", "Fn"})
    EXPECT_EQ(UsageForDomCode(code), 0U) << code;
}

}  // namespace
}  // namespace zr
