// The browser backend: the picture on the page's canvas (changed rectangles only), keys and the
// pointer from the page's events through the shared key table, the clock, a Web Audio speaker,
// and the text console drawn on the same canvas. Its one wait yields to the page.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/text_screen.h"
#include "platform/web/canvas_picture.h"

namespace zr {

class WebBackend final : public Backend, public ConsoleDevice {
 public:
  // Listens to the page's events from here on; `canvas` is the CSS selector of the canvas.
  explicit WebBackend(std::string canvas);
  ~WebBackend() override;

  void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) override;
  void Rest(std::vector<BackendEvent>& events, uint64_t untilMs) override;
  bool InRealTime() const override { return true; }
  bool ShowsFrames() const override { return true; }
  void Present(const Frame& frame) override;
  uint64_t TicksMs() override;
  LocalDateTime Now() override;
  void Sleep(int ms) override;
  void Tone(int hertz) override;
  // A page cannot move the real pointer: the platform's idea of it moves alone.
  void WarpPointer(int, int) override {}
  ConsoleDevice& Console() override { return *this; }

  void Write(const std::string& utf8) override;
  bool ReadLine(std::string& utf8) override;
  bool KeyPressed() override;
  int ReadKey() override;
  void DiscardPendingKeys() override;

  // `work` done while the program waits for input, at most every `everyMs`; input that comes
  // meanwhile is queued.
  static void WorkWhileWaiting(std::function<void()> work, int everyMs);

  // Called by the page's event callbacks.
  void KeyDown(const std::string& code, const std::string& key, bool ctrl, bool shift, bool alt,
               double atMs);
  void KeyUp(const std::string& code, bool ctrl, bool shift, bool alt);
  void PointerMoved(double cssX, double cssY);
  void PointerButton(int domButton, bool down);

 private:
  void Queue(BackendEvent e);
  // Waits at most `ms` for an event; true when one is queued.
  bool WaitForEvent(double ms);
  uint8_t ShiftFrom(bool ctrl, bool shift, bool alt) const;
  void ShowTextScreen();

  std::string canvas_;
  std::vector<BackendEvent> queued_;  // what came since the last Pump or Rest
  bool leftShift_ = false, rightShift_ = false;
  bool numLock_ = true;     // as the keypad's last key showed it
  uint8_t shift_ = 0;       // ShiftBits now
  TextScreen text_;         // the console's screen
  bool textShown_ = false;  // the canvas shows the console, not the last frame
  int pendingScan_ = -1;    // ReadKey: the scan code after a 0
  CanvasPicture picture_;   // what the canvas holds
};

}  // namespace zr
