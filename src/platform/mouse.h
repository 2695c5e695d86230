// The mouse driver model the programs poll: show counter, position and buttons, limits, the
// graphics pointer as screen and cursor masks with a hot spot, and the motion counters.
#pragma once
#include <array>
#include <cstdint>

namespace zr {

class Platform;

// The pointer shape as the driver keeps it: the screen mask is ANDed with the picture, then the
// cursor mask is XORed over it; bit 15 of a row is the leftmost column.
struct PointerMasks {
  std::array<uint16_t, 16> screenMask{};  // rows from the top
  std::array<uint16_t, 16> cursorMask{};  // rows from the top
  int hotX = 0;                           // hot spot column in the 16x16 cell
  int hotY = 0;                           // hot spot row
};

enum MouseButtonBits : int { kMouseLeft = 1, kMouseRight = 2, kMouseMiddle = 4 };

class MouseDriver {
 public:
  explicit MouseDriver(Platform& platform) : platform_(platform) {}

  // Function 0: reset to the centre, hidden, full-screen limits, the default arrow. Answers the
  // number of buttons (0 when there were no mouse).
  int Reset();
  void Show();  // function 1: the show counter goes up to at most 0 (visible at 0)
  void Hide();  // function 2: the show counter goes down
  bool Visible() const { return showCounter_ == 0; }
  // Function 3: position and button bits (MouseButtonBits).
  void GetState(int& x, int& y, int& buttons);
  void SetPosition(int x, int y);                  // function 4
  void SetHorizontalLimits(int minX, int maxX);    // function 7
  void SetVerticalLimits(int minY, int maxY);      // function 8
  void SetGraphicsPointer(const PointerMasks& m);  // function 9
  void ReadMotion(int& dx, int& dy);               // function 0Bh: mickeys since the last call

  // Fed by the event pump: the device's position in screen pixels and its raw movement.
  void DeviceMoved(int x, int y, int dx, int dy);
  void DeviceButton(int bit, bool down);

  // For drawing the pointer at presentation.
  int X() const { return x_; }
  int Y() const { return y_; }
  int ButtonsHeld() const { return buttons_; }  // as the last poll left them
  const PointerMasks& Masks() const { return masks_; }
  // Changes whenever what the pointer looks like on screen may change.
  uint64_t ChangeCount() const { return changes_; }

 private:
  void Clamp();

  Platform& platform_;
  int x_ = 320, y_ = 240;            // position, inside the limits
  int buttons_ = 0;                  // MouseButtonBits held
  int showCounter_ = -1;             // visible when 0
  int minX_ = 0, maxX_ = 639;        // horizontal limits
  int minY_ = 0, maxY_ = 479;        // vertical limits
  int mickeysX_ = 0, mickeysY_ = 0;  // motion since the last ReadMotion
  PointerMasks masks_{};             // current pointer
  uint64_t changes_ = 0;             // see ChangeCount
};

// The default pointer of a reset driver: an arrow.
PointerMasks DefaultArrowMasks();

}  // namespace zr
