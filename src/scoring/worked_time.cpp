// The arithmetic of the session clock and the two session limits.
#include "scoring/worked_time.h"

#include <algorithm>

#include "scoring/grade.h"

namespace zr {

namespace {

// Keeps the time account of a session in the record and the pause clock, working on times of day
// the caller passes in. StartSessionClock sets the origin, ReadClock stores the latest reading, a
// BeginPause and EndPause pair adds to pauseSeconds, and ComputeWorkedTime subtracts that total
// from the span between start and last reading. The limit tests use the record as it stands, so
// the worked time has to be computed before the time limit is tested.
ClockTime StartOf(const SessionRecord& r) {
  return {r.startHour, r.startMinute, r.startSecond};
}

}  // namespace

int32_t SecondsOf(const ClockTime& t) {
  return 3600 * t.hour + 60 * t.minute + t.second;
}

void StartSessionClock(ScoringState& s, const ClockDate& date, const ClockTime& now) {
  SessionRecord& r = s.record;
  r.year = static_cast<uint16_t>(date.year);
  r.month = static_cast<uint16_t>(date.month);
  r.day = static_cast<uint16_t>(date.day);
  r.weekday = static_cast<uint16_t>(date.weekday);
  r.startHour = static_cast<uint16_t>(now.hour);
  r.startMinute = static_cast<uint16_t>(now.minute);
  r.startSecond = static_cast<uint16_t>(now.second);
  ReadClock(r, now);
  s.clock.pauseStart = now;
  s.clock.pauseEnd = now;
  s.clock.pauseSeconds = 0;
}

void ReadClock(SessionRecord& r, const ClockTime& now) {
  r.lastHour = static_cast<uint16_t>(now.hour);
  r.lastMinute = static_cast<uint16_t>(now.minute);
  r.lastSecond = static_cast<uint16_t>(now.second);
}

void BeginPause(PauseClock& c, const ClockTime& now) {
  c.pauseStart = now;
  c.open = true;
}

void EndPause(PauseClock& c, const ClockTime& now) {
  c.pauseEnd = now;
  c.open = false;
  // A pause from 23:50 to 0:10 ends at 24:10 and counts 1200 seconds.
  if (c.pauseEnd.hour < c.pauseStart.hour) c.pauseEnd.hour += 24;
  const int32_t length = std::max(0, SecondsOf(c.pauseEnd) - SecondsOf(c.pauseStart));
  c.pauseSeconds += static_cast<uint32_t>(length);
}

void ComputeWorkedTime(SessionRecord& r, const PauseClock& c) {
  // NOTE: the increased hour is kept in the record and written to the results file as it is.
  if (r.lastHour < r.startHour) r.lastHour = static_cast<uint16_t>(r.lastHour + 24);
  const int64_t elapsed =
      SecondsOf({r.lastHour, r.lastMinute, r.lastSecond}) - SecondsOf(StartOf(r));
  // With a start at 23:50, a reading at 0:20 and 300 seconds of pauses, 1800 - 300 leaves 1500,
  // stored as 0 h 25 min 0 s.
  const int64_t w = std::max<int64_t>(0, elapsed - static_cast<int64_t>(c.pauseSeconds));
  r.workedHours = static_cast<uint16_t>(std::min<int64_t>(w / 3600, 65535));
  r.workedMinutes = static_cast<uint16_t>(w % 3600 / 60);
  r.workedSeconds = static_cast<uint16_t>(w % 60);
}

// The record comes in by value, so the new reading and an added 24 hours touch the copy only.
int32_t WorkedSecondsAt(SessionRecord r, const PauseClock& c, const ClockTime& now) {
  ReadClock(r, now);
  ComputeWorkedTime(r, c);
  return static_cast<int32_t>(r.workedHours) * 3600 + r.workedMinutes * 60 + r.workedSeconds;
}

bool TimeLimitReached(uint8_t timeLimitMinutes, const SessionRecord& r) {
  if (timeLimitMinutes == 0) return false;
  // Seconds are ignored: 14 min 59 s has not reached a limit of 15.
  const long worked = 60L * r.workedHours + r.workedMinutes;
  return worked >= timeLimitMinutes;
}

bool ExerciseLimitReached(uint8_t exerciseLimit, const SessionRecord& r) {
  return exerciseLimit != 0 && ScoredExercises(r) >= exerciseLimit;
}

}  // namespace zr
