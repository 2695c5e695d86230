// SDL2 window, input, audio and screenshots.
#include "platform/sdl/sdl_backend.h"

#include <SDL_syswm.h>
#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/cp850.h"
#include "platform/files.h"
#include "platform/immediate_stop.h"
#include "platform/local_time.h"
#include "platform/mouse.h"
#include "platform/stop_signals.h"

namespace zr {

namespace {

// Whether a window manager runs on the window's X display (it owns the selection WM_S<screen>);
// true off X11, where the system's own fullscreen is trusted. Xlib is looked up in the library
// SDL has already loaded, so that the program does not link it.
bool WindowManagerRuns(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return true;
  using InternAtomFn = Atom (*)(Display*, const char*, Bool);
  using GetSelectionOwnerFn = ::Window (*)(Display*, Atom);
  using DefaultScreenFn = int (*)(Display*);
  auto internAtom = reinterpret_cast<InternAtomFn>(SDL_LoadFunction(xlib, "XInternAtom"));
  auto owner = reinterpret_cast<GetSelectionOwnerFn>(SDL_LoadFunction(xlib, "XGetSelectionOwner"));
  auto screen = reinterpret_cast<DefaultScreenFn>(SDL_LoadFunction(xlib, "XDefaultScreen"));
  bool runs = true;
  if (internAtom && owner && screen) {
    Display* display = info.info.x11.display;
    const std::string selection = "WM_S" + std::to_string(screen(display));
    runs = owner(display, internAtom(display, selection.c_str(), False)) != None;
  }
  SDL_UnloadObject(xlib);
  return runs;
#else
  (void)window;
  return true;
#endif
}

#ifdef _WIN32
// A logoff or a shutdown comes to the window as WM_ENDSESSION, after which the system may end the
// process at once: the stop is taken while the message is handled, not at the next poll. SDL
// hands the filter every message of its window, on this thread, before answering it.
int SDLCALL TakeSessionEnd(void*, SDL_Event* e) {
  if (e->type != SDL_SYSWMEVENT) return 1;
  const SDL_SysWMmsg* m = e->syswm.msg;
  if (m != nullptr && m->subsystem == SDL_SYSWM_WINDOWS && m->msg.win.msg == WM_ENDSESSION &&
      m->msg.win.wParam != 0)
    StopNow(SIGTERM);
  return 0;  // the window's messages are of no use in the queue
}
#endif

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
#ifdef _WIN32
  SDL_SetEventFilter(TakeSessionEnd, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#endif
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
  b->picture_.SetFit(options.fit ? PictureFit::Fit : PictureFit::WholeScale);
  b->picture_.Refresh(b->window_);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  // The audio device opens with the first tone (see SdlSpeaker), not before the first frame.
  b->shift_ = ShiftFromMods(SDL_GetModState());
  b->WatchStopSignals();
  return b;
}

void SdlBackend::WatchStopSignals() {
#ifdef _WIN32
  // The console's stop events come on a thread of their own and are polled: no watcher here.
#else
  const int signals = StopSignalWakeFd();
  const Uint32 wake = SDL_RegisterEvents(1);
  if (signals < 0 || wake == static_cast<Uint32>(-1)) return;
  if (pipe2(watcherQuit_, O_CLOEXEC) != 0) return;
  watcher_ = std::thread([signals, wake, quit = watcherQuit_[0]] {
    for (;;) {
      pollfd fds[2] = {{signals, POLLIN, 0}, {quit, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) continue;  // interrupted by the very signal: look again
      if (fds[1].revents) return;
      if (!fds[0].revents) continue;
      char bytes[16];
      while (read(signals, bytes, sizeof bytes) > 0) {
      }
      SDL_Event e{};
      e.type = wake;  // an event of no meaning: it ends the wait, the poll after it looks
      SDL_PushEvent(&e);
    }
  });
#endif
}

SdlBackend::~SdlBackend() {
#ifndef _WIN32
  if (watcher_.joinable()) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(watcherQuit_[1], &byte, 1);
    watcher_.join();
  }
  for (int fd : watcherQuit_)
    if (fd >= 0) close(fd);
#endif
  speaker_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlBackend::Tone(int hertz) {
  speaker_->Tone(hertz);
}

LocalDateTime SdlBackend::Now() {
  return LocalDateTimeNow();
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
  if (SDL_GetMouseFocus() != window_) return;
  const PictureLayout& l = picture_.Layout();
  // The middle of the screen pixel's block.
  SDL_WarpMouseInWindow(window_, (WindowX(l, x) + WindowX(l, x + 1)) / 2,
                        (WindowY(l, y) + WindowY(l, y + 1)) / 2);
}

void SdlBackend::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  // Fullscreen fits the picture to the display unless a scale was asked for.
  const bool fit = options_.fit || (fullscreen_ && options_.scale <= 0);
  picture_.SetFit(fit ? PictureFit::Fit : PictureFit::WholeScale);
  if (covering_) {
    UncoverDisplay();
  } else if (fullscreen_ && !WindowManagerRuns(window_)) {
    CoverDisplay();
  } else {
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  picture_.Refresh(window_);
}

void SdlBackend::CoverDisplay() {
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(display, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) return;
  covering_ = true;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  SDL_RaiseWindow(window_);
}

void SdlBackend::UncoverDisplay() {
  covering_ = false;
  SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
  SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  SDL_SetWindowBordered(window_, SDL_TRUE);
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
      expectText_ = false;
      swallowText_ = false;
      const KeyInfo* key = FindKeyByUsage(e.key.keysym.scancode);
      if (!key || IsModifierKey(*key)) {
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
      out.x = ScreenX(l, e.motion.x);
      out.y = ScreenY(l, e.motion.y);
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

bool SdlBackend::WindowKey(const SDL_Event& e, std::vector<BackendEvent>& events) {
  if (e.type != SDL_KEYDOWN) return false;
  const SDL_Scancode sc = e.key.keysym.scancode;
  const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
  if (sc == SDL_SCANCODE_F11 || (alt && sc == SDL_SCANCODE_RETURN)) {
    shift_ = ShiftFromMods(static_cast<SDL_Keymod>(e.key.keysym.mod));
    expectText_ = false;
    swallowText_ = false;
    if (!e.key.repeat) ToggleFullscreen();
    return true;
  }
  if (sc != SDL_SCANCODE_F12) return false;
  shift_ = ShiftFromMods(static_cast<SDL_Keymod>(e.key.keysym.mod));
  expectText_ = false;
  swallowText_ = false;
  if (!e.key.repeat) {
    // A request for a shot, which the platform names.
    BackendEvent out;
    out.type = BackendEvent::Type::Shot;
    out.atMs = e.common.timestamp;
    events.push_back(out);
  }
  return true;
}

void SdlBackend::Take(const SDL_Event& e, std::vector<BackendEvent>& events) {
  if (WindowKey(e, events)) return;
  const std::size_t first = events.size();
  Translate(e, events);
  for (std::size_t i = first; i < events.size(); ++i) events[i].atMs = e.common.timestamp;
}

void SdlBackend::Pump(std::vector<BackendEvent>& events, PollKind, bool) {
  ShowWindow();
  SDL_PumpEvents();
  TakeQueued(events);
}

void SdlBackend::TakeQueued(std::vector<BackendEvent>& events) {
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Take(e, events);
}

void SdlBackend::Rest(std::vector<BackendEvent>& events, uint64_t untilMs) {
  const uint64_t now = SDL_GetTicks64();
  if (untilMs <= now) return;
  const uint64_t ms = std::min<uint64_t>(untilMs - now, 1U << 30);
  SDL_Event e;
  if (!SDL_WaitEventTimeout(&e, static_cast<int>(ms))) return;
  Take(e, events);
  TakeQueued(events);
}

}  // namespace zr
