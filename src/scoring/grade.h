// The grade out of 20, the allowed time, the rigour table and the appreciation sentences with
// their file "Planovia.APR".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/random.h"
#include "scoring/scoring_state.h"

namespace zr {

inline constexpr char kAppreciationFile[] = "Planovia.APR";

// Rigour 1..9 sets the coefficients from the rigour table; 0 clears `scoringShown` and leaves the
// coefficients as they are (no grade is computed); above 9 changes nothing.
void ApplyRigour(uint8_t rigour, RigourCoefficients& coefficients, bool& scoringShown);

// Exercises that count: first-try and second-try successes and failures.
int ScoredExercises(const SessionRecord& r);

// The note 0..20 from the counters, the worked time (whole minutes) and the coefficients.
int8_t ComputeNote(const SessionRecord& r, int perspectivePenalties, const RigourCoefficients& c);

struct AllowedTime {
  int16_t hours = 0;    // allowed time, whole hours
  int16_t minutes = 0;  // 0..59
};

// round(scored exercises · minutes per exercise) as hours and minutes.
AllowedTime ComputeAllowedTime(int scoredExercises, const RigourCoefficients& c);

// The appreciation of a note: below 10 exercises a fixed sentence; otherwise text 0 for the note 0
// or the text of the note in a variant drawn from `random` (drawn in both cases).
std::string ChooseAppreciation(const AppreciationTable& texts, int scoredExercises, int note,
                               Random& random);

// The 81 texts of an appreciation file's bytes: line k (from 1) gives text k − 1, its first 63
// characters less the first three; missing lines give empty texts.
AppreciationTable ParseAppreciations(std::string_view bytes);

struct AppreciationsRead {
  AppreciationTable table;  // the texts, all empty when the file could not be read
  int error = 0;            // DOS error number, 0 when read
};

// Reads "Planovia.APR" of `folder` (found whatever the case of its name).
AppreciationsRead ReadAppreciations(const std::string& folder);

}  // namespace zr
