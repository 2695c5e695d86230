// The session clock over times passed in: midnight, pauses, a clock set back, and the limits.
#include "scoring/worked_time.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

struct Worked {
  int hours, minutes, seconds;
};

// The order matters: starting the clock sets the pauses to 0, so they are given afterwards, and
// the time must be read into the record before the worked time is computed from it.
Worked WorkedAt(const ClockTime& start, const ClockTime& now, uint32_t pauseSeconds = 0) {
  ScoringState s;
  StartSessionClock(s, {2026, 1, 5, 1}, start);
  s.clock.pauseSeconds = pauseSeconds;
  ReadClock(s.record, now);
  ComputeWorkedTime(s.record, s.clock);
  return {s.record.workedHours, s.record.workedMinutes, s.record.workedSeconds};
}

TEST(SessionClock, StartTakesTheDateAndTheTime) {
  ScoringState s;
  // A leftover value, to show that starting a session clears the pauses of an earlier one.
  s.clock.pauseSeconds = 99;
  StartSessionClock(s, {2026, 3, 14, 6}, {8, 3, 59});
  const SessionRecord& r = s.record;
  EXPECT_EQ(r.year, 2026);
  EXPECT_EQ(r.month, 3);
  EXPECT_EQ(r.day, 14);
  EXPECT_EQ(r.weekday, 6);
  EXPECT_EQ(r.startHour, 8);
  EXPECT_EQ(r.startMinute, 3);
  EXPECT_EQ(r.startSecond, 59);
  EXPECT_EQ(r.lastHour, 8);
  EXPECT_EQ(r.lastMinute, 3);
  EXPECT_EQ(r.lastSecond, 59);
  EXPECT_EQ(s.clock.pauseSeconds, 0u);
  // Both ends of the pause begin at the start time, so no pause is open or counted yet.
  EXPECT_EQ(SecondsOf(s.clock.pauseStart), SecondsOf({8, 3, 59}));
  EXPECT_EQ(SecondsOf(s.clock.pauseEnd), SecondsOf({8, 3, 59}));
}

// 9:00:00 to 10:25:30 is 5130 seconds; less 150 of pauses it is 4980, or 1:23:00. From 23:50 to
// 0:10 the end counts as 24:10, giving 20 minutes. From 9:30 back to 9:10 is taken as a clock set
// back, not as nearly a whole day, and gives 0.
TEST(SessionClock, WorkedTimeCases) {
  struct Case {
    const char* what;
    ClockTime start, now;
    uint32_t pauses;
    Worked worked;
  } cases[] = {
      {"plain", {9, 0, 0}, {10, 25, 30}, 0, {1, 25, 30}},
      {"pauses are subtracted", {9, 0, 0}, {10, 25, 30}, 150, {1, 23, 0}},
      {"across midnight", {23, 50, 0}, {0, 10, 0}, 0, {0, 20, 0}},
      {"a clock set back is 0", {9, 30, 0}, {9, 10, 0}, 0, {0, 0, 0}},
      {"pauses longer than the session are 0", {9, 0, 0}, {9, 1, 0}, 600, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Worked w = WorkedAt(c.start, c.now, c.pauses);
    EXPECT_EQ(w.hours, c.worked.hours) << c.what;
    EXPECT_EQ(w.minutes, c.worked.minutes) << c.what;
    EXPECT_EQ(w.seconds, c.worked.seconds) << c.what;
  }
}

TEST(SessionClock, MidnightHourStaysIncreased) {
  ScoringState s;
  StartSessionClock(s, {2026, 1, 5, 1}, {23, 50, 0});
  ReadClock(s.record, {0, 10, 0});
  ComputeWorkedTime(s.record, s.clock);
  EXPECT_EQ(s.record.lastHour, 24) << "written so to the results file";
  // The hour is already 24 here, so a second computation must not take it for another midnight and
  // make it 48.
  ComputeWorkedTime(s.record, s.clock);
  EXPECT_EQ(s.record.lastHour, 24) << "added once per reading";
  EXPECT_EQ(s.record.workedMinutes, 20);
}

TEST(SessionClock, Pauses) {
  PauseClock c;
  BeginPause(c, {11, 58, 30});
  EndPause(c, {12, 1, 0});
  // The pauses add up over the calls: 150 seconds here, then 120 across midnight for 270, and the
  // last one leaves the sum as it is.
  EXPECT_EQ(c.pauseSeconds, 150u) << "a pause across noon";
  BeginPause(c, {23, 59, 0});
  EndPause(c, {0, 1, 0});
  EXPECT_EQ(c.pauseSeconds, 270u) << "a pause across midnight";
  // The end hour is stored increased, so that it stays after the start at 23:59.
  EXPECT_EQ(c.pauseEnd.hour, 24);
  BeginPause(c, {10, 30, 0});
  EndPause(c, {10, 20, 0});
  EXPECT_EQ(c.pauseSeconds, 270u) << "a clock set back during a pause adds nothing";
}

TEST(SessionClock, APauseIsNotWorkedTime) {
  ScoringState s;
  StartSessionClock(s, {2026, 1, 5, 1}, {9, 0, 0});
  BeginPause(s.clock, {9, 10, 0});
  EndPause(s.clock, {9, 15, 30});
  ReadClock(s.record, {9, 30, 0});
  ComputeWorkedTime(s.record, s.clock);
  // 30 minutes have passed and the pause took 5:30, which leaves 24:30.
  EXPECT_EQ(s.record.workedMinutes, 24);
  EXPECT_EQ(s.record.workedSeconds, 30);
}

// Seconds do not round up, so 14:59 is still below 15. Hours are converted: 3:00 reaches 180,
// while 2:59 is 179.
TEST(SessionLimits, TimeLimitInWholeMinutes) {
  SessionRecord r;
  r.workedMinutes = 14, r.workedSeconds = 59;
  EXPECT_FALSE(TimeLimitReached(15, r));
  r.workedMinutes = 15, r.workedSeconds = 0;
  EXPECT_TRUE(TimeLimitReached(15, r));
  EXPECT_FALSE(TimeLimitReached(0, r)) << "0 is no limit";
  r.workedHours = 3, r.workedMinutes = 0;
  EXPECT_TRUE(TimeLimitReached(180, r));
  r.workedHours = 2, r.workedMinutes = 59;
  EXPECT_FALSE(TimeLimitReached(180, r));
}

// First-try successes, second-try successes and failures count alike: 5 + 2 + 2 is 9, and one more
// failure reaches 10. A limit of 0 means none.
TEST(SessionLimits, ExerciseLimitCountsScoredExercises) {
  SessionRecord r;
  r.firstTrySuccesses = 5, r.secondTrySuccesses = 2, r.failures = 2;
  EXPECT_FALSE(ExerciseLimitReached(10, r));
  r.failures = 3;
  EXPECT_TRUE(ExerciseLimitReached(10, r));
  EXPECT_FALSE(ExerciseLimitReached(0, r));
}

}  // namespace
}  // namespace zr
