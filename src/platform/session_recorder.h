// Recording of a window session's input as a headless script: keys, the modifiers held, the
// pointer, its buttons, shots and the time between them, so that `--script` replays the session.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/backend.h"

namespace zr {

class SessionRecorder {
 public:
  // Starts the script at `path` (created or emptied); null, with the reason in `error`, when it
  // cannot be written (its first line included: a full disk is refused at once).
  static std::unique_ptr<SessionRecorder> Open(const std::string& path, std::string& error);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // The session's clock starts: the wall clock `start` the program's generator was seeded from,
  // read at `atMs` (the monotonic milliseconds of the events). The script sets its clock to it.
  void Start(const LocalDateTime& start, uint64_t atMs);

  // Writes what `e` takes in the script, `atMs` being when it happened: its time since the start
  // (`at`), then its commands. Each line is flushed, so that a session that ends badly keeps what
  // came before.
  void Record(const BackendEvent& e, uint64_t atMs);

  // Closes the script. False when a line or the close failed: the recording is not whole. The
  // first failure was said on stderr, once; later lines are dropped.
  bool Finish();
  bool Failed() const { return failed_; }

  // The script command that gives `stroke` when the replay holds the modifiers `held` (ShiftBits
  // as the replay keeps them); "" when no command gives it.
  static std::string KeyCommand(const KeyStroke& stroke, uint8_t held);

 private:
  SessionRecorder(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
  void Line(const std::string& text);
  // Notes a failed write or close: the first says so on stderr.
  void Fail(int error);
  void Modifiers(uint8_t shift);

  std::FILE* file_;          // the script; null once closed
  std::string path_;         // its name, for the message
  bool failed_ = false;      // a write or the close failed
  int error_ = 0;            // errno of the first failure
  std::size_t written_ = 0;  // bytes of the whole lines that reached the file
  bool quiet_ = false;       // a failure is told by Open's error, not on stderr
  bool started_ = false;     // the clock started: events are timed from `startMs_`
  uint64_t startMs_ = 0;     // when the session's clock started
  uint64_t eventMs_ = 0;     // the time since the start of the event being recorded
  uint64_t writtenMs_ = 0;   // the last time written (`at`)
  uint8_t held_ = 0;         // modifiers as the replay holds them: kShiftLeft, Ctrl, Alt, Num Lock
  int x_ = -1, y_ = -1;      // the pointer as last recorded
};

}  // namespace zr
