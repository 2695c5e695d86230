// The session clock on the platform's clock, the limit boxes and the "Temps" box.
#include "session/session_clock.h"

#include <string>

#include "platform/cp850.h"
#include "platform/platform.h"
#include "scoring/worked_time.h"
#include "session/results_report.h"
#include "toolkit/message_box.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

// Connects the session's time keeping to the platform's clock and tells the pupil about time and
// limits. The short functions fetch the current time and pass it to the overloads that work on the
// scoring state. The two limit checks share one end-of-session flag, which they test first and set
// after their box, so at most one limit is announced. The time box refreshes the record before
// showing it.
constexpr int kLimitColour = 14;
constexpr int kTimeColour = 9;

}  // namespace

ClockTime ClockNow(Platform& platform) {
  const TimeOfDay t = platform.GetTime();
  return {t.hour, t.minute, t.second};
}

void StartSessionClock(Platform& platform, ScoringState& s) {
  const CalendarDate d = platform.GetDate();
  StartSessionClock(s, ClockDate{d.year, d.month, d.day, d.weekday}, ClockNow(platform));
}

void ReadClock(Platform& platform, ScoringState& s) {
  ReadClock(s.record, ClockNow(platform));
}

void BeginPause(Platform& platform, ScoringState& s) {
  BeginPause(s.clock, ClockNow(platform));
}

void EndPause(Platform& platform, ScoringState& s) {
  EndPause(s.clock, ClockNow(platform));
}

MessageLines TimeLimitLines(uint8_t timeLimitMinutes) {
  MessageLines l;
  l[1] = "Le temps maximum de " + std::to_string(timeLimitMinutes) + " minutes";
  l[2] = Cp("qui vous était accordé est maintenant dépassé.");
  l[4] = Cp("Le programme va se terminer.");
  return l;
}

MessageLines ExerciseLimitLines(uint8_t exerciseLimit) {
  MessageLines l;
  l[1] = Cp("Vous avez traité ");
  l[1] += std::to_string(exerciseLimit) + " exercices";
  l[2] = Cp("C'est le nombre maximum qui vous était proposé.");
  l[4] = Cp("Le programme va se terminer.");
  return l;
}

MessageLines SessionTimeLines(const SessionRecord& r) {
  MessageLines l;
  l[2] = Cp("Cette séance de travail");
  l[3] = Cp("a débuté à ");
  l[3] += FormatClockPart(r.startHour) + ":" + FormatClockPart(r.startMinute);
  l[5] = "Compte tenu des pauses,";
  // FormatHoursPart supplies the blank after "depuis" for short times: 0 h 45 gives "elle dure
  // depuis 45mn".
  l[6] = "elle dure depuis" + FormatHoursPart(r.workedHours) + TwoWide(r.workedMinutes) + "mn";
  l[7] = " ";
  return l;
}

// Judges the record as it stands and does not read the clock, so the caller must bring the worked
// time up to date first.
void CheckTimeLimit(Ui& ui, const ScoringState& s, uint8_t timeLimitMinutes, bool& endOfSession) {
  if (endOfSession || !TimeLimitReached(timeLimitMinutes, s.record)) return;
  MessageBox(ui, 320, 240, "Temps limite", kLimitColour, TimeLimitLines(timeLimitMinutes),
             MessageAlign::Centred);
  endOfSession = true;
}

// Once the flag is set, by the time limit for example, this returns without a box.
void CheckExerciseLimit(Ui& ui, const ScoringState& s, uint8_t exerciseLimit, bool& endOfSession) {
  if (endOfSession || !ExerciseLimitReached(exerciseLimit, s.record)) return;
  MessageBox(ui, 320, 240, Cp("Nombre d'exercices limité"), kLimitColour,
             ExerciseLimitLines(exerciseLimit), MessageAlign::Centred);
  endOfSession = true;
}

void ShowSessionTime(Ui& ui, ScoringState& s) {
  // The order counts: the worked time is computed from the clock reading just stored, and the
  // lines are then made from that result.
  ReadClock(ui.platform, s);
  ComputeWorkedTime(s.record, s.clock);
  MessageBox(ui, 320, 240, Cp("Zerurozod - Temps passé"), kTimeColour, SessionTimeLines(s.record),
             MessageAlign::Centred);
}

}  // namespace zr
