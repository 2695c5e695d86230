// The SDL2 backend: a real window scaled by a whole factor, keyboard and mouse, a square-wave
// speaker, fullscreen on F11 or Alt+Enter, screenshots on F12.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/window_picture.h"
#include "platform/session_recorder.h"
#include "platform/terminal_console.h"

namespace zr {

struct SdlOptions {
  std::string title = "ZERUROZOD";   // window title
  std::string shotPrefix = "ecran";  // F12 writes <prefix>-<date>-<time>.png
  int scale = 0;                     // 0 = the largest whole factor that fits the desktop
  bool fullscreen = false;           // start in fullscreen
  std::string recordPath;            // --record: the session's input goes there as a script
};

class SdlBackend final : public Backend {
 public:
  // Null when no window can be opened; `error` then says why.
  static std::unique_ptr<SdlBackend> Open(const SdlOptions& options, std::string& error);
  ~SdlBackend() override;

  // An input poll that finds nothing rests until input comes, the wake time the platform gave, or
  // the end of the hundredth of the last clock reading (while the program watches the clock).
  void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) override;
  void SetWakeTime(uint64_t ticksMs) override { wakeMs_ = ticksMs; }
  void ClockWantedIn(int hundredths) override;
  bool ShowsFrames() const override { return true; }
  void Present(const Frame& frame) override;
  uint64_t TicksMs() override { return SDL_GetTicks64(); }
  LocalDateTime Now() override;
  void ClockStarted(const LocalDateTime& t) override;
  void Sleep(int ms) override;
  void Tone(int hertz) override;
  void WarpPointer(int x, int y) override;
  ConsoleDevice& Console() override { return console_; }
  // kDosWriteFault when the recording could not be written whole.
  int Finish() override;

  int Scale() const { return scale_; }
  SDL_Window* Window() const { return window_; }
  const PictureLayout& Layout() const { return picture_.Layout(); }

 private:
  SdlBackend() = default;
  void Translate(const SDL_Event& e, std::vector<BackendEvent>& events);
  // Translate, and the events it gave written to the recording, if one is made.
  void TranslateAndRecord(const SDL_Event& e, std::vector<BackendEvent>& events);
  void ToggleFullscreen();
  void ShowWindow();

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  int scale_ = 1;                        // window pixels per screen pixel
  bool fullscreen_ = false;              // fullscreen now
  bool shown_ = false;                   // the window was shown (it opens hidden)
  uint8_t shift_ = 0;                    // ShiftBits now
  uint8_t textScan_ = 0;                 // scan code waiting for its SDL_TEXTINPUT
  bool expectText_ = false;              // a key down will be followed by its text
  bool swallowText_ = false;             // the next text belongs to a key already given
  int lastX_ = 320, lastY_ = 240;        // last pointer position seen
  uint64_t lastPumpMs_ = 0;              // when the previous Pump returned
  uint64_t wakeMs_ = kNoWake;            // see SetWakeTime
  bool clockRead_ = false;               // the program read the clock since it last rested
  uint64_t readingEndMs_ = 0;            // when the hundredth of the last reading ends (ticks)
  uint64_t lastWantedMs_ = 0;            // when the last reading's loop wants the clock again
  uint64_t earlierWantedMs_ = kNoWake;   // the same for the readings before it, since the rest
  PollKind lastKind_ = PollKind::Input;  // of the previous Pump
  int quietPolls_ = 0;                   // input polls that found nothing, without a clock reading
  // Input polls of one pass of a program's wait loop come in small numbers before it reads the
  // clock, if it does; past this many without a reading, the loop is taken to wait for input only.
  static constexpr int kQuietPollsBeforeRest = 32;
  static constexpr uint64_t kLongestRestMs = 250;  // one rest waits for input at most this long
  WindowPicture picture_;                          // what the window shows
  std::unique_ptr<SdlSpeaker> speaker_ = std::make_unique<SdlSpeaker>();  // gone before SDL_Quit
  TerminalConsole console_;
  std::unique_ptr<SessionRecorder> recorder_;  // null unless the session is recorded
};

}  // namespace zr
