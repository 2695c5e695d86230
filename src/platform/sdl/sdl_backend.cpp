// SDL2 window, input, audio and screenshots.
#include "platform/sdl/sdl_backend.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/cp850.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/stop_signals.h"

namespace zr {

namespace {

// The key of the standard layout at an SDL scan code position.
const KeyInfo* KeyAt(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_ESCAPE:
      return FindKeyByName("Esc");
    case SDL_SCANCODE_RETURN:
      return FindKeyByName("Enter");
    case SDL_SCANCODE_KP_ENTER:
      return FindKeyByName("KPEnter");
    case SDL_SCANCODE_BACKSPACE:
      return FindKeyByName("Backspace");
    case SDL_SCANCODE_TAB:
      return FindKeyByName("Tab");
    case SDL_SCANCODE_SPACE:
      return FindKeyByName("Space");
    case SDL_SCANCODE_MINUS:
      return FindKeyByName("-");
    case SDL_SCANCODE_EQUALS:
      return FindKeyByName("=");
    case SDL_SCANCODE_LEFTBRACKET:
      return FindKeyByName("[");
    case SDL_SCANCODE_RIGHTBRACKET:
      return FindKeyByName("]");
    case SDL_SCANCODE_BACKSLASH:
      return FindKeyByName("\\");
    case SDL_SCANCODE_SEMICOLON:
      return FindKeyByName(";");
    case SDL_SCANCODE_APOSTROPHE:
      return FindKeyByName("'");
    case SDL_SCANCODE_GRAVE:
      return FindKeyByName("`");
    case SDL_SCANCODE_COMMA:
      return FindKeyByName(",");
    case SDL_SCANCODE_PERIOD:
      return FindKeyByName(".");
    case SDL_SCANCODE_SLASH:
      return FindKeyByName("/");
    case SDL_SCANCODE_HOME:
      return FindKeyByName("Home");
    case SDL_SCANCODE_END:
      return FindKeyByName("End");
    case SDL_SCANCODE_PAGEUP:
      return FindKeyByName("PgUp");
    case SDL_SCANCODE_PAGEDOWN:
      return FindKeyByName("PgDn");
    case SDL_SCANCODE_UP:
      return FindKeyByName("Up");
    case SDL_SCANCODE_DOWN:
      return FindKeyByName("Down");
    case SDL_SCANCODE_LEFT:
      return FindKeyByName("Left");
    case SDL_SCANCODE_RIGHT:
      return FindKeyByName("Right");
    case SDL_SCANCODE_INSERT:
      return FindKeyByName("Ins");
    case SDL_SCANCODE_DELETE:
      return FindKeyByName("Del");
    case SDL_SCANCODE_KP_0:
      return FindKeyByName("KP0");
    case SDL_SCANCODE_KP_PERIOD:
      return FindKeyByName("KP.");
    case SDL_SCANCODE_KP_PLUS:
      return FindKeyByName("KP+");
    case SDL_SCANCODE_KP_MINUS:
      return FindKeyByName("KP-");
    case SDL_SCANCODE_KP_MULTIPLY:
      return FindKeyByName("KP*");
    case SDL_SCANCODE_KP_DIVIDE:
      return FindKeyByName("KP/");
    default:
      break;
  }
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
    const char name[2] = {static_cast<char>('a' + (sc - SDL_SCANCODE_A)), 0};
    return FindKeyByName(name);
  }
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) {
    const char name[2] = {
        sc == SDL_SCANCODE_0 ? '0' : static_cast<char>('1' + (sc - SDL_SCANCODE_1)), 0};
    return FindKeyByName(name);
  }
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) {
    const char name[4] = {'K', 'P', static_cast<char>('1' + (sc - SDL_SCANCODE_KP_1)), 0};
    return FindKeyByName(name);
  }
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) {
    std::string name = "F" + std::to_string(1 + (sc - SDL_SCANCODE_F1));
    return FindKeyByName(name);
  }
  return nullptr;
}

int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

uint8_t ShiftFromMods(SDL_Keymod m) {
  uint8_t s = 0;
  if (m & KMOD_RSHIFT) s |= kShiftRight;
  if (m & KMOD_LSHIFT) s |= kShiftLeft;
  if (m & KMOD_CTRL) s |= kShiftCtrl;
  if (m & KMOD_ALT) s |= kShiftAlt;
  if (m & KMOD_NUM) s |= kShiftNumLock;
  return s;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlOptions& options, std::string& error) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->options_ = options;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // SIGINT and SIGTERM are the programs' own (a quit question or the end): SDL must not turn
  // them into a close of the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, 1280, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 960};
    scale = 1;
    // Leave room for the window's frame.
    while (kScreenWidth * (scale + 1) <= usable.w - 16 &&
           kScreenHeight * (scale + 1) <= usable.h - 48)
      ++scale;
  }
  b->scale_ = std::clamp(scale, 1, 8);
  b->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kScreenWidth * b->scale_, kScreenHeight * b->scale_,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!b->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  // The window's own surface, shown by changed rectangles: no renderer, so no graphics driver is
  // loaded (a fraction of the memory and of the start-up time).
  if (!SDL_GetWindowSurface(b->window_)) {
    error = SDL_GetError();
    return nullptr;
  }
  b->picture_.Refresh(b->window_);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  // The audio device opens with the first tone (see SdlSpeaker), not before the first frame.
  b->shift_ = ShiftFromMods(SDL_GetModState());
  if (!options.recordPath.empty()) {
    b->recorder_ = SessionRecorder::Open(options.recordPath, error);
    if (!b->recorder_) return nullptr;
  }
  return b;
}

SdlBackend::~SdlBackend() {
  speaker_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int SdlBackend::Finish() {
  return recorder_ && !recorder_->Finish() ? kDosWriteFault : 0;
}

void SdlBackend::Tone(int hertz) {
  speaker_->Tone(hertz);
}

void SdlBackend::ClockStarted(const LocalDateTime& t) {
  // Event timestamps are SDL's ticks: the recording counts from the ticks of this moment.
  if (recorder_) recorder_->Start(t, SDL_GetTicks());
}

LocalDateTime SdlBackend::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  localtime_r(&ts.tv_sec, &tm);
  LocalDateTime t;
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.weekday = tm.tm_wday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  t.second = tm.tm_sec;
  t.hundredths = static_cast<int>(ts.tv_nsec / 10'000'000);
  // The moment this reading's hundredth ends: what the program saw cannot change before then.
  const long toNext = 10'000'000 - ts.tv_nsec % 10'000'000;  // nanoseconds
  if (clockRead_) earlierWantedMs_ = std::min(earlierWantedMs_, lastWantedMs_);
  // The tick counter truncates: one millisecond more makes sure the hundredth has ended.
  readingEndMs_ = SDL_GetTicks64() + static_cast<uint64_t>((toNext + 999'999) / 1'000'000) + 1;
  lastWantedMs_ = readingEndMs_;
  clockRead_ = true;
  return t;
}

void SdlBackend::ClockWantedIn(int hundredths) {
  if (!clockRead_) return;
  if (hundredths == kNoClockWanted)
    lastWantedMs_ = kNoWake;
  else if (hundredths > 1)
    lastWantedMs_ = readingEndMs_ + static_cast<uint64_t>(hundredths - 1) * 10;
}

void SdlBackend::Sleep(int ms) {
  // In slices, so the window keeps answering its window manager during long waits, and a stop
  // signal is taken within a slice.
  while (ms > 0 && PendingStopSignal() == 0) {
    int slice = ms > 50 ? 50 : ms;
    SDL_Delay(static_cast<Uint32>(slice));
    SDL_PumpEvents();
    ms -= slice;
  }
}

void SdlBackend::WarpPointer(int x, int y) {
  lastX_ = x;
  lastY_ = y;
  if (SDL_GetMouseFocus() != window_) return;
  const PictureLayout& l = picture_.Layout();
  SDL_WarpMouseInWindow(window_, l.left + x * l.scale + l.scale / 2,
                        l.top + y * l.scale + l.scale / 2);
}

void SdlBackend::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  picture_.Refresh(window_);
}

void SdlBackend::ShowWindow() {
  // The window stays hidden while the program works in text mode on its terminal (launch
  // options before graphics): it appears with the first frame or the first poll of graphics.
  if (shown_) return;
  shown_ = true;
  SDL_ShowWindow(window_);
  if (options_.fullscreen) ToggleFullscreen();
}

void SdlBackend::Present(const Frame& frame) {
  ShowWindow();
  picture_.Show(window_, frame);
}

void SdlBackend::Translate(const SDL_Event& e, std::vector<BackendEvent>& events) {
  BackendEvent out;
  switch (e.type) {
    case SDL_QUIT:
      out.type = BackendEvent::Type::Quit;
      events.push_back(out);
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        picture_.Refresh(window_);
      return;
    case SDL_KEYDOWN: {
      shift_ = ShiftFromMods(static_cast<SDL_Keymod>(e.key.keysym.mod));
      const SDL_Scancode sc = e.key.keysym.scancode;
      const bool alt = shift_ & kShiftAlt;
      expectText_ = false;
      swallowText_ = false;
      if (sc == SDL_SCANCODE_F11 || (alt && sc == SDL_SCANCODE_RETURN)) {
        if (!e.key.repeat) ToggleFullscreen();
        return;
      }
      if (sc == SDL_SCANCODE_F12) {
        if (e.key.repeat) return;
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        char name[64];
        std::strftime(name, sizeof name, "-%Y%m%d-%H%M%S.png", &tm);
        out.type = BackendEvent::Type::Shot;
        out.text = options_.shotPrefix + name;
        events.push_back(out);
        return;
      }
      const KeyInfo* key = KeyAt(sc);
      if (!key) {
        // Modifiers and keys of no meaning here only change the shift state.
        out.type = BackendEvent::Type::ShiftState;
        out.shift = shift_;
        events.push_back(out);
        return;
      }
      KeyStroke stroke = StrokeFor(*key, shift_);
      const bool printable = stroke.character >= 32 && stroke.character != 0xE0;
      if (printable && !(shift_ & (kShiftCtrl | kShiftAlt))) {
        if (key->zone == KeyZone::Main) {
          // The layout decides the character: it comes with SDL_TEXTINPUT.
          expectText_ = true;
          textScan_ = stroke.scan;
          return;
        }
        swallowText_ = true;  // a keypad digit: its text event repeats what we give now
      }
      out.type = BackendEvent::Type::Key;
      out.stroke = stroke;
      out.shift = shift_;
      events.push_back(out);
      return;
    }
    case SDL_KEYUP:
      shift_ = ShiftFromMods(static_cast<SDL_Keymod>(e.key.keysym.mod));
      out.type = BackendEvent::Type::ShiftState;
      out.shift = shift_;
      events.push_back(out);
      return;
    case SDL_TEXTINPUT: {
      if (swallowText_) {
        swallowText_ = false;
        return;
      }
      std::string cp = Utf8ToCp850(e.text.text);
      for (char c : cp) {
        out.type = BackendEvent::Type::Key;
        out.stroke = {static_cast<uint8_t>(c), expectText_ ? textScan_ : uint8_t{0}};
        out.shift = shift_;
        events.push_back(out);
      }
      expectText_ = false;
      return;
    }
    case SDL_MOUSEMOTION: {
      // Window pixels to screen pixels; outside the picture, its nearest edge.
      const PictureLayout& l = picture_.Layout();
      out.type = BackendEvent::Type::MouseMoved;
      out.x = std::clamp(FloorDiv(e.motion.x - l.left, l.scale), 0, kScreenWidth - 1);
      out.y = std::clamp(FloorDiv(e.motion.y - l.top, l.scale), 0, kScreenHeight - 1);
      out.dx = out.x - lastX_;
      out.dy = out.y - lastY_;
      lastX_ = out.x;
      lastY_ = out.y;
      events.push_back(out);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      out.type = BackendEvent::Type::MouseButton;
      out.button = e.button.button == SDL_BUTTON_LEFT    ? kMouseLeft
                   : e.button.button == SDL_BUTTON_RIGHT ? kMouseRight
                                                         : kMouseMiddle;
      out.down = e.type == SDL_MOUSEBUTTONDOWN;
      events.push_back(out);
      return;
    default:
      return;
  }
}

void SdlBackend::TranslateAndRecord(const SDL_Event& e, std::vector<BackendEvent>& events) {
  const std::size_t first = events.size();
  Translate(e, events);
  if (!recorder_) return;
  // The event's own time, not the poll's: the waits between events are the user's.
  for (std::size_t i = first; i < events.size(); ++i)
    recorder_->Record(events[i], e.common.timestamp);
}

void SdlBackend::Pump(std::vector<BackendEvent>& events, PollKind kind, bool) {
  ShowWindow();
  SDL_Event e;
  bool any = false;
  while (SDL_PollEvent(&e)) {
    any = true;
    TranslateAndRecord(e, events);
  }
  if (any) {
    lastKind_ = kind;
    // Input came: the program has something to do before it can be idle again.
    clockRead_ = false;
    earlierWantedMs_ = kNoWake;
    quietPolls_ = 0;
    lastPumpMs_ = SDL_GetTicks64();
    return;
  }
  const uint64_t now = SDL_GetTicks64();
  if (kind == PollKind::Time) {
    // A tight loop of clock reads, with nothing in between, rests a millisecond between reads.
    if (lastKind_ == PollKind::Time && now - lastPumpMs_ < 1) SDL_Delay(1);
    lastKind_ = kind;
    lastPumpMs_ = SDL_GetTicks64();
    return;
  }
  lastKind_ = kind;
  // Nothing new on an input poll. A program that read the clock since it last rested may be
  // waiting for a moment of its own: it rests only until the clock it reads next changes. One that
  // has not looked at the clock for a while waits for input alone (or for a held-back frame).
  uint64_t until = wakeMs_;
  if (clockRead_) {
    until = std::min({until, earlierWantedMs_, lastWantedMs_});
  } else if (++quietPolls_ < kQuietPollsBeforeRest) {
    lastPumpMs_ = now;
    return;
  }
  clockRead_ = false;
  earlierWantedMs_ = kNoWake;
  quietPolls_ = 0;
  if (until > now) {
    // A signal does not wake SDL's wait on every driver: the rest is cut into slices short
    // enough for the program to look at the stop signals within a second.
    const int timeout = static_cast<int>(std::min<uint64_t>(until - now, kLongestRestMs));
    if (SDL_WaitEventTimeout(&e, timeout)) TranslateAndRecord(e, events);
  }
  lastPumpMs_ = SDL_GetTicks64();
}

}  // namespace zr
