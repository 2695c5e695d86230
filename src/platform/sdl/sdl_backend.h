// The SDL2 backend: a real window scaled by a whole factor, keyboard and mouse, a square-wave
// speaker; the window's own keys: fullscreen on F11 or Alt+Enter, a shot asked for on F12.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/backend.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/window_picture.h"
#include "platform/terminal_console.h"

namespace zr {

struct SdlOptions {
  std::string title = "ZERUROZOD";  // window title
  int scale = 0;                    // 0 = the largest whole factor that fits the desktop
  bool fit = false;                 // the picture as large as the window allows (4:3 kept)
  bool fullscreen = false;          // start in fullscreen (fitted, unless a scale was given)
};

class SdlBackend final : public Backend {
 public:
  // Null when no window can be opened; `error` then says why.
  static std::unique_ptr<SdlBackend> Open(const SdlOptions& options, std::string& error);
  ~SdlBackend() override;

  void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) override;
  void Rest(std::vector<BackendEvent>& events, uint64_t untilMs) override;
  bool InRealTime() const override { return true; }
  bool SignalsEndRest() const override { return watcher_.joinable(); }
  bool ShowsFrames() const override { return true; }
  void Present(const Frame& frame) override;
  uint64_t TicksMs() override { return SDL_GetTicks64(); }
  LocalDateTime Now() override;
  void Sleep(int ms) override;
  void Tone(int hertz) override;
  void WarpPointer(int x, int y) override;
  ConsoleDevice& Console() override { return console_; }

  int Scale() const { return scale_; }
  SDL_Window* Window() const { return window_; }
  const PictureLayout& Layout() const { return picture_.Layout(); }

 private:
  SdlBackend() = default;
  // The keys the window keeps for itself: true when `e` was one (F12 gives a request for a shot).
  bool WindowKey(const SDL_Event& e, std::vector<BackendEvent>& events);
  // Key strokes, pointer moves and buttons, the close button.
  void Translate(const SDL_Event& e, std::vector<BackendEvent>& events);
  // WindowKey or Translate, the events stamped with the time `e` happened.
  void Take(const SDL_Event& e, std::vector<BackendEvent>& events);
  // Takes every event SDL holds already, without looking at the window again.
  void TakeQueued(std::vector<BackendEvent>& events);
  void ToggleFullscreen();
  // Without a window manager nobody acts on a fullscreen request: the window itself is made to
  // cover the display, and put back as it was.
  void CoverDisplay();
  void UncoverDisplay();
  // Starts the thread that turns a stop signal into an event, which ends SDL's wait.
  void WatchStopSignals();
  void ShowWindow();

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  int scale_ = 1;             // window pixels per screen pixel
  bool fullscreen_ = false;   // fullscreen now
  bool covering_ = false;     // fullscreen by CoverDisplay
  SDL_Rect windowed_{};       // the window's place before CoverDisplay
  bool shown_ = false;        // the window was shown (it opens hidden)
  uint8_t shift_ = 0;         // ShiftBits now
  uint8_t textScan_ = 0;      // scan code waiting for its SDL_TEXTINPUT
  bool expectText_ = false;   // a key down will be followed by its text
  bool swallowText_ = false;  // the next text belongs to a key already given
  WindowPicture picture_;     // what the window shows
  std::unique_ptr<SdlSpeaker> speaker_ = std::make_unique<SdlSpeaker>();  // gone before SDL_Quit
  TerminalConsole console_;
  std::thread watcher_;            // see WatchStopSignals
  int watcherQuit_[2] = {-1, -1};  // a byte ends the watcher
};

}  // namespace zr
