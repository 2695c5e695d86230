// The grade update and the appreciations as the exercise program calls them: the clock read from
// the platform, the pupil warned once when the results file fails, the program ended when no
// results-file name is free or the appreciation file is missing.
#pragma once
#include <string>

#include "scoring/grade_update.h"
#include "toolkit/box_frame.h"

namespace zr {

class Platform;
struct Ui;

// Reads "Planovia.APR" of `folder`. When it cannot be read the program ends: graphics mode left,
// the file and the reason on stderr, its DOS error number as the exit code.
AppreciationTable LoadAppreciations(Platform& platform, const std::string& folder);

// UpdateGrade on the platform's time of day, the file's rewrites made by the platform's background
// writer (`Platform::fileWriter`): the pupil never waits for the disk. A rewrite that fails is
// told at the next update (at once on a virtual clock); the end of the session waits for every
// rewrite, before its read-back and after its own. A results file that cannot be created,
// written or read back: stderr names the file and the reason each time, the pupil is told once
// a session in a box, the session goes on (`s.file.failed` asks for a non-zero exit at the end).
// No free name for the pupil's letters: a box, stderr, and the program ends with kDosFileExists.
GradeUpdateOutcome UpdateGrade(Ui& ui, ScoringState& s, const GradeRules& rules, bool endOfSession);

// The last grade update of a session that a stop signal ends: a pause under way ends now, then
// the update after the session loop, written to disk before it returns; a failure is said on
// stderr only, since no box can be answered any more.
void UpdateGradeBeforeStop(Platform& platform, ScoringState& s, const GradeRules& rules);

// The lines of the two boxes.
MessageLines ResultsFailureLines(const std::string& fileName);
MessageLines NoResultsNameLines(const std::string& pupilName);
// The box of a class folder's server that did not take a write (said once), and the one at the
// end of a session when some results are still only in the browser.
MessageLines KeptForServerLines();
MessageLines StillInBrowserLines();

// The exit code the results file asks for at the end of a session: 0, or kDosWriteFault when a
// write or read-back failed.
int ResultsExitCode(const ScoringState& s);

}  // namespace zr
