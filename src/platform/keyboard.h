// The keyboard as the programs poll it: a BIOS-style buffer of (character, scan code) strokes with
// the grey/keypad distinction, the shift-state byte, flushing, and the table of key names.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zr {

class Platform;

// One entry of the key buffer, in the form the enhanced read returns: `character` is E0h for the
// grey cursor keys of an enhanced keyboard, 0 for other keys without a character.
struct KeyStroke {
  uint8_t character = 0;  // code page 850 byte, 0 or E0h for extended keys
  uint8_t scan = 0;       // scan code
};

// Bits of the shift-state byte.
enum ShiftBits : uint8_t {
  kShiftRight = 0x01,
  kShiftLeft = 0x02,
  kShiftCtrl = 0x04,
  kShiftAlt = 0x08,
  kShiftNumLock = 0x20,
};

class KeyboardDriver {
 public:
  explicit KeyboardDriver(Platform& platform) : platform_(platform) {}

  // The BIOS services. The reads wait for a key.
  bool KeyAvailable();       // a stroke is waiting
  KeyStroke ReadEnhanced();  // grey keys keep character E0h
  KeyStroke Read();          // grey keys come with character 0
  uint8_t ShiftState();      // ShiftBits
  void FlushBuffer();        // drops every waiting stroke at once

  // The console run-time's view: a key without a character is read as 0, then its scan code.
  bool KeyPressed();
  uint8_t ReadChar();

  // Fed by the event pump.
  void Push(KeyStroke stroke);  // a full buffer drops the stroke, as the BIOS does
  void SetShiftState(uint8_t state) { shiftState_ = state; }
  bool BufferEmpty() const { return count_ == 0 && !pendingScan_; }

  static constexpr int kCapacity = 15;  // strokes the buffer holds

 private:
  KeyStroke Take();

  Platform& platform_;
  std::array<KeyStroke, kCapacity> ring_{};  // waiting strokes
  int head_ = 0;                             // index of the oldest stroke
  int count_ = 0;                            // strokes waiting
  uint8_t shiftState_ = 0;                   // current ShiftBits
  std::optional<uint8_t> pendingScan_;       // second half of an extended ReadChar
};

// Key codes as the Parts use them: the character code, or 1000 + scan code for an extended key.
int ReadKeyCode(KeyboardDriver& keyboard);
// 2000 + scan for grey keys (character E0h), 3000 + scan for character 0, else the character.
int ReadKeyEnhanced(KeyboardDriver& keyboard);

// Where a key sits, which decides the character byte its extended strokes carry.
enum class KeyZone : uint8_t { Main, Grey, Keypad };

// One physical key: where it sits (its USB HID usage on the keyboard page, which SDL's scan codes
// are and a browser's key codes map onto) and what it gives alone and with Shift, Ctrl and Alt.
struct KeyInfo {
  std::string_view name;  // script and documentation name ("Enter", "a", "KP8", "F1")
  uint8_t usage;          // USB HID usage (page 7): 0x04 is A, 0x28 Enter, 0x60 the keypad's 8
  uint8_t scan;           // scan code alone
  uint8_t normal;         // character alone (0 = extended)
  uint8_t shifted;        // character with Shift (0 = extended)
  uint8_t ctrlChar;       // character with Ctrl (0 = extended with ctrlScan)
  uint8_t ctrlScan;       // scan code with Ctrl
  uint8_t shiftScan;      // scan code with Shift when extended (function keys, Shift+Tab)
  uint8_t altScan;        // scan code with Alt (character 0)
  KeyZone zone;
};

// Every key of the standard layout, modifiers included, in table order.
std::span<const KeyInfo> AllKeys();
// The key at the USB HID usage `usage` (keyboard page), the right-hand modifiers as the left
// ones; null for a key the layout does not have.
const KeyInfo* FindKeyByUsage(unsigned usage);
// Ctrl, Alt and Shift: they give no stroke, they change the shift state.
bool IsModifierKey(const KeyInfo& key);
// The key named `name` (case-insensitive for names longer than one character).
const KeyInfo* FindKeyByName(std::string_view name);
// The key and shift that type the character `c` on the standard layout, if any.
const KeyInfo* FindKeyByCharacter(uint8_t c, bool* needsShift);
// The stroke a key gives with the shift state `shift` (ShiftBits); character and scan both 0
// when the combination gives nothing.
KeyStroke StrokeFor(const KeyInfo& key, uint8_t shift);

}  // namespace zr
