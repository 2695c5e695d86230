// The programs' only access to the mouse and the low-level keyboard, and the small utilities every
// screen uses: beep, flushing, waiting for the buttons to be released, upper-casing, file test,
// and the character cells of the name entry field.
#pragma once
#include <string>
#include <string_view>

#include "toolkit/ui.h"

namespace zr {

// How MouseSetShape turns a shape into the driver's masks.
enum class CursorMode : uint8_t {
  Normal = 1,       // silhouette shows index 0, picture index 15
  OutlineOnly = 3,  // only the picture shows, in index 15
};

// Mouse.
bool MouseReset(Ui& ui);
void MouseShow(Ui& ui, bool on);  // calls the driver only when the state changes
void MouseGetPos(Ui& ui, int& x, int& y);
int MouseX(Ui& ui);
int MouseY(Ui& ui);
bool MouseLeftDown(Ui& ui);
bool MouseRightDown(Ui& ui);
bool MouseAnyDown(Ui& ui);
void MouseSetPos(Ui& ui, int x, int y);
void MouseSetLimits(Ui& ui, int x1, int y1, int x2, int y2);
void MousePinY(Ui& ui, int y);  // only horizontal movement, on row y
void MousePinX(Ui& ui, int x);  // only vertical movement, on column x
void MouseMotion(Ui& ui, int& dx, int& dy);
void MouseSetShape(Ui& ui, const CursorShape& shape, CursorMode mode);
// The masks MouseSetShape gives the driver for a shape and mode.
PointerMasks MasksOf(const CursorShape& shape, CursorMode mode);

// The start-up sequence of the mouse: reset, shapes, the arrow, hidden, limits, centred.
void StartMouse(Ui& ui);

// Keyboard.
int ReadKeyCode(Ui& ui);      // character, or 1000 + scan code
int ReadKeyEnhanced(Ui& ui);  // 2000 + scan for grey keys, 3000 + scan for keypad keys
bool KeyPressed(Ui& ui);
bool AltDown(Ui& ui);
bool CtrlDown(Ui& ui);
void FlushKeyboard(Ui& ui);      // reads and drops waiting keys
void FlushBiosKeyboard(Ui& ui);  // empties the buffer at once (auto-repeat does not pile up)
bool BiosKeyAvailable(Ui& ui);
void BiosReadKey(Ui& ui, uint8_t& scan, uint8_t& ch);

// Utilities.
enum class StartedFrom : uint8_t { Mouse, Keyboard };
void WaitRelease(Ui& ui, StartedFrom from);
void Beep(Ui& ui);               // 600 Hz for 100 ms
void UpperCase(std::string& s);  // a..z only; accented letters stay as they are
void InitGraphics(Ui& ui);
bool FileExists(std::string_view name);  // in the current folder, case-insensitive
void OutCharAt(Ui& ui, int col, int row, char ch);
// Blinks an underline at the cell until a key waits, or (BlinkUntil::KeyOrPress) a mouse button
// is down; true when it ended on a key.
enum class BlinkUntil : uint8_t { Key, KeyOrPress };
bool BlinkCursor(Ui& ui, int onColour, int offColour, int col, int row,
                 BlinkUntil until = BlinkUntil::Key);

}  // namespace zr
