// Names of the key codes the programs read: a character code, 1000 + scan code for an extended key
// (ReadKeyCode), 2000 + scan code for a grey key and 3000 + scan code for a keypad key
// (ReadKeyEnhanced).
#pragma once

namespace zr {

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;
inline constexpr int kKeySpace = 32;

inline constexpr int kKeyExtended = 1000;  // + scan code
inline constexpr int kKeyGrey = 2000;      // + scan code, grey keys (ReadKeyEnhanced)
inline constexpr int kKeyKeypad = 3000;    // + scan code, keypad keys (ReadKeyEnhanced)

inline constexpr int kKeyShiftTab = kKeyExtended + 15;
inline constexpr int kKeyF1 = kKeyExtended + 59;
inline constexpr int kKeyF2 = kKeyExtended + 60;
inline constexpr int kKeyF10 = kKeyExtended + 68;
inline constexpr int kKeyHome = kKeyExtended + 71;
inline constexpr int kKeyUp = kKeyExtended + 72;
inline constexpr int kKeyPgUp = kKeyExtended + 73;
inline constexpr int kKeyLeft = kKeyExtended + 75;
inline constexpr int kKeyRight = kKeyExtended + 77;
inline constexpr int kKeyEnd = kKeyExtended + 79;
inline constexpr int kKeyDown = kKeyExtended + 80;
inline constexpr int kKeyPgDn = kKeyExtended + 81;
inline constexpr int kKeyIns = kKeyExtended + 82;
inline constexpr int kKeyDel = kKeyExtended + 83;
inline constexpr int kKeyAltF4 = kKeyExtended + 107;
inline constexpr int kKeyCtrlLeft = kKeyExtended + 115;
inline constexpr int kKeyCtrlRight = kKeyExtended + 116;
inline constexpr int kKeyCtrlEnd = kKeyExtended + 117;
inline constexpr int kKeyCtrlPgDn = kKeyExtended + 118;
inline constexpr int kKeyCtrlHome = kKeyExtended + 119;
inline constexpr int kKeyCtrlPgUp = kKeyExtended + 132;

// ReadKeyEnhanced codes: the dedicated (grey) cursor keys alone and with CTRL, and the keypad's
// + and - with CTRL. A keypad arrow with Num Lock off reads as kKeyKeypad + its scan code.
inline constexpr int kKeyGreyUp = kKeyGrey + 72;
inline constexpr int kKeyGreyLeft = kKeyGrey + 75;
inline constexpr int kKeyGreyRight = kKeyGrey + 77;
inline constexpr int kKeyGreyDown = kKeyGrey + 80;
inline constexpr int kKeyGreyCtrlLeft = kKeyGrey + 115;
inline constexpr int kKeyGreyCtrlRight = kKeyGrey + 116;
inline constexpr int kKeyGreyCtrlUp = kKeyGrey + 141;
inline constexpr int kKeyGreyCtrlDown = kKeyGrey + 145;
inline constexpr int kKeyKeypadCtrlMinus = kKeyKeypad + 142;
inline constexpr int kKeyKeypadCtrlPlus = kKeyKeypad + 144;

}  // namespace zr
