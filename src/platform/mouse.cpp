// The mouse driver model.
#include "platform/mouse.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"

namespace zr {

PointerMasks DefaultArrowMasks() {
  PointerMasks m;
  // A plain arrow: white body edged in black, as a reset driver shows before a program sets its
  // own.
  constexpr std::array<uint16_t, 16> kOutline = {0xC000, 0xE000, 0xF000, 0xF800, 0xFC00, 0xFE00,
                                                 0xFF00, 0xFF80, 0xFFC0, 0xFE00, 0xEF00, 0xCF00,
                                                 0x0780, 0x0780, 0x0380, 0x0000};
  constexpr std::array<uint16_t, 16> kBody = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
                                              0x7E00, 0x7F00, 0x7C00, 0x6C00, 0x4600, 0x0600,
                                              0x0300, 0x0300, 0x0000, 0x0000};
  for (int r = 0; r < 16; ++r) {
    m.screenMask[r] = static_cast<uint16_t>(~kOutline[r]);
    m.cursorMask[r] = kBody[r];
  }
  return m;
}

int MouseDriver::Reset() {
  x_ = 320;
  y_ = 240;
  showCounter_ = -1;
  minX_ = 0;
  maxX_ = 639;
  minY_ = 0;
  maxY_ = 479;
  mickeysX_ = mickeysY_ = 0;
  masks_ = DefaultArrowMasks();
  ++changes_;
  platform_.WarpPointer(x_, y_);
  return 3;
}

void MouseDriver::Show() {
  if (showCounter_ < 0) ++showCounter_;
  ++changes_;
}

void MouseDriver::Hide() {
  --showCounter_;
  ++changes_;
}

void MouseDriver::GetState(int& x, int& y, int& buttons) {
  platform_.Service(PollKind::Input);
  x = x_;
  y = y_;
  buttons = buttons_;
}

void MouseDriver::Clamp() {
  x_ = std::clamp(x_, minX_, maxX_);
  y_ = std::clamp(y_, minY_, maxY_);
}

void MouseDriver::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  Clamp();
  ++changes_;
  platform_.WarpPointer(x_, y_);
}

void MouseDriver::SetHorizontalLimits(int minX, int maxX) {
  if (minX > maxX) std::swap(minX, maxX);
  minX_ = std::clamp(minX, 0, 639);
  maxX_ = std::clamp(maxX, 0, 639);
  Clamp();
  ++changes_;
  platform_.WarpPointer(x_, y_);
}

void MouseDriver::SetVerticalLimits(int minY, int maxY) {
  if (minY > maxY) std::swap(minY, maxY);
  minY_ = std::clamp(minY, 0, 479);
  maxY_ = std::clamp(maxY, 0, 479);
  Clamp();
  ++changes_;
  platform_.WarpPointer(x_, y_);
}

void MouseDriver::SetGraphicsPointer(const PointerMasks& m) {
  masks_ = m;
  masks_.hotX = std::clamp(m.hotX, -16, 16);
  masks_.hotY = std::clamp(m.hotY, -16, 16);
  ++changes_;
}

void MouseDriver::ReadMotion(int& dx, int& dy) {
  platform_.Service(PollKind::Input);
  dx = mickeysX_;
  dy = mickeysY_;
  mickeysX_ = mickeysY_ = 0;
}

void MouseDriver::DeviceMoved(int x, int y, int dx, int dy) {
  // Eight mickeys for eight pixels across, sixteen for eight down, as the classic drivers count.
  mickeysX_ += dx;
  mickeysY_ += 2 * dy;
  x_ = x;
  y_ = y;
  Clamp();
  ++changes_;
  // A pointer held back by its limits pulls the real one back with it, so both stay together.
  if (x_ != x || y_ != y) platform_.WarpPointer(x_, y_);
}

void MouseDriver::DeviceButton(int bit, bool down) {
  if (down)
    buttons_ |= bit;
  else
    buttons_ &= ~bit;
}

}  // namespace zr
