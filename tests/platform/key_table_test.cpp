// The key table keyed by USB HID usage: SDL's scan codes (which are those usages) find the keys
// of the standard layout, the right-hand modifiers act as the left ones, other keys find none.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "platform/keyboard.h"

namespace zr {
namespace {

TEST(KeyTable, EveryKeyIsFoundAtItsOwnUsageAndNoTwoShareOne) {
  std::set<unsigned> seen;
  for (const KeyInfo& key : AllKeys()) {
    EXPECT_EQ(FindKeyByUsage(key.usage), &key) << key.name;
    EXPECT_TRUE(seen.insert(key.usage).second) << key.name << " shares its usage";
  }
}

TEST(KeyTable, ScanCodesFindTheirKeys) {
  const struct {
    SDL_Scancode scancode;
    const char* name;  // nullptr: no key of the layout
  } cases[] = {
      {SDL_SCANCODE_A, "a"},
      {SDL_SCANCODE_Z, "z"},
      {SDL_SCANCODE_1, "1"},
      {SDL_SCANCODE_0, "0"},
      {SDL_SCANCODE_RETURN, "Enter"},
      {SDL_SCANCODE_KP_ENTER, "KPEnter"},
      {SDL_SCANCODE_ESCAPE, "Esc"},
      {SDL_SCANCODE_GRAVE, "`"},
      {SDL_SCANCODE_BACKSLASH, "\\"},
      {SDL_SCANCODE_F1, "F1"},
      {SDL_SCANCODE_F12, "F12"},
      {SDL_SCANCODE_HOME, "Home"},
      {SDL_SCANCODE_UP, "Up"},
      {SDL_SCANCODE_KP_8, "KP8"},
      {SDL_SCANCODE_KP_0, "KP0"},
      {SDL_SCANCODE_KP_PERIOD, "KP."},
      {SDL_SCANCODE_KP_DIVIDE, "KP/"},
      {SDL_SCANCODE_KP_MULTIPLY, "KP*"},
      {SDL_SCANCODE_LCTRL, "Ctrl"},
      {SDL_SCANCODE_RCTRL, "Ctrl"},
      {SDL_SCANCODE_RSHIFT, "Shift"},
      {SDL_SCANCODE_RALT, "Alt"},
      {SDL_SCANCODE_CAPSLOCK, nullptr},
      {SDL_SCANCODE_NUMLOCKCLEAR, nullptr},
      {SDL_SCANCODE_NONUSBACKSLASH, nullptr},
      {SDL_SCANCODE_LGUI, nullptr},
      {SDL_SCANCODE_UNKNOWN, nullptr},
  };
  for (const auto& c : cases) {
    const KeyInfo* key = FindKeyByUsage(c.scancode);
    if (c.name == nullptr) {
      EXPECT_EQ(key, nullptr) << SDL_GetScancodeName(c.scancode);
    } else {
      ASSERT_NE(key, nullptr) << c.name;
      EXPECT_EQ(key->name, c.name);
      EXPECT_EQ(IsModifierKey(*key),
                key->name == "Ctrl" || key->name == "Shift" || key->name == "Alt");
    }
  }
  EXPECT_EQ(FindKeyByUsage(SDL_NUM_SCANCODES), nullptr);
  EXPECT_EQ(FindKeyByUsage(100000), nullptr);
}

}  // namespace
}  // namespace zr
