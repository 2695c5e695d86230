// The platform services of one program: graphics, mouse, keyboard, clock, speaker, console and the
// random generator over one backend, and the event pump that every poll goes through.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/file_store.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/latest_file_writer.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/session_recorder.h"

namespace zr {

struct TimeOfDay {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

struct CalendarDate {
  int year = 0, month = 0, day = 0;
  int weekday = 0;  // 0 = Sunday
};

// What a program's platform keeps besides its backend, from the launch options.
struct PlatformExtras {
  std::unique_ptr<SessionRecorder> recorder;  // --record: the session's input goes there
  std::string shotPrefix = "ecran";  // the screenshot key writes <prefix>-<date>-<time>.png
  // ... into this folder, made when the first shot needs it: out of the results files' folder,
  // which RELEVO lists. Empty: the current folder.
  std::string shotFolder = "captures";
};

class Platform {
 public:
  explicit Platform(Backend& backend, PlatformExtras extras = {});
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Backend& backend;
  Graphics graphics;
  MouseDriver mouse{*this};
  KeyboardDriver keyboard{*this};
  Random random;
  // Files rewritten in the background (the results file), flushed before the program ends: at
  // a stop signal after `beforeStop`, and by EndWithError. On a virtual clock each write is waited
  // for, so that a scripted run stays the same at every run.
  LatestFileWriter fileWriter;
  // Where results files are kept when not in a local folder (a collection on a server, whose
  // Where() then stands for their folder); none: the folder of the files.
  FileStore* resultsStore = nullptr;

  // One poll: takes the backend's events into the mouse and keyboard, presents the screen when it
  // changed (at most every 16 ms), and lets an idle program rest (see RestIfIdle).
  void Service(PollKind kind);
  // How many polls Service has taken: a wait tells by it whether its condition polled.
  uint64_t PollCount() const { return polls_; }

  // Clock.
  TimeOfDay GetTime();
  CalendarDate GetDate();
  void Delay(int ms);  // presents first; input keeps arriving meanwhile
  // Lets at most `ms` pass, ending as soon as a key stroke waits in the buffer (true then), or,
  // with `orPress`, a mouse button is down; the program rests meanwhile, woken by input or the
  // end. Presents first.
  bool DelayUnlessKey(int ms, bool orPress = false);
  void WaitRetrace();  // the next 1/60 s boundary
  // A wait loop that just read the time needs its next reading only `hundredths` hundredths of a
  // second later (Backend::kNoClockWanted: not before input), so an idle window can sleep that
  // long.
  void ClockWantedIn(int hundredths);
  // When the loops that read the clock since the last rest need it again (TicksMs; kNoWake: not
  // before input); meaningful while a reading is pending.
  uint64_t ClockNeededAtMs() const;

  // Speaker.
  void Sound(int hertz);
  void NoSound();

  // Text console before graphics.
  ConsoleDevice& Console() { return backend.Console(); }

  // Moves the real pointer (the SDL window's) to a screen position.
  void WarpPointer(int x, int y);

  // The run is over: closes the recording, if one is made. 0, or kDosWriteFault when it could
  // not be written whole (said on stderr).
  int Finish();

  // The screen as presented: indices with the pointer drawn over them when it is visible.
  Frame ComposeFrame() const;
  void ComposeInto(Frame& frame) const;  // the same into a frame of the right size
  // Writes ComposeFrame() as a PNG; 0 or a DOS error number.
  int WriteScreenshot(const std::string& path) const;

  // The window's close button was pressed (or SIGINT came while `interruptAsksToQuit`);
  // programs route it to their quit path.
  bool quitRequested = false;

  // Stop signals, once the program installed their handlers: every poll looks. SIGTERM ends the
  // program; so does SIGINT, unless the program is where the user can be asked (it then becomes
  // `quitRequested`). Ending runs `beforeStop` first (the program's last update of its files),
  // with the polls gone quiet, then leaves graphics mode; the status is 128 + the signal. The
  // platform made last takes the stops that cannot wait for a poll (StopNow) the same way.
  bool interruptAsksToQuit = false;
  std::function<void()> beforeStop;
  [[noreturn]] void StopForSignal(int signal);

 private:
  void PresentIfDue(bool force);
  // The screen's indices and colours into `frame`, without the pointer.
  void CopyScreen(Frame& frame) const;
  // Draws the pointer over `frame` as ComposeInto does; the rows it covers, [top, bottom).
  void DrawPointer(Frame& frame, int& top, int& bottom) const;
  void TakeStopSignal();
  // Notes a clock reading: what it showed cannot change before its hundredth ends.
  void ClockRead(const LocalDateTime& t);
  // The running loop read the clock or slept: it keeps time on its passes (see RestIfIdle).
  void KeptTime();
  // After a poll that found nothing: a program that read the clock since it last rested may be
  // waiting for a moment of its own, and rests only until then; one that keeps no time waits for
  // input alone (or for a held-back frame or event, `wakeMs`).
  void RestIfIdle(PollKind kind, uint64_t wakeMs);
  void Rest(uint64_t untilMs);  // the backend's, bounded by the caller
  // Names the shots the user asked for, works out nothing else: events as they came in.
  void TakeIn(std::size_t first);

  PlatformExtras extras_;

  bool stopping_ = false;  // StopForSignal runs: polls take nothing in any more
  uint64_t polls_ = 0;     // calls of Service

  std::vector<BackendEvent> events_;    // reused by every Service
  std::vector<BackendEvent> deferred_;  // events held back until `deferredDueMs_`
  uint64_t deferredDueMs_ = 0;          // TicksMs when the held-back events are given
  // When each button (left, right, middle) last went down, TicksMs.
  std::array<uint64_t, 3> pressedAtMs_{};
  Frame presented_;                          // the last frame handed to the backend, reused
  int pointerTop_ = 0, pointerBottom_ = 0;   // rows of presented_ the pointer covers
  uint64_t presentedGraphics_ = ~0ULL;       // graphics change count last presented
  uint64_t presentedMouse_ = ~0ULL;          // mouse change count last presented
  uint64_t lastPresentMs_ = 0;               // when the last frame went out
  uint64_t inputSeenMs_ = Backend::kNoWake;  // when a poll last took input in (TicksMs)
  bool anyPresent_ = false;                  // a first frame went out
  int deviceX_ = 320, deviceY_ = 240;        // where the device was last seen or put
  uint64_t delayEndMs_ = Backend::kNoWake;   // when DelayUnlessKey ends (TicksMs), while it runs

  // The rest policy (see RestIfIdle).
  uint64_t lookedAtMs_ = Backend::kNoWake;  // when the backend's input was last looked at
  uint64_t lastPollMs_ = 0;                 // when the previous poll ended
  PollKind lastKind_ = PollKind::Input;     // of the previous poll
  bool clockRead_ = false;                  // the program read the clock since it last rested
  uint64_t readingEndMs_ = 0;               // when the hundredth of the last reading ends (ticks)
  uint64_t lastWantedMs_ = 0;               // when the last reading's loop wants the clock again
  uint64_t earlierWantedMs_ = Backend::kNoWake;  // the same for the readings before it
  int pollsSinceTime_ = 0;  // quiet input polls since input, a reading or a sleep
  // Quiet input polls a loop gets, after input, a reading or a sleep, before it rests.
  static constexpr int kPollsBeforeTime = 32;
  // A signal does not wake every backend's wait: a rest of one that it does not end
  // (Backend::SignalsEndRest) is cut into slices short enough for the program to look at the stop
  // signals within a second.
  static constexpr uint64_t kLongestRestMs = 250;
};

// Waits until `done()` holds: the one wait of the programs. The condition's own looks at the
// mouse or the keyboard are the wait's polls, each through Service (which lets an idle program
// rest, and where a backend that must hand control back does so), so a wait polls exactly as its
// condition does. A turn of the condition that polled nothing is followed by an input poll: no
// wait spins without taking in events.
template <typename Done>
void WaitUntil(Platform& platform, Done&& done) {
  for (;;) {
    const uint64_t polls = platform.PollCount();
    if (done()) return;
    if (platform.PollCount() == polls) platform.Service(PollKind::Input);
  }
}

// Ends the program because a required file cannot be read: leaves graphics mode, prints the file
// and the reason on stderr, exits with the DOS error number.
[[noreturn]] void EndWithFileError(Platform& platform, const std::string& file, int dosError);
// The same with a reason of its own; the one way the programs end on an error.
[[noreturn]] void EndWithError(Platform& platform, const std::string& what,
                               const std::string& reason, int dosError);

}  // namespace zr
