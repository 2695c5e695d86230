// The browser backend: the page's events, its clock and speaker, and the console on the canvas.
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/cp850.h"
#include "platform/local_time.h"
#include "platform/mouse.h"
#include "platform/text_screen_picture.h"
#include "platform/web/dom_key_codes.h"

namespace zr {

namespace {

// This C library starts with a mask that takes every permission away: the files the programs
// create would be unreadable when read again (by RELEVO, at the next visit). The usual one,
// before main.
[[maybe_unused]] const bool kUsualMask = [] {
  umask(022);
  return true;
}();

// The page resolves the wait when an event comes (Module.zrWake), else the time runs out. The
// program's stack is kept meanwhile (ASYNCIFY): its loops read as they do over SDL.
EM_ASYNC_JS(void, zr_wait_for_event, (double ms), {
  await new Promise(function(resolve) {
    var timer = 0;
    var done = function() {
      clearTimeout(timer);
      Module.zrWake = null;
      resolve();
    };
    timer = setTimeout(done, ms);
    Module.zrWake = done;
  });
});

// Single code points only: "a", "é", "@"; names such as "Enter" or "Dead" are not characters.
bool IsOneCharacter(const std::string& key) {
  if (key.empty()) return false;
  const unsigned char lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  return key.size() == length;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* data) {
  const std::string code = e->code;
  // F11 is the page's (fullscreen), F12 the browser's (its tools).
  if (code == "F11" || code == "F12") return EM_FALSE;
  static_cast<WebBackend*>(data)->KeyDown(code, e->key, e->ctrlKey, e->shiftKey, e->altKey,
                                          e->timestamp);
  return EM_TRUE;  // no browser shortcut (Tab, Backspace, F5 ...) acts on the program's keys
}

EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* e, void* data) {
  static_cast<WebBackend*>(data)->KeyUp(e->code, e->ctrlKey, e->shiftKey, e->altKey);
  return EM_TRUE;
}

EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* e, void* data) {
  static_cast<WebBackend*>(data)->PointerMoved(e->targetX, e->targetY);
  return EM_TRUE;
}

EM_BOOL OnMouseButton(int type, const EmscriptenMouseEvent* e, void* data) {
  // The position came with the moves: a click after the program moved its pointer must not
  // take it back to where the real one stands.
  static_cast<WebBackend*>(data)->PointerButton(e->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN);
  return EM_TRUE;
}

}  // namespace

WebBackend::WebBackend(std::string canvas) : canvas_(canvas), picture_(std::move(canvas)) {
  const char* target = canvas_.c_str();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnKeyDown);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnKeyUp);
  emscripten_set_mousemove_callback(target, this, EM_TRUE, OnMouseMove);
  emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouseButton);
  // A button let go outside the canvas still ends its click.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, OnMouseButton);
  shift_ = ShiftFrom(false, false, false);
}

WebBackend::~WebBackend() {
  emscripten_html5_remove_all_event_listeners();
  Tone(0);
}

uint8_t WebBackend::ShiftFrom(bool ctrl, bool shift, bool alt) const {
  uint8_t s = 0;
  if (leftShift_ || (shift && !rightShift_)) s |= kShiftLeft;
  if (rightShift_) s |= kShiftRight;
  if (ctrl) s |= kShiftCtrl;
  if (alt) s |= kShiftAlt;
  if (numLock_) s |= kShiftNumLock;
  return s;
}

void WebBackend::Queue(BackendEvent e) {
  queued_.push_back(std::move(e));
  EM_ASM({
    if (Module.zrWake) Module.zrWake();
  });
}

void WebBackend::KeyDown(const std::string& code, const std::string& key, bool ctrl, bool shift,
                         bool alt, double atMs) {
  if (code == "ShiftLeft") leftShift_ = true;
  if (code == "ShiftRight") rightShift_ = true;
  const unsigned usage = UsageForDomCode(code);
  const KeyInfo* info = FindKeyByUsage(usage);
  // The keypad says by its key whether Num Lock is on: "8" or "ArrowUp".
  if (info && info->zone == KeyZone::Keypad && info->shifted == 0 && !shift)
    numLock_ = IsOneCharacter(key);
  shift_ = ShiftFrom(ctrl, shift, alt);
  BackendEvent out;
  out.atMs = static_cast<uint64_t>(atMs);
  out.shift = shift_;
  if (!info || IsModifierKey(*info) || key == "Dead") {
    // Modifiers, keys of no meaning here and the first half of an accent change only the shift
    // state.
    out.type = BackendEvent::Type::ShiftState;
    Queue(out);
    return;
  }
  KeyStroke stroke = StrokeFor(*info, shift_);
  // The layout decides the character of a main key: Ctrl and Alt together are AltGr.
  const bool altGr = ctrl && alt;
  if (info->zone == KeyZone::Main && IsOneCharacter(key) && (altGr || (!ctrl && !alt))) {
    const std::string cp = Utf8ToCp850(key);
    if (cp.empty()) return;
    stroke = {static_cast<uint8_t>(cp[0]), stroke.scan != 0 ? stroke.scan : info->scan};
  }
  if (stroke.character == 0 && stroke.scan == 0) return;
  out.type = BackendEvent::Type::Key;
  out.stroke = stroke;
  Queue(out);
}

void WebBackend::KeyUp(const std::string& code, bool ctrl, bool shift, bool alt) {
  if (code == "ShiftLeft") leftShift_ = false;
  if (code == "ShiftRight") rightShift_ = false;
  const uint8_t now = ShiftFrom(ctrl, shift, alt);
  if (now == shift_) return;
  shift_ = now;
  BackendEvent out;
  out.type = BackendEvent::Type::ShiftState;
  out.shift = shift_;
  out.atMs = TicksMs();
  Queue(out);
}

void WebBackend::PointerMoved(double cssX, double cssY) {
  // CSS pixels of the canvas, whatever its scale, to screen pixels.
  double width = 0, height = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &width, &height);
  if (width <= 0 || height <= 0) return;
  BackendEvent out;
  out.type = BackendEvent::Type::MouseMoved;
  out.x =
      std::clamp(static_cast<int>(std::floor(cssX * kScreenWidth / width)), 0, kScreenWidth - 1);
  out.y =
      std::clamp(static_cast<int>(std::floor(cssY * kScreenHeight / height)), 0, kScreenHeight - 1);
  out.atMs = TicksMs();
  // Moves that came faster than the program looks count as one.
  if (!queued_.empty() && queued_.back().type == BackendEvent::Type::MouseMoved) {
    queued_.back() = out;
    return;
  }
  Queue(out);
}

void WebBackend::PointerButton(int domButton, bool down) {
  BackendEvent out;
  out.type = BackendEvent::Type::MouseButton;
  out.button = domButton == 0 ? kMouseLeft : domButton == 2 ? kMouseRight : kMouseMiddle;
  out.down = down;
  out.atMs = TicksMs();
  Queue(out);
}

void WebBackend::Pump(std::vector<BackendEvent>& events, PollKind, bool) {
  events.insert(events.end(), queued_.begin(), queued_.end());
  queued_.clear();
}

namespace {

struct WaitingWork {
  std::function<void()> work;
  double everyMs = 0;
  double lastMs = 0;
  bool running = false;  // a wait inside the work does not start it again
};

WaitingWork& TheWaitingWork() {
  static WaitingWork w;
  return w;
}

}  // namespace

void WebBackend::WorkWhileWaiting(std::function<void()> work, int everyMs) {
  WaitingWork& w = TheWaitingWork();
  w.work = std::move(work);
  w.everyMs = everyMs;
  w.lastMs = emscripten_get_now();
}

bool WebBackend::WaitForEvent(double ms) {
  if (!queued_.empty() || ms <= 0) return !queued_.empty();
  WaitingWork& w = TheWaitingWork();
  if (w.work && !w.running && emscripten_get_now() - w.lastMs >= w.everyMs) {
    const double start = emscripten_get_now();
    w.running = true;
    w.work();
    w.running = false;
    w.lastMs = emscripten_get_now();
    ms -= w.lastMs - start;
  }
  if (queued_.empty() && ms > 0) zr_wait_for_event(ms);
  return !queued_.empty();
}

void WebBackend::Rest(std::vector<BackendEvent>& events, uint64_t untilMs) {
  const uint64_t now = TicksMs();
  if (untilMs > now) WaitForEvent(static_cast<double>(std::min<uint64_t>(untilMs - now, 1U << 30)));
  Pump(events, PollKind::Input, false);
}

uint64_t WebBackend::TicksMs() {
  return static_cast<uint64_t>(emscripten_get_now());
}

LocalDateTime WebBackend::Now() {
  return LocalDateTimeNow();
}

void WebBackend::Sleep(int ms) {
  // Until the clock the program reads has moved on by `ms`; input does not end it. Yields to
  // the page even for 0: a loop of delays keeps it drawing and taking input.
  const double until = emscripten_get_now() + std::max(ms, 0);
  do zr_wait_for_event(std::max(until - emscripten_get_now(), 0.0));
  while (emscripten_get_now() < until);
}

void WebBackend::Tone(int hertz) {
  EM_ASM(
      {
        if (Module.zrTone) Module.zrTone($0);
      },
      hertz);
}

void WebBackend::Present(const Frame& frame) {
  textShown_ = false;
  picture_.Show(frame);
}

void WebBackend::ShowTextScreen() {
  textShown_ = true;
  Frame frame;
  DrawTextScreen(text_, frame);
  picture_.Show(frame);
}

void WebBackend::Write(const std::string& utf8) {
  text_.Feed(utf8);
  ShowTextScreen();
}

void WebBackend::DiscardPendingKeys() {
  pendingScan_ = -1;
  std::erase_if(queued_, [](const BackendEvent& e) { return e.type == BackendEvent::Type::Key; });
}

bool WebBackend::KeyPressed() {
  if (pendingScan_ >= 0) return true;
  // A loop that asks again and again must let the page run.
  std::erase_if(queued_, [](const BackendEvent& e) { return e.type != BackendEvent::Type::Key; });
  if (queued_.empty()) WaitForEvent(1);
  std::erase_if(queued_, [](const BackendEvent& e) { return e.type != BackendEvent::Type::Key; });
  return !queued_.empty();
}

int WebBackend::ReadKey() {
  if (pendingScan_ >= 0) {
    const int scan = pendingScan_;
    pendingScan_ = -1;
    return scan;
  }
  for (;;) {
    std::erase_if(queued_, [](const BackendEvent& e) { return e.type != BackendEvent::Type::Key; });
    if (!queued_.empty()) break;
    WaitForEvent(1000);
  }
  const KeyStroke s = queued_.front().stroke;
  queued_.erase(queued_.begin());
  if (s.character != 0 && s.character != 0xE0) return s.character;
  pendingScan_ = s.scan;
  return 0;
}

bool WebBackend::ReadLine(std::string& utf8) {
  // The line typed with its echo, Backspace taking back the last character.
  std::string cp850;
  for (;;) {
    const int c = ReadKey();
    if (c == 0) {
      ReadKey();  // an extended key: no part of a line
      continue;
    }
    if (c == 0x0D) break;
    if (c == 0x08) {
      if (cp850.empty()) continue;
      cp850.pop_back();
      Write("\x08 \x08");
      continue;
    }
    if (c < 0x20) continue;
    cp850 += static_cast<char>(c);
    Write(Cp850ToUtf8(std::string(1, static_cast<char>(c))));
  }
  Write("\n");
  utf8 = Cp850ToUtf8(cp850);
  return true;
}

}  // namespace zr
