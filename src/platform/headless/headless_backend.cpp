// Scripted input on a virtual clock.
#include "platform/headless/headless_backend.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/cp850.h"
#include "platform/mouse.h"
#include "platform/stop_signals.h"

namespace zr {

namespace {

constexpr uint64_t kInputPollUs = 1000;  // an input poll lets a millisecond pass
constexpr uint64_t kTimePollUs = 100;    // a clock read a tenth of one
constexpr uint64_t kRepeatDelayUs = 500'000;
constexpr uint64_t kRepeatIntervalUs = 33'000;
// A step waits until the program has polled this often since the previous one, so that it has
// taken in what came before (a shot waits longer: the program must be idle again).
constexpr int kSettlePolls = 3;
constexpr int kShotSettlePolls = 20;
constexpr uint64_t kReleaseAfterPressUs = 60'000;
// A long wait lets the clock run ahead while the program sits idle, so that it costs no real time;
// each step stays under half a minute, so that timers kept within their minute still see the time
// pass, and the last ten seconds go at the usual pace, so that the short waits of tests (tooltips,
// messages) see every millisecond as before.
constexpr uint64_t kLongWaitStepUs = 25'000'000;
constexpr uint64_t kLongWaitTailUs = 10'000'000;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

uint64_t SecondsOf(int y, int mo, int d, int h, int mi, int s) {
  return static_cast<uint64_t>(DaysFromCivil(y, mo, d)) * 86400 +
         static_cast<uint64_t>(h * 3600 + mi * 60 + s);
}

uint8_t ModifierBit(const KeyInfo* key) {
  if (key->name == "Ctrl") return kShiftCtrl;
  if (key->name == "Alt") return kShiftAlt;
  if (key->name == "Shift") return kShiftLeft;
  return 0;
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::vector<ScriptStep> steps, std::string shotsFolder)
    : steps_(std::move(steps)),
      shotsFolder_(std::move(shotsFolder)),
      clockBaseMs_(SecondsOf(2026, 1, 5, 9, 0, 0) * 1000) {
  // The clock a script starts with is the one the program starts on: the generator is seeded
  // from it (a recorded session replays with the same random choices).
  std::vector<BackendEvent> none;
  while (next_ < steps_.size() && steps_[next_].type == ScriptStep::Type::Clock)
    Issue(steps_[next_++], none);
}

LocalDateTime HeadlessBackend::Now() {
  const uint64_t totalMs = clockBaseMs_ + nowUs_ / 1000;
  const uint64_t seconds = totalMs / 1000;
  const int64_t days = static_cast<int64_t>(seconds / 86400);
  const int inDay = static_cast<int>(seconds % 86400);
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.weekday = static_cast<int>((days + 4) % 7);  // 1970-01-01 was a Thursday
  t.hour = inDay / 3600;
  t.minute = inDay / 60 % 60;
  t.second = inDay % 60;
  t.hundredths = static_cast<int>(totalMs % 1000 / 10);
  t.microsInHundredth = static_cast<int>(totalMs % 10 * 1000 + nowUs_ % 1000);
  return t;
}

void HeadlessBackend::Sleep(int ms) {
  if (ms > 0) nowUs_ += static_cast<uint64_t>(ms) * 1000;
}

void HeadlessBackend::Tone(int hertz) {
  if (tones_.empty() ? hertz != 0 : tones_.back().second != hertz)
    tones_.emplace_back(nowUs_ / 1000, hertz);
}

void HeadlessBackend::ScriptEnded() {
  std::fflush(stdout);
  std::fprintf(stderr, "script ended\n");
  std::fflush(stderr);
  std::_Exit(124);
}

void HeadlessBackend::Repeat(std::vector<BackendEvent>& events) {
  if (!held_ || nowUs_ < nextRepeatUs_) return;
  BackendEvent e;
  e.type = BackendEvent::Type::Key;
  e.stroke = StrokeFor(*held_, shift_);
  e.shift = shift_;
  events.push_back(e);
  nextRepeatUs_ += kRepeatIntervalUs;
}

void HeadlessBackend::Issue(const ScriptStep& step, std::vector<BackendEvent>& events) {
  BackendEvent e;
  switch (step.type) {
    case ScriptStep::Type::Clock:
      clockBaseMs_ =
          SecondsOf(step.year, step.month, step.day, step.hour, step.minute, step.second) * 1000 +
          static_cast<uint64_t>(step.hundredths) * 10 - nowUs_ / 1000;
      return;
    case ScriptStep::Type::Wait:
      notBeforeUs_ = nowUs_ + static_cast<uint64_t>(step.ms) * 1000;
      return;
    case ScriptStep::Type::At:
      // A time on the script's own line: steps held up by a busy program do not push the later
      // ones back, so a recording keeps its timing over a whole session.
      notBeforeUs_ = std::max(notBeforeUs_, static_cast<uint64_t>(step.ms) * 1000);
      return;
    case ScriptStep::Type::Key:
      e.type = BackendEvent::Type::Key;
      e.stroke = StrokeFor(*step.key, static_cast<uint8_t>(shift_ | step.shift));
      e.shift = shift_;
      events.push_back(e);
      return;
    case ScriptStep::Type::Char:
      e.type = BackendEvent::Type::Key;
      e.stroke = {step.character, 0};
      e.shift = shift_;
      events.push_back(e);
      return;
    case ScriptStep::Type::Down:
      if (uint8_t bit = ModifierBit(step.key)) {
        shift_ |= bit;
        e.type = BackendEvent::Type::ShiftState;
        e.shift = shift_;
      } else {
        held_ = step.key;
        nextRepeatUs_ = nowUs_ + kRepeatDelayUs;
        e.type = BackendEvent::Type::Key;
        e.stroke = StrokeFor(*step.key, shift_);
        e.shift = shift_;
      }
      events.push_back(e);
      return;
    case ScriptStep::Type::Up:
      if (uint8_t bit = ModifierBit(step.key)) {
        shift_ &= static_cast<uint8_t>(~bit);
        e.type = BackendEvent::Type::ShiftState;
        e.shift = shift_;
        events.push_back(e);
      } else if (held_ == step.key) {
        held_ = nullptr;
      }
      return;
    case ScriptStep::Type::NumLock:
      shift_ = step.on ? (shift_ | kShiftNumLock) : (shift_ & ~kShiftNumLock);
      e.type = BackendEvent::Type::ShiftState;
      e.shift = shift_;
      events.push_back(e);
      return;
    case ScriptStep::Type::Line:
      std::fprintf(stderr, "script line %d: the program is not reading a console line here\n",
                   step.line);
      std::_Exit(2);
    case ScriptStep::Type::Move:
      e.type = BackendEvent::Type::MouseMoved;
      e.x = step.x;
      e.y = step.y;
      events.push_back(e);
      return;
    case ScriptStep::Type::Press:
    case ScriptStep::Type::Release:
      e.type = BackendEvent::Type::MouseButton;
      e.button = step.button;
      e.down = step.type == ScriptStep::Type::Press;
      events.push_back(e);
      // The program must see the button held before it goes up again.
      if (e.down) notBeforeUs_ = nowUs_ + kReleaseAfterPressUs;
      return;
    case ScriptStep::Type::Close:
      e.type = BackendEvent::Type::Quit;
      events.push_back(e);
      return;
    case ScriptStep::Type::Hold:
      Hold(step);
      return;
    case ScriptStep::Type::Shot:
      e.type = BackendEvent::Type::Shot;
      e.text = shotsFolder_.empty() ? step.text : shotsFolder_ + "/" + step.text;
      e.mustWrite = true;
      events.push_back(e);
      return;
  }
}

void HeadlessBackend::Hold(const ScriptStep& step) {
  // The one step that takes real time: whoever runs the script sends the signal once this line
  // is on stderr. The virtual clock stands still meanwhile.
  std::fprintf(stderr, "script line %d: holding for a signal\n", step.line);
  std::fflush(stderr);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kHoldLimitSeconds);
  while (PendingStopSignal() == 0) {
    if (std::chrono::steady_clock::now() >= end) {
      std::fprintf(stderr, "script line %d: no signal came\n", step.line);
      ScriptEnded();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void HeadlessBackend::Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) {
  const std::size_t first = events.size();
  PumpScript(events, kind, keysWaiting);
  for (std::size_t i = first; i < events.size(); ++i) events[i].atMs = nowUs_ / 1000;
}

void HeadlessBackend::PumpScript(std::vector<BackendEvent>& events, PollKind kind,
                                 bool keysWaiting) {
  nowUs_ += kind == PollKind::Input ? kInputPollUs : kTimePollUs;
  Repeat(events);
  if (kind != PollKind::Input) return;
  ++pollsSinceStep_;
  if (next_ >= steps_.size() && refill_ && pollsSinceStep_ >= kSettlePolls && !keysWaiting) {
    // A driver that looks at the program decides what comes next; nothing more ends the run.
    std::vector<ScriptStep> more = refill_();
    if (more.empty()) refill_ = nullptr;
    // The grace after the end counts from the last time the script ran out, not over the run.
    if (!more.empty()) endedAtUs_ = 0;
    for (ScriptStep& step : more) steps_.push_back(std::move(step));
  }
  if (next_ >= steps_.size()) {
    endedAtUs_ += kInputPollUs;
    if (endedAtUs_ >= kEndGraceUs) ScriptEnded();
    return;
  }
  const ScriptStep& step = steps_[next_];
  const int settle = step.type == ScriptStep::Type::Shot ? kShotSettlePolls : kSettlePolls;
  if (!keysWaiting && !held_ && notBeforeUs_ > nowUs_ + kLongWaitTailUs)
    nowUs_ += std::min(kLongWaitStepUs, notBeforeUs_ - nowUs_ - kLongWaitTailUs);
  if (nowUs_ < notBeforeUs_ || pollsSinceStep_ < settle) return;
  // Keys are given one at a time, once the program has taken the previous ones.
  const bool givesKey = step.type == ScriptStep::Type::Key || step.type == ScriptStep::Type::Char;
  if ((givesKey || step.type == ScriptStep::Type::Shot) && keysWaiting) return;
  ++next_;
  pollsSinceStep_ = 0;
  Issue(step, events);
}

void HeadlessBackend::Write(const std::string& utf8) {
  console_.Feed(utf8);
  // Escape sequences (colours, cursor moves) are for terminals; the transcript keeps the text.
  std::string plain;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '\x1b' && i + 1 < utf8.size() && utf8[i + 1] == '[') {
      i += 2;
      while (i < utf8.size() && !(utf8[i] >= '@' && utf8[i] <= '~')) ++i;
      continue;
    }
    plain += utf8[i];
  }
  std::fwrite(plain.data(), 1, plain.size(), stdout);
  std::fflush(stdout);
}

bool HeadlessBackend::PassConsoleTime(const ScriptStep& step) {
  // The console reads block: the time a step asks for passes at once.
  if (step.type == ScriptStep::Type::Wait) {
    nowUs_ += static_cast<uint64_t>(step.ms) * 1000;
    return true;
  }
  if (step.type == ScriptStep::Type::At) {
    nowUs_ = std::max(nowUs_, static_cast<uint64_t>(step.ms) * 1000);
    return true;
  }
  return false;
}

bool HeadlessBackend::RefillConsole() {
  if (next_ < steps_.size() || !refill_) return false;
  std::vector<ScriptStep> more = refill_();
  if (more.empty()) refill_ = nullptr;
  if (!more.empty()) endedAtUs_ = 0;
  for (ScriptStep& step : more) steps_.push_back(std::move(step));
  return !more.empty();
}

bool HeadlessBackend::ReadLine(std::string& utf8) {
  while (next_ < steps_.size() || RefillConsole()) {
    const ScriptStep& step = steps_[next_++];
    if (step.type == ScriptStep::Type::Line) {
      utf8 = Cp850ToUtf8(step.text);
      Write(utf8 + "\n");
      return true;
    }
    if (PassConsoleTime(step)) continue;
    if (step.type == ScriptStep::Type::Clock) {
      std::vector<BackendEvent> none;
      Issue(step, none);
    } else {
      std::fprintf(stderr, "script line %d: the program reads a console line here\n", step.line);
      std::_Exit(2);
    }
  }
  ScriptEnded();
}

bool HeadlessBackend::KeyPressed() {
  nowUs_ += kInputPollUs;
  if (pendingScan_ >= 0) return true;
  while (next_ < steps_.size() && PassConsoleTime(steps_[next_])) ++next_;
  if (next_ >= steps_.size()) {
    endedAtUs_ += kInputPollUs;
    if (endedAtUs_ >= kEndGraceUs) ScriptEnded();
    return false;
  }
  auto t = steps_[next_].type;
  return t == ScriptStep::Type::Key || t == ScriptStep::Type::Char;
}

int HeadlessBackend::ReadKey() {
  if (pendingScan_ >= 0) {
    int scan = pendingScan_;
    pendingScan_ = -1;
    return scan;
  }
  while (!KeyPressed()) {
    if (RefillConsole()) continue;
    if (next_ < steps_.size()) {
      std::fprintf(stderr, "script line %d: the program waits for a console key here\n",
                   steps_[next_].line);
      std::_Exit(2);
    }
  }
  const ScriptStep& step = steps_[next_++];
  KeyStroke s = step.type == ScriptStep::Type::Char
                    ? KeyStroke{step.character, 0}
                    : StrokeFor(*step.key, static_cast<uint8_t>(shift_ | step.shift));
  if (s.character == 0 || s.character == 0xE0) {
    pendingScan_ = s.scan;
    return 0;
  }
  return s.character;
}

}  // namespace zr
