// The session clock on the platform's time of day, the two session limits with their messages,
// and the box of the "Temps" menu entry.
#pragma once
#include <cstdint>

#include "scoring/scoring_state.h"
#include "toolkit/box_frame.h"

namespace zr {

class Platform;
struct Ui;

// The platform's time of day in whole seconds (hundredths are dropped).
ClockTime ClockNow(Platform& platform);

// The same operations as the pure clock, reading the platform's date and time of day.
void StartSessionClock(Platform& platform, ScoringState& s);
void ReadClock(Platform& platform, ScoringState& s);
void BeginPause(Platform& platform, ScoringState& s);
void EndPause(Platform& platform, ScoringState& s);

// The lines of the three boxes.
MessageLines TimeLimitLines(uint8_t timeLimitMinutes);
MessageLines ExerciseLimitLines(uint8_t exerciseLimit);
MessageLines SessionTimeLines(const SessionRecord& r);

// After every exercise, after the grade update, in this order: when the worked time (in whole
// minutes) or the scored exercises reached their limit, the box "Temps limite" or "Nombre
// d'exercices limité" and then `endOfSession`. Neither does anything once `endOfSession` is set,
// so one exercise shows at most one of them.
void CheckTimeLimit(Ui& ui, const ScoringState& s, uint8_t timeLimitMinutes, bool& endOfSession);
void CheckExerciseLimit(Ui& ui, const ScoringState& s, uint8_t exerciseLimit, bool& endOfSession);

// The "Temps" menu entry: the clock read, the worked time brought up to date, and the box with the
// start time and the worked time. The box does not pause the clock.
void ShowSessionTime(Ui& ui, ScoringState& s);

}  // namespace zr
