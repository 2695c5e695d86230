// The narrow seam between the platform layer and a backend (a real SDL window, or the headless
// script runner): present a frame, pump input events, read ticks and the wall clock, wait, sound
// a tone, move the real pointer, and the text console before graphics.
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
};

// Local date and time with hundredths of a second.
struct LocalDateTime {
  int year = 2026, month = 1, day = 5;   // calendar date
  int weekday = 1;                       // 0 = Sunday
  int hour = 9, minute = 0, second = 0;  // time of day
  int hundredths = 0;                    // 0..99
};

struct BackendEvent {
  enum class Type : uint8_t {
    Key,          // a stroke for the key buffer (`stroke`), with the shift state after it
    ShiftState,   // the shift state changed (`shift`)
    MouseMoved,   // the device is at (x, y) screen pixels, having moved by (dx, dy)
    MouseButton,  // `button` (MouseButtonBits) went down or up (`down`)
    Quit,         // the user asked to close the window
    Shot,         // write the screen to `text` (a file path)
  };
  Type type = Type::Key;
  KeyStroke stroke;                  // Key
  uint8_t shift = 0;                 // Key, ShiftState: ShiftBits now in force
  int x = 0, y = 0, dx = 0, dy = 0;  // MouseMoved
  int button = 0;                    // MouseButton
  bool down = false;                 // MouseButton
  std::string text;                  // Shot
  bool mustWrite = false;            // Shot: a script's, whose failure ends the run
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
  // Appends what happened since the last call. A poll that finds nothing may wait a little, so an
  // idle program costs almost no processor time. `keysWaiting` tells that the program has not yet
  // taken every stroke of the key buffer.
  virtual void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) = 0;
  // The latest moment (TicksMs) the next input poll may rest until when nothing arrives: a frame
  // held back by the frame rate is due then. kNoWake: only input needs to end the rest.
  virtual void SetWakeTime(uint64_t ticksMs) { (void)ticksMs; }
  static constexpr uint64_t kNoWake = ~0ULL;
  // The loop that made the last clock reading needs no other reading for `hundredths` hundredths
  // of a second (kNoClockWanted: until input comes). Without this, every reading is taken to be
  // watched at its own resolution.
  virtual void ClockWantedIn(int hundredths) { (void)hundredths; }
  static constexpr int kNoClockWanted = -1;
  // Whether presenting frames makes sense (a window is open).
  virtual bool ShowsFrames() const = 0;
  virtual void Present(const Frame& frame) = 0;
  virtual uint64_t TicksMs() = 0;  // monotonic milliseconds
  // True when time passes only as the program polls and waits (a script's virtual clock), not in
  // real time.
  virtual bool ClockIsVirtual() const { return false; }
  virtual LocalDateTime Now() = 0;
  // The program's generator was seeded from the clock reading `t`, taken as the session starts: a
  // recording puts it first, with the time of every event counted from it.
  virtual void ClockStarted(const LocalDateTime& t) { (void)t; }
  // Lets `ms` milliseconds pass (really, or on the virtual clock).
  virtual void Sleep(int ms) = 0;
  virtual void Tone(int hertz) = 0;  // 0 = silence
  virtual void WarpPointer(int x, int y) = 0;
  virtual ConsoleDevice& Console() = 0;
  // The run is over: closes what the backend writes besides the screen (a recording). 0, or the
  // exit status its failure asks for (it was said on stderr).
  virtual int Finish() { return 0; }
};

}  // namespace zr
