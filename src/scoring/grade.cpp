// The grade, the allowed time, the rigour table and the appreciations.
#include "scoring/grade.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/cp850.h"
#include "platform/files.h"

namespace zr {

namespace {

// Coefficients of rigours 1..9 ([0] unused).
constexpr std::array<RigourCoefficients, 10> kRigourTable = {{
    {0, 0, 0, 0},
    {0.5, 1, 0.1, 5},
    {0.5, 1, 0.2, 4},
    {1, 1, 0.5, 3},
    {1, 1, 0.5, 2},
    {1, 1, 0.5, 2},
    {1.5, 1, 0.5, 2},
    {1.5, 1, 1, 1.5},
    {2, 1, 1, 1.5},
    {2, 1, 1.5, 1},
}};

constexpr auto kFewExercises = Cp("Moins de 10 exercices : La note n'est pas représentative.");

// At most 60 characters of a line reach the text: 63 kept, less the 3 dropped.
constexpr std::size_t kAppreciationLineKept = 63;  // characters of a line read
constexpr std::size_t kAppreciationPrefix = 3;     // of those, dropped at the front

}  // namespace

// scoringShown is only ever cleared here; a rigour from 1 to 9 does not set it again.
void ApplyRigour(uint8_t rigour, RigourCoefficients& coefficients, bool& scoringShown) {
  if (rigour == 0)
    scoringShown = false;
  else if (rigour <= 9)
    coefficients = kRigourTable[rigour];
}

int ScoredExercises(const SessionRecord& r) {
  return r.firstTrySuccesses + r.failures + r.secondTrySuccesses;
}

// The scale starts from 10, and the points earned or lost, divided by the time factor, move the
// note from there. With success 1, failure 1, deduction 0.5 and 2 minutes per exercise, 8 first
// tries, 1 second try and 1 failure give s = 7.5 and points = 7.5. Worked in 30 minutes for 20
// allowed, t is 1.5, so the note is 10 + 5 = 15.
int8_t ComputeNote(const SessionRecord& r, int perspectivePenalties, const RigourCoefficients& c) {
  const int n = ScoredExercises(r);
  const double m = n == 0 ? 1 : n;
  const double perExercise = c.minutesPerExercise == 0 ? 1 : c.minutesPerExercise;
  const double worked = 60.0 * r.workedHours + r.workedMinutes;
  // Finishing early earns nothing extra, since t is at least 1, and beyond twice the allowed time
  // t stays at 2.
  const double t = std::clamp(worked / (m * perExercise), 1.0, 2.0);
  const double s = r.firstTrySuccesses * c.successPoints +
                   r.secondTrySuccesses * (c.successPoints - c.secondTryDeduction) -
                   r.failures * c.failurePenalty - perspectivePenalties * c.secondTryDeduction;
  // NOTE: a zero success value (no coefficients) would divide by zero; such a session has no
  // grade to give, the middle of the scale stands for it.
  const double points = c.successPoints == 0 ? 0 : 10 * s / (m * c.successPoints);
  const double note = std::round(10 + points / t);
  return static_cast<int8_t>(std::clamp(note, 0.0, 20.0));
}

AllowedTime ComputeAllowedTime(int scoredExercises, const RigourCoefficients& c) {
  // The total is rounded before it is split, so the minutes cannot come out as 60: 13 exercises at
  // 1.5 minutes make 19.5, hence 0 h 20.
  const long a = std::lround(scoredExercises * c.minutesPerExercise);
  return {static_cast<int16_t>(a / 60), static_cast<int16_t>(a % 60)};
}

std::string ChooseAppreciation(const AppreciationTable& texts, int scoredExercises, int note,
                               Random& random) {
  if (scoredExercises < 10) return kFewExercises;
  const int variant = random.Next(4);
  const int clamped = std::clamp(note, 0, 20);
  // Text 0 serves the note 0 in all variants; the others lie in blocks of 20, so variant 2 with
  // note 15 takes text 55.
  return texts.text[static_cast<std::size_t>(clamped == 0 ? 0 : 20 * variant + clamped)];
}

AppreciationTable ParseAppreciations(std::string_view bytes) {
  AppreciationTable table;
  std::size_t at = 0;
  for (std::string& text : table.text) {
    if (at >= bytes.size()) break;
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, kAppreciationLineKept);
    // A line of three characters or fewer leaves its text empty but still uses up its place, so
    // later texts keep their numbers.
    if (line.size() > kAppreciationPrefix) text = std::string(line.substr(kAppreciationPrefix));
    // After a last line without a newline this lies past the end, which the test at the top of the
    // loop catches.
    at = end + 1;
  }
  return table;
}

AppreciationsRead ReadAppreciations(const std::string& folder) {
  AppreciationsRead read;
  FileResult file = ReadFileBytes(folder, kAppreciationFile);
  read.error = file.error;
  if (file.error == kDosOk) read.table = ParseAppreciations(file.contents);
  return read;
}

}  // namespace zr
