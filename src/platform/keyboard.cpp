// Key buffer, key codes and the key table of the standard layout.
#include "platform/keyboard.h"

#include <array>
#include <iterator>

#include "platform/ascii.h"
#include "platform/platform.h"

namespace zr {

// Queues key strokes in a ring, hands them out in several forms, and holds the table that turns
// keys into strokes. Strokes enter by Push and leave by Take; the reads wait on KeyAvailable,
// which services the platform before it looks. ReadEnhanced gives the stroke as queued, Read hides
// the 0xE0 mark of grey keys, and ReadChar spreads a stroke without a character over two calls,
// with pendingScan_ between them. The Find functions look a key up by usage, name or character,
// and StrokeFor picks its stroke under the modifiers held.
bool KeyboardDriver::KeyAvailable() {
  platform_.Service(PollKind::Input);
  return count_ > 0;
}

// The ring must not be empty: there is no test, and the call would return a stale stroke and spoil
// count_. ReadEnhanced waits for KeyAvailable first.
KeyStroke KeyboardDriver::Take() {
  KeyStroke s = ring_[head_];
  head_ = (head_ + 1) % kCapacity;
  --count_;
  return s;
}

KeyStroke KeyboardDriver::ReadEnhanced() {
  WaitUntil(platform_, [this] { return KeyAvailable(); });
  return Take();
}

KeyStroke KeyboardDriver::Read() {
  KeyStroke s = ReadEnhanced();
  // A grey key arrives as 0xE0 with a scan code and leaves as 0 with that code. With scan code 0,
  // the 0xE0 is an ordinary character and stays.
  if (s.character == 0xE0 && s.scan != 0) s.character = 0;
  return s;
}

uint8_t KeyboardDriver::ShiftState() {
  platform_.Service(PollKind::Input);
  return shiftState_;
}

// The ring needs no clearing, since nothing in it can be reached with count_ at 0. pendingScan_ is
// left alone, so a scan code still owed to ReadChar comes after a flush too.
void KeyboardDriver::FlushBuffer() {
  head_ = 0;
  count_ = 0;
}

bool KeyboardDriver::KeyPressed() {
  // The second half of a split stroke counts as a key, even when the ring is empty; a loop on
  // KeyPressed and ReadChar would otherwise leave it behind.
  if (pendingScan_) return true;
  return KeyAvailable();
}

// A stroke with a character takes one call, one without takes two: 0, then the scan code. The grey
// Up key, {0xE0, 0x48}, gives 0 and then 72.
uint8_t KeyboardDriver::ReadChar() {
  if (pendingScan_) {
    uint8_t scan = *pendingScan_;
    pendingScan_.reset();
    return scan;
  }
  KeyStroke s = Read();
  if (s.character == 0) pendingScan_ = s.scan;
  return s.character;
}

// A full ring drops the new stroke and keeps the older ones. The empty stroke, StrokeFor's answer
// for a combination that types nothing, is dropped too: queued, it would read as 0 followed by
// scan code 0.
void KeyboardDriver::Push(KeyStroke stroke) {
  if (stroke.character == 0 && stroke.scan == 0) return;
  if (count_ == kCapacity) return;
  ring_[(head_ + count_) % kCapacity] = stroke;
  ++count_;
}

// Folds ReadChar's two calls into one number: a gives 97, Up gives 1000 + 72 = 1072. No scan code
// may be pending at the call, or it would be taken for a character.
int ReadKeyCode(KeyboardDriver& keyboard) {
  uint8_t c = keyboard.ReadChar();
  if (c != 0) return c;
  return 1000 + keyboard.ReadChar();
}

// Keeps apart what ReadKeyCode merges: the grey Up, {0xE0, 0x48}, gives 2072 and KP8 without Num
// Lock, {0, 0x48}, gives 3072, where ReadKeyCode returns 1072 for both. It goes past ReadChar, so
// it neither sees nor clears pendingScan_.
int ReadKeyEnhanced(KeyboardDriver& keyboard) {
  KeyStroke s = keyboard.ReadEnhanced();
  if (s.character == 0xE0 && s.scan != 0) return 2000 + s.scan;
  if (s.character == 0) return 3000 + s.scan;
  return s.character;
}

namespace {

using Z = KeyZone;

// name, usage, scan, normal, shifted, ctrlChar, ctrlScan, shiftScan, altScan, zone
constexpr KeyInfo kKeys[] = {
    {"Esc", 0x29, 0x01, 0x1B, 0x1B, 0x1B, 0x01, 0, 0x01, Z::Main},
    {"1", 0x1E, 0x02, '1', '!', 0, 0, 0, 0x78, Z::Main},
    {"2", 0x1F, 0x03, '2', '@', 0, 0x03, 0, 0x79, Z::Main},
    {"3", 0x20, 0x04, '3', '#', 0, 0, 0, 0x7A, Z::Main},
    {"4", 0x21, 0x05, '4', '$', 0, 0, 0, 0x7B, Z::Main},
    {"5", 0x22, 0x06, '5', '%', 0, 0, 0, 0x7C, Z::Main},
    {"6", 0x23, 0x07, '6', '^', 0x1E, 0x07, 0, 0x7D, Z::Main},
    {"7", 0x24, 0x08, '7', '&', 0, 0, 0, 0x7E, Z::Main},
    {"8", 0x25, 0x09, '8', '*', 0, 0, 0, 0x7F, Z::Main},
    {"9", 0x26, 0x0A, '9', '(', 0, 0, 0, 0x80, Z::Main},
    {"0", 0x27, 0x0B, '0', ')', 0, 0, 0, 0x81, Z::Main},
    {"-", 0x2D, 0x0C, '-', '_', 0x1F, 0x0C, 0, 0x82, Z::Main},
    {"=", 0x2E, 0x0D, '=', '+', 0, 0, 0, 0x83, Z::Main},
    {"Backspace", 0x2A, 0x0E, 0x08, 0x08, 0x7F, 0x0E, 0, 0x0E, Z::Main},
    {"Tab", 0x2B, 0x0F, 0x09, 0, 0, 0x94, 0x0F, 0xA5, Z::Main},
    {"q", 0x14, 0x10, 'q', 'Q', 0x11, 0x10, 0, 0x10, Z::Main},
    {"w", 0x1A, 0x11, 'w', 'W', 0x17, 0x11, 0, 0x11, Z::Main},
    {"e", 0x08, 0x12, 'e', 'E', 0x05, 0x12, 0, 0x12, Z::Main},
    {"r", 0x15, 0x13, 'r', 'R', 0x12, 0x13, 0, 0x13, Z::Main},
    {"t", 0x17, 0x14, 't', 'T', 0x14, 0x14, 0, 0x14, Z::Main},
    {"y", 0x1C, 0x15, 'y', 'Y', 0x19, 0x15, 0, 0x15, Z::Main},
    {"u", 0x18, 0x16, 'u', 'U', 0x15, 0x16, 0, 0x16, Z::Main},
    {"i", 0x0C, 0x17, 'i', 'I', 0x09, 0x17, 0, 0x17, Z::Main},
    {"o", 0x12, 0x18, 'o', 'O', 0x0F, 0x18, 0, 0x18, Z::Main},
    {"p", 0x13, 0x19, 'p', 'P', 0x10, 0x19, 0, 0x19, Z::Main},
    {"[", 0x2F, 0x1A, '[', '{', 0x1B, 0x1A, 0, 0x1A, Z::Main},
    {"]", 0x30, 0x1B, ']', '}', 0x1D, 0x1B, 0, 0x1B, Z::Main},
    {"Enter", 0x28, 0x1C, 0x0D, 0x0D, 0x0A, 0x1C, 0, 0x1C, Z::Main},
    {"a", 0x04, 0x1E, 'a', 'A', 0x01, 0x1E, 0, 0x1E, Z::Main},
    {"s", 0x16, 0x1F, 's', 'S', 0x13, 0x1F, 0, 0x1F, Z::Main},
    {"d", 0x07, 0x20, 'd', 'D', 0x04, 0x20, 0, 0x20, Z::Main},
    {"f", 0x09, 0x21, 'f', 'F', 0x06, 0x21, 0, 0x21, Z::Main},
    {"g", 0x0A, 0x22, 'g', 'G', 0x07, 0x22, 0, 0x22, Z::Main},
    {"h", 0x0B, 0x23, 'h', 'H', 0x08, 0x23, 0, 0x23, Z::Main},
    {"j", 0x0D, 0x24, 'j', 'J', 0x0A, 0x24, 0, 0x24, Z::Main},
    {"k", 0x0E, 0x25, 'k', 'K', 0x0B, 0x25, 0, 0x25, Z::Main},
    {"l", 0x0F, 0x26, 'l', 'L', 0x0C, 0x26, 0, 0x26, Z::Main},
    {";", 0x33, 0x27, ';', ':', 0, 0, 0, 0x27, Z::Main},
    {"'", 0x34, 0x28, '\'', '"', 0, 0, 0, 0x28, Z::Main},
    {"`", 0x35, 0x29, '`', '~', 0, 0, 0, 0x29, Z::Main},
    {"\\", 0x31, 0x2B, '\\', '|', 0x1C, 0x2B, 0, 0x2B, Z::Main},
    {"z", 0x1D, 0x2C, 'z', 'Z', 0x1A, 0x2C, 0, 0x2C, Z::Main},
    {"x", 0x1B, 0x2D, 'x', 'X', 0x18, 0x2D, 0, 0x2D, Z::Main},
    {"c", 0x06, 0x2E, 'c', 'C', 0x03, 0x2E, 0, 0x2E, Z::Main},
    {"v", 0x19, 0x2F, 'v', 'V', 0x16, 0x2F, 0, 0x2F, Z::Main},
    {"b", 0x05, 0x30, 'b', 'B', 0x02, 0x30, 0, 0x30, Z::Main},
    {"n", 0x11, 0x31, 'n', 'N', 0x0E, 0x31, 0, 0x31, Z::Main},
    {"m", 0x10, 0x32, 'm', 'M', 0x0D, 0x32, 0, 0x32, Z::Main},
    {",", 0x36, 0x33, ',', '<', 0, 0, 0, 0x33, Z::Main},
    {".", 0x37, 0x34, '.', '>', 0, 0, 0, 0x34, Z::Main},
    {"/", 0x38, 0x35, '/', '?', 0, 0, 0, 0x35, Z::Main},
    {"Space", 0x2C, 0x39, ' ', ' ', ' ', 0x39, 0, 0x39, Z::Main},
    {"F1", 0x3A, 0x3B, 0, 0, 0, 0x5E, 0x54, 0x68, Z::Main},
    {"F2", 0x3B, 0x3C, 0, 0, 0, 0x5F, 0x55, 0x69, Z::Main},
    {"F3", 0x3C, 0x3D, 0, 0, 0, 0x60, 0x56, 0x6A, Z::Main},
    {"F4", 0x3D, 0x3E, 0, 0, 0, 0x61, 0x57, 0x6B, Z::Main},
    {"F5", 0x3E, 0x3F, 0, 0, 0, 0x62, 0x58, 0x6C, Z::Main},
    {"F6", 0x3F, 0x40, 0, 0, 0, 0x63, 0x59, 0x6D, Z::Main},
    {"F7", 0x40, 0x41, 0, 0, 0, 0x64, 0x5A, 0x6E, Z::Main},
    {"F8", 0x41, 0x42, 0, 0, 0, 0x65, 0x5B, 0x6F, Z::Main},
    {"F9", 0x42, 0x43, 0, 0, 0, 0x66, 0x5C, 0x70, Z::Main},
    {"F10", 0x43, 0x44, 0, 0, 0, 0x67, 0x5D, 0x71, Z::Main},
    {"F11", 0x44, 0x85, 0, 0, 0, 0x89, 0x87, 0x8B, Z::Main},
    {"F12", 0x45, 0x86, 0, 0, 0, 0x8A, 0x88, 0x8C, Z::Main},
    {"Home", 0x4A, 0x47, 0, 0, 0, 0x77, 0x47, 0x97, Z::Grey},
    {"Up", 0x52, 0x48, 0, 0, 0, 0x8D, 0x48, 0x98, Z::Grey},
    {"PgUp", 0x4B, 0x49, 0, 0, 0, 0x84, 0x49, 0x99, Z::Grey},
    {"Left", 0x50, 0x4B, 0, 0, 0, 0x73, 0x4B, 0x9B, Z::Grey},
    {"Right", 0x4F, 0x4D, 0, 0, 0, 0x74, 0x4D, 0x9D, Z::Grey},
    {"End", 0x4D, 0x4F, 0, 0, 0, 0x75, 0x4F, 0x9F, Z::Grey},
    {"Down", 0x51, 0x50, 0, 0, 0, 0x91, 0x50, 0xA0, Z::Grey},
    {"PgDn", 0x4E, 0x51, 0, 0, 0, 0x76, 0x51, 0xA1, Z::Grey},
    {"Ins", 0x49, 0x52, 0, 0, 0, 0x92, 0x52, 0xA2, Z::Grey},
    {"Del", 0x4C, 0x53, 0, 0, 0, 0x93, 0x53, 0xA3, Z::Grey},
    {"KP7", 0x5F, 0x47, '7', 0, 0, 0x77, 0, 0, Z::Keypad},
    {"KP8", 0x60, 0x48, '8', 0, 0, 0x8D, 0, 0, Z::Keypad},
    {"KP9", 0x61, 0x49, '9', 0, 0, 0x84, 0, 0, Z::Keypad},
    {"KP-", 0x56, 0x4A, '-', '-', 0, 0x8E, 0, 0x4A, Z::Keypad},
    {"KP4", 0x5C, 0x4B, '4', 0, 0, 0x73, 0, 0, Z::Keypad},
    {"KP5", 0x5D, 0x4C, '5', 0, 0, 0x8F, 0, 0, Z::Keypad},
    {"KP6", 0x5E, 0x4D, '6', 0, 0, 0x74, 0, 0, Z::Keypad},
    {"KP+", 0x57, 0x4E, '+', '+', 0, 0x90, 0, 0x4E, Z::Keypad},
    {"KP1", 0x59, 0x4F, '1', 0, 0, 0x75, 0, 0, Z::Keypad},
    {"KP2", 0x5A, 0x50, '2', 0, 0, 0x91, 0, 0, Z::Keypad},
    {"KP3", 0x5B, 0x51, '3', 0, 0, 0x76, 0, 0, Z::Keypad},
    {"KP0", 0x62, 0x52, '0', 0, 0, 0x92, 0, 0, Z::Keypad},
    {"KP.", 0x63, 0x53, '.', 0, 0, 0x93, 0, 0, Z::Keypad},
    {"KP*", 0x55, 0x37, '*', '*', 0, 0x96, 0, 0x37, Z::Keypad},
    {"KP/", 0x54, 0x35, '/', '/', 0, 0x95, 0, 0xA4, Z::Grey},
    {"KPEnter", 0x58, 0x1C, 0x0D, 0x0D, 0x0A, 0x1C, 0, 0xA6, Z::Main},
    // Modifiers give no stroke of their own; they only change the shift state.
    {"Ctrl", 0xE0, 0x1D, 0, 0, 0, 0, 0, 0, Z::Main},
    {"Alt", 0xE2, 0x38, 0, 0, 0, 0, 0, 0, Z::Main},
    {"Shift", 0xE1, 0x2A, 0, 0, 0, 0, 0, 0, Z::Main},
};

// The right-hand modifiers act as the left ones.
constexpr struct {
  uint8_t usage;
  std::string_view name;
} kSecondUsages[] = {{0xE4, "Ctrl"}, {0xE5, "Shift"}, {0xE6, "Alt"}};

// The index in kKeys of the key at each usage, -1 where none is.
constexpr std::array<int8_t, 256> kByUsage = [] {
  std::array<int8_t, 256> at{};
  // Index 0 is a real key, Esc, so the mark for "none" has to be negative.
  at.fill(-1);
  for (std::size_t i = 0; i < std::size(kKeys); ++i) at[kKeys[i].usage] = static_cast<int8_t>(i);
  // Matched by name: 0xE4 ends up at the same entry as 0xE0, so a lookup no longer tells left from
  // right.
  for (const auto& second : kSecondUsages)
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
      if (kKeys[i].name == second.name) at[second.usage] = static_cast<int8_t>(i);
  return at;
}();
// The indexes are kept as int8_t, which ends at 127; those of a longer table would turn negative
// and their keys would seem absent.
static_assert(std::size(kKeys) < 128);

// Goes by name, so renaming one of these entries in kKeys means a change here and in
// kSecondUsages.
bool IsModifier(const KeyInfo& k) {
  return k.name == "Ctrl" || k.name == "Alt" || k.name == "Shift";
}

}  // namespace

// Usages beyond the table, and those without a key, give null. The pointer leads into the constant
// table, so it stays valid for the whole run and script steps can hold it.
const KeyInfo* FindKeyByUsage(unsigned usage) {
  if (usage >= kByUsage.size() || kByUsage[usage] < 0) return nullptr;
  return &kKeys[static_cast<std::size_t>(kByUsage[usage])];
}

bool IsModifierKey(const KeyInfo& key) {
  return IsModifier(key);
}

std::span<const KeyInfo> AllKeys() {
  return kKeys;
}

const KeyInfo* FindKeyByName(std::string_view name) {
  // A single character is looked up by what it types, so "a" and "A" both give the key a, and "!"
  // gives the key 1. Whether Shift is needed is lost here; the script parser asks
  // FindKeyByCharacter again for that.
  if (name.size() == 1) {
    bool shift = false;
    return FindKeyByCharacter(static_cast<uint8_t>(name[0]), &shift);
  }
  for (const auto& k : kKeys)
    if (EqualsIgnoringAsciiCase(k.name, name)) return &k;
  // The names asked for from here on are in kKeys, so the inner call finds them in the loop above
  // and goes no deeper.
  if (EqualsIgnoringAsciiCase(name, "Escape")) return FindKeyByName("Esc");
  if (EqualsIgnoringAsciiCase(name, "Return")) return FindKeyByName("Enter");
  if (EqualsIgnoringAsciiCase(name, "Delete")) return FindKeyByName("Del");
  if (EqualsIgnoringAsciiCase(name, "Insert")) return FindKeyByName("Ins");
  if (EqualsIgnoringAsciiCase(name, "PageUp")) return FindKeyByName("PgUp");
  if (EqualsIgnoringAsciiCase(name, "PageDown")) return FindKeyByName("PgDn");
  return nullptr;
}

// `needsShift` must not be null: it is written at once, whether a key is found or not.
const KeyInfo* FindKeyByCharacter(uint8_t c, bool* needsShift) {
  *needsShift = false;
  for (const auto& k : kKeys) {
    // Keypad and grey keys are left out, so '7' gives the top-row key and not KP7, whose output
    // depends on Num Lock.
    if (k.zone != KeyZone::Main || IsModifier(k)) continue;
    // Fields without a character hold 0; without the second test, character 0 would find F1.
    if (k.normal == c && c != 0) return &k;
  }
  // Shifted characters come second, so one that a key types either way, such as Space, is reported
  // without Shift.
  for (const auto& k : kKeys) {
    if (k.zone != KeyZone::Main || IsModifier(k)) continue;
    if (k.shifted == c && c != 0) {
      *needsShift = true;
      return &k;
    }
  }
  return nullptr;
}

// Alt, Ctrl and Shift are tried in this order and the first one held decides: Ctrl+Alt+a gives
// Alt's {0, 0x1E}.
KeyStroke StrokeFor(const KeyInfo& key, uint8_t shift) {
  // Without this, Ctrl by itself would reach the last line and give {0, 0x1D}.
  if (IsModifier(key)) return {};
  const bool alt = shift & kShiftAlt;
  const bool ctrl = shift & kShiftCtrl;
  const bool shifted = shift & (kShiftLeft | kShiftRight);
  // Tells grey keys from keypad keys with the same scan code: Up and KP8 both have 0x48.
  const uint8_t extended = key.zone == KeyZone::Grey ? 0xE0 : 0x00;
  if (alt) return key.altScan ? KeyStroke{0, key.altScan} : KeyStroke{};
  if (ctrl) {
    // Ctrl+a gives {0x01, 0x1E}, the control character with the key's own scan code. Without such
    // a character ctrlScan serves: Ctrl+Up gives {0xE0, 0x8D}, and Ctrl+1, which has neither,
    // gives nothing.
    if (key.ctrlChar) return {key.ctrlChar, key.scan};
    return key.ctrlScan ? KeyStroke{extended, key.ctrlScan} : KeyStroke{};
  }
  // A zero `shifted` picks out the digits and the point; KP+, KP- and KP* have a shifted character
  // and pay no heed to Num Lock.
  if (key.zone == KeyZone::Keypad && key.shifted == 0) {
    // Num Lock, or Shift against it, makes the keypad type digits; otherwise it moves.
    const bool digits = ((shift & kShiftNumLock) != 0) != shifted;
    // With Num Lock on, KP7 gives {'7', 0x47}. With Shift held as well, true != true is false and
    // it gives {0, 0x47}.
    return digits ? KeyStroke{key.normal, key.scan} : KeyStroke{0, key.scan};
  }
  if (shifted) {
    if (key.shifted) return {key.shifted, key.scan};
    // Shift+F1 gives {0, 0x54}, Shift+Tab {0, 0x0F} and Shift+Up {0xE0, 0x48}.
    if (key.shiftScan) return {extended, key.shiftScan};
    return {};
  }
  if (key.normal) return {key.normal, key.scan};
  // Left for keys without a character: F1 gives {0, 0x3B}, Up {0xE0, 0x48}.
  return {extended, key.scan};
}

}  // namespace zr
