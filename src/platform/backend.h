// The narrow seam between the platform layer and a backend (a real SDL window, the headless
// script runner, a null one): present a frame, pump input events, rest until input or a moment,
// read ticks and the wall clock, sleep, sound a tone, move the real pointer, and the text console
// before graphics. What to do with the input, and when to rest, is the platform's.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace zr {

// What the screen shows: palette indices with the pointer already drawn over them, and the colour
// of each index.
struct Frame {
  std::vector<uint8_t> pixels = std::vector<uint8_t>(kScreenWidth * kScreenHeight);  // row major
  std::array<uint32_t, 16> colours{};  // 0xRRGGBB of each index
  // Rows outside [changedTop, changedBottom) are those of the frame presented before this one (a
  // pointer that moved over a still screen changes a few rows): a backend that keeps the frame it
  // showed last need not compare them. The whole frame unless the platform knows better.
  int changedTop = 0, changedBottom = kScreenHeight;
};

// Local date and time with hundredths of a second.
struct LocalDateTime {
  int year = 2026, month = 1, day = 5;   // calendar date
  int weekday = 1;                       // 0 = Sunday
  int hour = 9, minute = 0, second = 0;  // time of day
  int hundredths = 0;                    // 0..99
  int microsInHundredth = 0;             // 0..9999: how far into the hundredth the reading is
};

struct BackendEvent {
  enum class Type : uint8_t {
    Key,          // a stroke for the key buffer (`stroke`), with the shift state after it
    ShiftState,   // the shift state changed (`shift`)
    MouseMoved,   // the device is at (x, y) screen pixels
    MouseButton,  // `button` (MouseButtonBits) went down or up (`down`)
    Quit,         // the user asked to close the window
    Shot,         // write the screen to `text` (a file path; "" = the user's key: name it)
  };
  Type type = Type::Key;
  KeyStroke stroke;        // Key
  uint8_t shift = 0;       // Key, ShiftState: ShiftBits now in force
  int x = 0, y = 0;        // MouseMoved
  int button = 0;          // MouseButton
  bool down = false;       // MouseButton
  std::string text;        // Shot
  bool mustWrite = false;  // Shot: a script's, whose failure ends the run
  uint64_t atMs = 0;       // when it happened (TicksMs): a recording keeps the user's pauses
};

// Why the program polls: for input (the script may go on) or only for the time.
enum class PollKind : uint8_t { Input, Time };

// The console the programs use before graphics start.
class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;
  virtual void Write(const std::string& utf8) = 0;  // text and escape sequences
  virtual bool ReadLine(std::string& utf8) = 0;     // false at end of input
  virtual bool KeyPressed() = 0;
  virtual int ReadKey() = 0;  // a byte of code page 850, or 0 then the scan code; -1 at end
  // Drops the keys typed ahead, so that a question is answered by a key pressed after it shows.
  virtual void DiscardPendingKeys() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Appends what happened since the last call, without waiting. `kind` and `keysWaiting` (the
  // program has not yet taken every stroke of the key buffer) pace a backend whose input and
  // clock follow the program's polls (a script).
  virtual void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) = 0;
  // Waits until input comes (appending it) or TicksMs reaches `untilMs`, whichever is first; a
  // backend may end the wait sooner. One whose clock only moves with the program's polls has
  // nothing to wait for and returns at once.
  virtual void Rest(std::vector<BackendEvent>& events, uint64_t untilMs) {
    (void)events;
    (void)untilMs;
  }
  // Whether a stop signal ends Rest (else the platform cuts a rest into short slices).
  virtual bool SignalsEndRest() const { return false; }
  static constexpr uint64_t kNoWake = ~0ULL;
  static constexpr int kNoClockWanted = -1;
  // Whether input comes and time passes on their own (a window), rather than with the program's
  // polls (a script): the polls of one millisecond then look at the input once.
  virtual bool InRealTime() const { return false; }
  // Whether presenting frames makes sense (a window is open).
  virtual bool ShowsFrames() const = 0;
  virtual void Present(const Frame& frame) = 0;
  virtual uint64_t TicksMs() = 0;  // monotonic milliseconds
  // True when time passes only as the program polls and waits (a script's virtual clock), not in
  // real time.
  virtual bool ClockIsVirtual() const { return false; }
  virtual LocalDateTime Now() = 0;
  // Lets `ms` milliseconds pass (really, or on the virtual clock).
  virtual void Sleep(int ms) = 0;
  virtual void Tone(int hertz) = 0;  // 0 = silence
  virtual void WarpPointer(int x, int y) = 0;
  virtual ConsoleDevice& Console() = 0;
};

}  // namespace zr
