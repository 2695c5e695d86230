// The script a window session gives: each event as the command of the headless script language
// that the replay turns back into the same event.
#include "platform/session_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/cp850.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace zr {

namespace {

// The modifiers a script can hold: the replay knows one Shift (the left one).
uint8_t ScriptModifiers(uint8_t shift) {
  uint8_t held = shift & (kShiftCtrl | kShiftAlt | kShiftNumLock);
  if (shift & (kShiftLeft | kShiftRight)) held |= kShiftLeft;
  return held;
}

bool SameStroke(const KeyStroke& a, const KeyStroke& b) {
  return a.character == b.character && a.scan == b.scan;
}

// The name a `key` command finds `key` by: a one-character name is looked up as the character it
// types, which may be another key, so such a key is named only when the lookup gives it back.
bool NameFinds(const KeyInfo& key) {
  return FindKeyByName(key.name) == &key;
}

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& path,
                                                       std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    error = "cannot record to " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<SessionRecorder> r(new SessionRecorder(file));
  r->Line("# A recorded session: replay it with --script (\"at\": milliseconds since the start).");
  return r;
}

SessionRecorder::~SessionRecorder() {
  std::fclose(file_);
}

void SessionRecorder::Start(const LocalDateTime& start, uint64_t atMs) {
  if (started_) return;
  char clock[80];
  std::snprintf(clock, sizeof clock, "clock %04d-%02d-%02d %02d:%02d:%02d.%02d", start.year,
                start.month, start.day, start.hour, start.minute, start.second, start.hundredths);
  Line(clock);
  started_ = true;
  startMs_ = atMs;
}

void SessionRecorder::Line(const std::string& text) {
  // The time of the event goes before its first command: events that give no command (a key let
  // go) write no time of their own.
  if (eventMs_ > writtenMs_) {
    writtenMs_ = eventMs_;
    const std::string at = "at " + std::to_string(writtenMs_) + "\n";
    std::fputs(at.c_str(), file_);
  }
  std::fputs(text.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

std::string SessionRecorder::KeyCommand(const KeyStroke& stroke, uint8_t held) {
  if (stroke.character == 0 && stroke.scan == 0) return "";
  // A key with the modifiers held, then with Shift, Ctrl or Alt added by a prefix.
  static constexpr struct {
    uint8_t bits;
    const char* prefix;
  } kExtras[] = {{0, ""},
                 {kShiftLeft, "Shift+"},
                 {kShiftCtrl, "Ctrl+"},
                 {kShiftAlt, "Alt+"},
                 {kShiftCtrl | kShiftLeft, "Ctrl+Shift+"},
                 {kShiftAlt | kShiftLeft, "Alt+Shift+"},
                 {kShiftCtrl | kShiftAlt, "Ctrl+Alt+"}};
  for (const auto& extra : kExtras) {
    for (const KeyInfo& key : AllKeys()) {
      if (!NameFinds(key) || !SameStroke(StrokeFor(key, held | extra.bits), stroke)) continue;
      // A one-character name that needs Shift gets it from the name itself ("A" is Shift+a).
      std::string name(key.name);
      return "key " + std::string(extra.prefix) + name;
    }
  }
  // A character no key types (é, ç ...) comes as the character itself (its scan code is lost).
  if (stroke.character >= 0x80) {
    const std::string utf8 = Cp850ToUtf8(std::string(1, static_cast<char>(stroke.character)));
    return "key " + utf8;
  }
  return "";
}

void SessionRecorder::Modifiers(uint8_t shift) {
  const uint8_t want = ScriptModifiers(shift);
  static constexpr struct {
    uint8_t bit;
    const char* name;
  } kModifiers[] = {{kShiftLeft, "Shift"}, {kShiftCtrl, "Ctrl"}, {kShiftAlt, "Alt"}};
  for (const auto& m : kModifiers) {
    if ((want & m.bit) == (held_ & m.bit)) continue;
    Line(std::string(want & m.bit ? "down " : "up ") + m.name);
  }
  if ((want & kShiftNumLock) != (held_ & kShiftNumLock))
    Line(want & kShiftNumLock ? "numlock on" : "numlock off");
  held_ = want;
}

void SessionRecorder::Record(const BackendEvent& e, uint64_t atMs) {
  // Events that come before the clock starts (there are none in a program's session) count from
  // the first one; the SDL timestamps wrap after 49 days, which no session lasts.
  if (!started_) {
    started_ = true;
    startMs_ = atMs;
  }
  if (atMs > startMs_) eventMs_ = std::max(eventMs_, atMs - startMs_);
  switch (e.type) {
    case BackendEvent::Type::Key: {
      Modifiers(e.shift);
      std::string command = KeyCommand(e.stroke, held_);
      if (command.empty()) {
        char note[64];
        std::snprintf(note, sizeof note, "# a stroke no command gives: %02X %02X",
                      e.stroke.character, e.stroke.scan);
        command = note;
      }
      Line(command);
      return;
    }
    case BackendEvent::Type::ShiftState:
      Modifiers(e.shift);
      return;
    case BackendEvent::Type::MouseMoved:
      if (e.x == x_ && e.y == y_) return;
      x_ = e.x;
      y_ = e.y;
      Line("move " + std::to_string(e.x) + " " + std::to_string(e.y));
      return;
    case BackendEvent::Type::MouseButton:
      if (e.button != kMouseLeft && e.button != kMouseRight) return;  // no script form
      Line(std::string(e.down ? "press " : "release ") +
           (e.button == kMouseLeft ? "left" : "right"));
      return;
    case BackendEvent::Type::Shot: {
      // The replay writes its shots into its own folder: only the name is kept.
      const std::size_t slash = e.text.rfind('/');
      Line("shot " + (slash == std::string::npos ? e.text : e.text.substr(slash + 1)));
      return;
    }
    case BackendEvent::Type::Quit:
      Line("# the window was closed");
      return;
  }
}

}  // namespace zr
