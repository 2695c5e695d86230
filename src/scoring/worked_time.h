// The arithmetic of the session clock over times of day passed in: the start, the readings, the
// pauses, the worked time and the two session limits.
#pragma once
#include <cstdint>

#include "scoring/scoring_state.h"

namespace zr {

// h:m:s as seconds of the day (hours beyond 23 count on).
int32_t SecondsOf(const ClockTime& t);

// The date and the start time into the record; the start time is also the last reading, the pause
// start and the pause end; no pause so far.
void StartSessionClock(ScoringState& s, const ClockDate& date, const ClockTime& now);

// The time of day into the record's last reading.
void ReadClock(SessionRecord& r, const ClockTime& now);

// Around every pause: BeginPause notes its start, EndPause its end and adds its length (a pause
// across midnight counts its end 24 hours on; a clock set back makes it count 0).
void BeginPause(PauseClock& c, const ClockTime& now);
void EndPause(PauseClock& c, const ClockTime& now);

// The worked time from the start, the last reading and the pauses. A last reading earlier in the
// day than the start hour is taken as the next day and stays so (24 added to its hour). A clock
// set back gives 0, never a wrapped time.
void ComputeWorkedTime(SessionRecord& r, const PauseClock& c);

// The worked time in seconds at the time of day `now`, the record itself left as it is.
int32_t WorkedSecondsAt(SessionRecord r, const PauseClock& c, const ClockTime& now);

// The worked time reached the limit (in whole minutes); a limit 0 is none.
bool TimeLimitReached(uint8_t timeLimitMinutes, const SessionRecord& r);
// The scored exercises reached the limit; a limit 0 is none.
bool ExerciseLimitReached(uint8_t exerciseLimit, const SessionRecord& r);

}  // namespace zr
