// The scoring side of a PLANOVIA session: the results record and the state of its file, the
// levels with their streaks, the pauses of the clock, the rigour coefficients and the
// appreciations.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace zr {

// Coefficients of the grade, set from the rigour.
struct RigourCoefficients {
  double failurePenalty = 0;      // points lost for a failed exercise
  double successPoints = 0;       // points won for an exact drawing
  double secondTryDeduction = 0;  // part of the points lost when exact at the second try
  double minutesPerExercise = 0;  // working time an exercise is expected to take
};

inline constexpr int kAppreciationCount = 81;   // texts of the appreciation file
inline constexpr int kAppreciationLength = 60;  // characters an appreciation keeps

// The appreciation sentences: [0] for the note 0, then four variants of twenty, [20·v + n] being
// variant v (0..3) for the note n (1..20).
struct AppreciationTable {
  std::array<std::string, kAppreciationCount> text;  // code page 850, at most 60 characters each
};

// How an exercise ended: the number of failed checks before it was exact, 2 when it failed twice.
enum class ExerciseResult : uint8_t { ExactFirstTry = 0, ExactSecondTry = 1, FailedTwice = 2 };

// The results of one pupil's session, as its results file holds them (fields in file order).
struct SessionRecord {
  uint16_t year = 0;           // calendar year of the session date
  uint16_t month = 0;          // 1..12
  uint16_t day = 0;            // day of the month
  uint16_t weekday = 0;        // 0 = Sunday .. 6 = Saturday
  uint16_t startHour = 0;      // time of day the session started
  uint16_t startMinute = 0;    //
  uint16_t startSecond = 0;    //
  uint16_t lastHour = 0;       // time of the last reading; +24 when past midnight since the start
  uint16_t lastMinute = 0;     //
  uint16_t lastSecond = 0;     //
  uint16_t workedHours = 0;    // time since the start minus the pauses
  uint16_t workedMinutes = 0;  // 0..59
  uint16_t workedSeconds = 0;  // 0..59
  int16_t allowedHours = 0;    // time the exercises done are expected to take
  int16_t allowedMinutes = 0;  // 0..59
  uint8_t rigour = 0;          // grading rigour 0..9
  uint8_t seriesCode = ' ';    // 'F', 'M', 'D', or a blank when no series was fixed
  uint8_t startLevel = 0;      // level the session started at (1..5)
  uint8_t arrivalLevel = 0;    // level after the last exercise (8 once level 7 is mastered)
  uint8_t maxLevel = 0;        // highest level reached (8 once level 7 is mastered)
  uint8_t firstTrySuccesses = 0;   // exercises exact at the first check
  uint8_t failures = 0;            // exercises wrong at both checks
  uint8_t secondTrySuccesses = 0;  // exercises exact at the second check
  int8_t note = 0;                 // grade 0..20
  std::string pupilName;           // code page 850; the file holds it before a "|"
  std::string appreciation;        // code page 850, at most 60 characters
};

// A time of day in whole seconds (hours may exceed 23 after a midnight crossing).
struct ClockTime {
  int hour = 0, minute = 0, second = 0;
};

// The calendar date of the session.
struct ClockDate {
  int year = 0, month = 0, day = 0;
  int weekday = 0;  // 0 = Sunday
};

// What the clock keeps besides the record's readings.
struct PauseClock {
  ClockTime pauseStart;       // time of the last BeginPause
  ClockTime pauseEnd;         // time of the last EndPause; +24 h when the pause crossed midnight
  uint32_t pauseSeconds = 0;  // total length of all pauses so far
  bool open = false;          // a pause has begun and not yet ended
};

// The pupil's results file and what the session knows of it.
struct ResultsFileState {
  std::string folder;              // folder of the results files: "" is the current folder
  std::string name;                // the file of this session (ABCDEF00.NOT); empty until created
  bool finalWritePending = false;  // the next grade update writes although the level is 6 or more
  bool written = false;            // lastWritten is a record that reached the file
  SessionRecord lastWritten;       // the file's record as last written, for a failed read-back
  int lastError = 0;               // DOS error of the last failed write or read-back; 0 = none
  bool failed = false;             // some write or read-back failed: the program exits non-zero
  bool failureWarned = false;      // the pupil has been told of a failure (once a session)
};

// The scoring state of a session: the record, the levels and what moves them, the pause clock,
// the results file.
struct ScoringState {
  SessionRecord record;              // counters, levels reached, clock readings, note, texts
  int8_t currentLevel = 1;           // working level 1..7; a change takes effect next exercise
  int8_t announcedLevel = 0;         // level whose description was shown last; 0 forces it
  uint8_t faultlessStreak = 0;       // first-try successes since the last level change or miss
  uint8_t failureStreak = 0;         // failed exercises in a row
  uint8_t dropStep = 1;              // levels two failures in a row take off (0 or 1)
  uint16_t perspectiveCalls = 0;     // times the perspective window was opened
  uint8_t perspectivePenalties = 0;  // successes at levels 3..5 after opening the perspective
  PauseClock clock;                  // pauses, subtracted from the worked time
  int exercisesDone = 0;             // exercises ended in this session
  ResultsFileState file;             // the pupil's results file
};

}  // namespace zr
