// The event pump, clock, speaker and screen composition of the platform services.
#include "platform/platform.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/png_file.h"
#include "platform/stop_signals.h"

namespace zr {

namespace {
// Seed from the time of day, as the programs' one generator is seeded at start-up.
uint64_t SeedFrom(const LocalDateTime& t) {
  return static_cast<uint64_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths);
}
constexpr uint64_t kFrameIntervalMs = 16;  // at most 60 frames a second
constexpr uint64_t kShortestClickMs = 60;  // a click held for less is held this long
}  // namespace

Platform::Platform(Backend& b) : backend(b) {
  const LocalDateTime start = b.Now();
  random = Random(SeedFrom(start));
  b.ClockStarted(start);
  fileWriter.SetWaiting(b.ClockIsVirtual() ? WriteWaiting::ForEachWrite
                                           : WriteWaiting::InBackground);
}

void Platform::Service(PollKind kind) {
  ++polls_;
  // While the program ends on a signal its last update may read the clock: nothing else comes.
  if (stopping_) return;
  events_.clear();
  if (!deferred_.empty() && backend.TicksMs() >= deferredDueMs_) {
    // Held back by an earlier poll and due now: given without waiting for more input.
    events_.swap(deferred_);
  } else {
    // A changed screen that the frame rate holds back must still go out when it is due, even if
    // no input comes meanwhile; so must events held back.
    uint64_t wake = Backend::kNoWake;
    if (backend.ShowsFrames() &&
        (presentedGraphics_ != graphics.ChangeCount() || presentedMouse_ != mouse.ChangeCount()))
      wake = anyPresent_ ? lastPresentMs_ + kFrameIntervalMs : 0;
    if (!deferred_.empty()) wake = std::min(wake, deferredDueMs_);
    backend.SetWakeTime(wake);
    backend.Pump(events_, kind, !keyboard.BufferEmpty());
    if (!deferred_.empty()) {
      // New input queues behind what is held back, in its order.
      deferred_.insert(deferred_.end(), events_.begin(), events_.end());
      events_.clear();
    }
  }
  const uint64_t now = backend.TicksMs();
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const BackendEvent& e = events_[i];
    // A click shorter than a round of the program's polls (a tap on a touch pad, a synthetic
    // click) would go down and up between two looks at the buttons: its release, and what
    // follows it, wait until the button was down for a short click's time.
    if (e.type == BackendEvent::Type::MouseButton) {
      uint64_t& pressedAt = pressedAtMs_[e.button == kMouseLeft    ? 0
                                         : e.button == kMouseRight ? 1
                                                                   : 2];
      if (e.down) {
        pressedAt = now;
      } else if (now < pressedAt + kShortestClickMs) {
        deferred_.assign(events_.begin() + static_cast<std::ptrdiff_t>(i), events_.end());
        deferredDueMs_ = pressedAt + kShortestClickMs;
        break;
      }
    }
    switch (e.type) {
      case BackendEvent::Type::Key:
        keyboard.SetShiftState(e.shift);
        keyboard.Push(e.stroke);
        break;
      case BackendEvent::Type::ShiftState:
        keyboard.SetShiftState(e.shift);
        break;
      case BackendEvent::Type::MouseMoved:
        mouse.DeviceMoved(e.x, e.y, e.dx, e.dy);
        break;
      case BackendEvent::Type::MouseButton:
        mouse.DeviceButton(e.button, e.down);
        break;
      case BackendEvent::Type::Quit:
        quitRequested = true;
        break;
      case BackendEvent::Type::Shot:
        if (int err = WriteScreenshot(e.text); err != kDosOk) {
          std::fprintf(stderr, "cannot write %s: %s\n", e.text.c_str(), DosErrorText(err));
          // A script's shot that is missing would make its run look good: the run ends here.
          if (e.mustWrite) {
            std::fflush(stdout);
            std::fflush(stderr);
            std::_Exit(err);
          }
        }
        break;
    }
  }
  PresentIfDue(false);
  TakeStopSignal();
}

void Platform::TakeStopSignal() {
  const int signal = PendingStopSignal();
  if (signal == 0) return;
  if (signal == SIGINT && interruptAsksToQuit) {
    ForgetInterrupt();
    quitRequested = true;
    return;
  }
  StopForSignal(signal);
}

void Platform::StopForSignal(int signal) {
  stopping_ = true;
  if (beforeStop) beforeStop();
  fileWriter.Flush();
  graphics.CloseGraph();
  NoSound();
  ExitForSignal(signal);
}

void Platform::PresentIfDue(bool force) {
  if (!backend.ShowsFrames()) return;
  if (presentedGraphics_ == graphics.ChangeCount() && presentedMouse_ == mouse.ChangeCount())
    return;
  uint64_t now = backend.TicksMs();
  if (!force && anyPresent_ && now - lastPresentMs_ < kFrameIntervalMs) return;
  presentedGraphics_ = graphics.ChangeCount();
  presentedMouse_ = mouse.ChangeCount();
  lastPresentMs_ = now;
  anyPresent_ = true;
  ComposeInto(presented_);
  backend.Present(presented_);
}

Frame Platform::ComposeFrame() const {
  Frame frame;
  ComposeInto(frame);
  return frame;
}

void Platform::ComposeInto(Frame& frame) const {
  const uint8_t* src = graphics.Pixels();
  std::copy(src, src + kScreenWidth * kScreenHeight, frame.pixels.begin());
  frame.colours = graphics.ShownColours();
  if (!mouse.Visible()) return;
  const PointerMasks& m = mouse.Masks();
  const int left = mouse.X() - m.hotX, top = mouse.Y() - m.hotY;
  for (int row = 0; row < 16; ++row) {
    int y = top + row;
    if (y < 0 || y >= kScreenHeight) continue;
    for (int col = 0; col < 16; ++col) {
      int x = left + col;
      if (x < 0 || x >= kScreenWidth) continue;
      const uint16_t bit = static_cast<uint16_t>(0x8000U >> col);
      uint8_t& p = frame.pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
      if (!(m.screenMask[row] & bit)) p = 0;
      if (m.cursorMask[row] & bit) p ^= 0x0F;
    }
  }
}

int Platform::WriteScreenshot(const std::string& path) const {
  return WritePng(path, ComposeFrame());
}

TimeOfDay Platform::GetTime() {
  Service(PollKind::Time);
  LocalDateTime t = backend.Now();
  return {t.hour, t.minute, t.second, t.hundredths};
}

CalendarDate Platform::GetDate() {
  Service(PollKind::Time);
  LocalDateTime t = backend.Now();
  return {t.year, t.month, t.day, t.weekday};
}

void Platform::Delay(int ms) {
  PresentIfDue(true);
  // A backend that sleeps in real time ends the sleep early on a stop signal.
  if (ms > 0) backend.Sleep(ms);
  Service(PollKind::Time);
}

void Platform::WaitRetrace() {
  PresentIfDue(true);
  // The next 60 Hz boundary: boundary n falls in the millisecond ceil(n * 1000 / 60), so the
  // last one passed is floor(now * 60 / 1000) and every wait is 16 or 17 ms.
  uint64_t now = backend.TicksMs();
  uint64_t n = now * 60 / 1000 + 1;
  uint64_t next = (n * 1000 + 59) / 60;
  backend.Sleep(static_cast<int>(next - now));
  Service(PollKind::Time);
}

void Platform::Sound(int hertz) {
  backend.Tone(hertz > 0 ? hertz : 0);
}

void Platform::NoSound() {
  backend.Tone(0);
}

void Platform::WarpPointer(int x, int y) {
  backend.WarpPointer(x, y);
}

void EndWithError(Platform& platform, const std::string& what, const std::string& reason,
                  int dosError) {
  // What the program asked to write before the error still reaches its files.
  platform.fileWriter.Flush();
  platform.graphics.CloseGraph();
  platform.NoSound();
  std::fprintf(stderr, "%s: %s\n", what.c_str(), reason.c_str());
  std::fflush(stderr);
  std::exit(dosError != 0 ? dosError : kDosReadFault);
}

void EndWithFileError(Platform& platform, const std::string& file, int dosError) {
  EndWithError(platform, file, DosErrorText(dosError), dosError);
}

}  // namespace zr
