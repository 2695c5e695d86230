// The event pump and its rest policy, clock, speaker and screen composition of the platform
// services.
#include "platform/platform.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/immediate_stop.h"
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
Platform* immediateStopTaker = nullptr;    // the platform made last, which StopNow stops
}  // namespace

Platform::Platform(Backend& b, PlatformExtras extras) : backend(b), extras_(std::move(extras)) {
  immediateStopTaker = this;
  SetImmediateStop([](int signal) {
    // Already ending (its last update drew and the session end came meanwhile): it goes on.
    if (immediateStopTaker != nullptr && !immediateStopTaker->stopping_)
      immediateStopTaker->StopForSignal(signal);
  });
  const LocalDateTime start = b.Now();
  ClockRead(start);
  random = Random(SeedFrom(start));
  fileWriter.SetWaiting(b.ClockIsVirtual() ? WriteWaiting::ForEachWrite
                                           : WriteWaiting::InBackground);
  // The recording puts the clock the generator was seeded from first, with the time of every
  // event counted from it.
  if (extras_.recorder) extras_.recorder->Start(start, b.TicksMs());
}

Platform::~Platform() {
  if (immediateStopTaker != this) return;
  immediateStopTaker = nullptr;
  SetImmediateStop(nullptr);
}

int Platform::Finish() {
  return extras_.recorder && !extras_.recorder->Finish() ? kDosWriteFault : 0;
}

void Platform::ClockRead(const LocalDateTime& t) {
  // The tick counter truncates: one millisecond more makes sure the hundredth has ended.
  const int toNextUs = 10'000 - std::clamp(t.microsInHundredth, 0, 9'999);
  if (clockRead_) earlierWantedMs_ = std::min(earlierWantedMs_, lastWantedMs_);
  readingEndMs_ = backend.TicksMs() + static_cast<uint64_t>((toNextUs + 999) / 1000) + 1;
  lastWantedMs_ = readingEndMs_;
  clockRead_ = true;
  KeptTime();
}

void Platform::KeptTime() {
  pollsSinceTime_ = 0;
}

void Platform::ClockWantedIn(int hundredths) {
  if (!clockRead_) return;
  if (hundredths == Backend::kNoClockWanted)
    lastWantedMs_ = Backend::kNoWake;
  else if (hundredths > 1)
    lastWantedMs_ = readingEndMs_ + static_cast<uint64_t>(hundredths - 1) * 10;
}

uint64_t Platform::ClockNeededAtMs() const {
  return clockRead_ ? std::min(earlierWantedMs_, lastWantedMs_) : Backend::kNoWake;
}

void Platform::RestIfIdle(PollKind kind, uint64_t wakeMs) {
  const uint64_t now = backend.TicksMs();
  const PollKind previous = lastKind_;
  lastKind_ = kind;
  if (!events_.empty()) {
    // Input came: the program has something to do before it can be idle again.
    clockRead_ = false;
    earlierWantedMs_ = Backend::kNoWake;
    pollsSinceTime_ = 0;
    lastPollMs_ = now;
    return;
  }
  if (kind == PollKind::Time) {
    // A tight loop of clock reads, with nothing in between, rests a millisecond between reads.
    if (previous == PollKind::Time && now - lastPollMs_ < 1) Rest(now + 1);
    lastPollMs_ = backend.TicksMs();
    return;
  }
  // Nothing new on an input poll. A loop that read the clock since it last rested rests only
  // until the clock it reads next can change (or its own deadline). Any other loop gets a few
  // quiet polls first, counted from input, a reading or a sleep: some loops look at the input
  // several times a pass before they read the clock or sleep, and some need a few looks to take
  // in what came. A delay that a key ends keeps its own time (its end is among the wakes) and
  // looks at nothing but this poll: it rests at its first quiet one.
  uint64_t until = std::min(wakeMs, ClockNeededAtMs());
  if (!clockRead_ && delayEndMs_ == Backend::kNoWake && ++pollsSinceTime_ < kPollsBeforeTime) {
    lastPollMs_ = now;
    return;
  }
  clockRead_ = false;
  earlierWantedMs_ = Backend::kNoWake;
  pollsSinceTime_ = 0;
  if (until > now) Rest(backend.SignalsEndRest() ? until : std::min(until, now + kLongestRestMs));
  lastPollMs_ = backend.TicksMs();
}

void Platform::Rest(uint64_t untilMs) {
  // While input streams in and frames go out at their full rate (the pointer moving), what
  // comes before the next frame is due could not show sooner: the rest sleeps until then first,
  // and takes what came meanwhile in one go instead of waking for every event. A frame of the
  // program's own (a blinking cursor) is not followed by that sleep: no input is coming.
  const uint64_t now = backend.TicksMs();
  if (backend.InRealTime() && backend.ShowsFrames() && anyPresent_ &&
      inputSeenMs_ != Backend::kNoWake && now < inputSeenMs_ + kFrameIntervalMs) {
    const uint64_t gate = std::min(untilMs, lastPresentMs_ + kFrameIntervalMs);
    if (now < gate) backend.Sleep(static_cast<int>(gate - now));
  }
  backend.Rest(events_, untilMs);
  // The rest looked at the input as it ended.
  lookedAtMs_ = backend.TicksMs();
}

void Platform::TakeIn(std::size_t first) {
  for (std::size_t i = first; i < events_.size(); ++i) {
    BackendEvent& e = events_[i];
    if (e.type == BackendEvent::Type::Shot && e.text.empty()) {
      // The user's screenshot key: named after the moment, beside the program.
      std::time_t now = std::time(nullptr);
      std::tm tm{};
      localtime_r(&now, &tm);
      char name[64];
      std::strftime(name, sizeof name, "-%Y%m%d-%H%M%S.png", &tm);
      e.text = extras_.shotPrefix + name;
      if (!extras_.shotFolder.empty()) {
        // A folder that cannot be made shows as the shot that cannot be written.
        std::error_code ignored;
        std::filesystem::create_directory(extras_.shotFolder, ignored);
        e.text = extras_.shotFolder + "/" + e.text;
      }
    }
    // The event's own time, not the poll's: the waits between events are the user's.
    if (extras_.recorder) extras_.recorder->Record(e, e.atMs);
  }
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
    wake = std::min(wake, delayEndMs_);
    // A pass of a program's loop makes several polls (buttons, keys, the pointer) within
    // microseconds: in real time, what the first found stands for the others of its millisecond,
    // each look at the window costing a few system calls.
    const uint64_t before = backend.TicksMs();
    if (!backend.InRealTime() || before != lookedAtMs_) {
      lookedAtMs_ = before;
      backend.Pump(events_, kind, !keyboard.BufferEmpty());
    }
    RestIfIdle(kind, wake);
    TakeIn(0);
    if (!deferred_.empty()) {
      // New input queues behind what is held back, in its order.
      deferred_.insert(deferred_.end(), events_.begin(), events_.end());
      events_.clear();
    }
  }
  const uint64_t now = backend.TicksMs();
  if (!events_.empty()) inputSeenMs_ = now;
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
      case BackendEvent::Type::MouseMoved: {
        const int dx = e.x - deviceX_, dy = e.y - deviceY_;
        deviceX_ = e.x;
        deviceY_ = e.y;
        mouse.DeviceMoved(e.x, e.y, dx, dy);
        break;
      }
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
  const bool presentedBefore = anyPresent_;
  const bool onlyPointer = anyPresent_ && presentedGraphics_ == graphics.ChangeCount();
  presentedGraphics_ = graphics.ChangeCount();
  presentedMouse_ = mouse.ChangeCount();
  lastPresentMs_ = now;
  anyPresent_ = true;
  if (onlyPointer) {
    // The screen under the pointer is as it was: the rows the pointer left get the screen back,
    // then the pointer is drawn where it is now; nothing else is copied again.
    const uint8_t* src = graphics.Pixels();
    const std::size_t from = static_cast<std::size_t>(pointerTop_) * kScreenWidth;
    const std::size_t to = static_cast<std::size_t>(pointerBottom_) * kScreenWidth;
    std::copy(src + from, src + to, presented_.pixels.begin() + static_cast<std::ptrdiff_t>(from));
    const int leftTop = pointerTop_, leftBottom = pointerBottom_;
    DrawPointer(presented_, pointerTop_, pointerBottom_);
    // Where the pointer was and where it is: an empty span adds nothing.
    presented_.changedTop = leftBottom > leftTop ? leftTop : pointerTop_;
    presented_.changedBottom = leftBottom > leftTop ? leftBottom : pointerBottom_;
    if (pointerBottom_ > pointerTop_) {
      presented_.changedTop = std::min(presented_.changedTop, pointerTop_);
      presented_.changedBottom = std::max(presented_.changedBottom, pointerBottom_);
    }
  } else if (presentedBefore) {
    // The rows that differ from the frame presented are found once here and copied alone: among
    // those drawn on since (a blinking cursor's line touches one row) and those the pointer
    // covered, which get the screen back; the pointer is drawn again over them.
    const uint8_t* src = graphics.Pixels();
    const Graphics::RowSpan touched = graphics.TakeTouchedRows();
    int first = kScreenHeight, last = -1;
    auto copyChanged = [&](int from, int to) {
      for (int y = from; y < to; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * kScreenWidth;
        if (std::equal(src + at, src + at + kScreenWidth,
                       presented_.pixels.begin() + static_cast<std::ptrdiff_t>(at)))
          continue;
        std::copy(src + at, src + at + kScreenWidth,
                  presented_.pixels.begin() + static_cast<std::ptrdiff_t>(at));
        first = std::min(first, y);
        last = std::max(last, y);
      }
    };
    copyChanged(touched.top, touched.bottom);
    copyChanged(pointerTop_, std::min(pointerBottom_, touched.top));
    copyChanged(std::max(pointerTop_, touched.bottom), pointerBottom_);
    const std::array<uint32_t, 16> colours = graphics.ShownColours();
    const bool recoloured = colours != presented_.colours;
    presented_.colours = colours;
    DrawPointer(presented_, pointerTop_, pointerBottom_);
    if (pointerBottom_ > pointerTop_) {
      first = std::min(first, pointerTop_);
      last = std::max(last, pointerBottom_ - 1);
    }
    presented_.changedTop = recoloured ? 0 : std::min(first, last + 1);
    presented_.changedBottom = recoloured ? kScreenHeight : last + 1;
  } else {
    graphics.TakeTouchedRows();
    CopyScreen(presented_);
    DrawPointer(presented_, pointerTop_, pointerBottom_);
    presented_.changedTop = 0;
    presented_.changedBottom = kScreenHeight;
  }
  backend.Present(presented_);
}

Frame Platform::ComposeFrame() const {
  Frame frame;
  ComposeInto(frame);
  return frame;
}

void Platform::ComposeInto(Frame& frame) const {
  CopyScreen(frame);
  int top = 0, bottom = 0;
  DrawPointer(frame, top, bottom);
}

void Platform::CopyScreen(Frame& frame) const {
  const uint8_t* src = graphics.Pixels();
  std::copy(src, src + kScreenWidth * kScreenHeight, frame.pixels.begin());
  frame.colours = graphics.ShownColours();
}

void Platform::DrawPointer(Frame& frame, int& top, int& bottom) const {
  top = bottom = 0;
  if (!mouse.Visible()) return;
  const PointerMasks& m = mouse.Masks();
  const int left = mouse.X() - m.hotX;
  const int first = mouse.Y() - m.hotY;
  top = std::clamp(first, 0, kScreenHeight);
  bottom = std::clamp(first + 16, 0, kScreenHeight);
  for (int y = top; y < bottom; ++y) {
    const int row = y - first;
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
  ClockRead(t);
  return {t.hour, t.minute, t.second, t.hundredths};
}

CalendarDate Platform::GetDate() {
  Service(PollKind::Time);
  LocalDateTime t = backend.Now();
  ClockRead(t);
  return {t.year, t.month, t.day, t.weekday};
}

void Platform::Delay(int ms) {
  PresentIfDue(true);
  // A backend that sleeps in real time ends the sleep early on a stop signal.
  if (ms > 0) backend.Sleep(ms);
  Service(PollKind::Time);
  KeptTime();
}

bool Platform::DelayUnlessKey(int ms, bool orPress) {
  PresentIfDue(true);
  delayEndMs_ = backend.TicksMs() + static_cast<uint64_t>(std::max(ms, 0));
  // The loop's own poll feeds the mouse: the buttons are read without another one.
  auto pressed = [&] { return orPress && mouse.ButtonsHeld() != 0; };
  while (keyboard.BufferEmpty() && !pressed() && backend.TicksMs() < delayEndMs_)
    Service(PollKind::Input);
  delayEndMs_ = Backend::kNoWake;
  KeptTime();
  return !keyboard.BufferEmpty();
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
  KeptTime();
}

void Platform::Sound(int hertz) {
  backend.Tone(hertz > 0 ? hertz : 0);
}

void Platform::NoSound() {
  backend.Tone(0);
}

void Platform::WarpPointer(int x, int y) {
  deviceX_ = x;
  deviceY_ = y;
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
