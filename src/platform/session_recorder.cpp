// The script a window session gives: each event as the command of the headless script language
// that the replay turns back into the same event.
#include "platform/session_recorder.h"

#include <unistd.h>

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
  std::unique_ptr<SessionRecorder> r(new SessionRecorder(file, path));
  // The first line is written at once: a recording that cannot start is refused before the
  // session, not found empty after it.
  r->quiet_ = true;
  r->Line("# A recorded session: replay it with --script (\"at\": milliseconds since the start).");
  r->quiet_ = false;
  if (r->failed_) {
    error = "cannot record to " + path + ": " + std::strerror(r->error_);
    return nullptr;
  }
  return r;
}

SessionRecorder::~SessionRecorder() {
  Finish();
}

bool SessionRecorder::Finish() {
  if (file_ != nullptr) {
    errno = 0;
    const bool flushed = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!flushed)
      Fail(flushError != 0 ? flushError : EIO);
    else if (!closed)
      Fail(errno != 0 ? errno : EIO);
  }
  return !failed_;
}

void SessionRecorder::Fail(int error) {
  if (failed_) return;
  failed_ = true;
  error_ = error;
  if (quiet_) return;
  std::fprintf(stderr, "cannot record to %s: %s; the recording is not whole\n", path_.c_str(),
               std::strerror(error));
  std::fflush(stderr);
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
  // After a failure nothing more is written: a script with a hole would replay another session.
  if (failed_ || file_ == nullptr) return;
  // The time of the event goes before its first command: events that give no command (a key let
  // go) write no time of their own.
  std::string lines;
  if (eventMs_ > writtenMs_) {
    writtenMs_ = eventMs_;
    lines = "at " + std::to_string(writtenMs_) + "\n";
  }
  lines += text;
  lines += '\n';
  errno = 0;
  if (std::fputs(lines.c_str(), file_) == EOF || std::fflush(file_) != 0) {
    Fail(errno != 0 ? errno : EIO);
    // The part of the line that went in is taken off again: the script ends on a whole line,
    // and its replay stops where the recording did.
    std::fclose(file_);
    file_ = nullptr;
    if (truncate(path_.c_str(), static_cast<off_t>(written_)) != 0) {
      // A device or a pipe has no length to cut back to: what it took stays.
    }
    return;
  }
  written_ += lines.size();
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
