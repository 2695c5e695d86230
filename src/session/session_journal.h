// The exercise journal as the session writes it: each exercise's line when it ends, the file
// beside the results file rewritten whole by the platform's background writer.
#pragma once
#include <string_view>

#include "scoring/exercise_journal.h"
#include "scoring/scoring_state.h"

namespace zr {

class Platform;

// An exercise begins: its file, layout and level, at the session's worked time now.
void BeginJournalExercise(Platform& platform, const ScoringState& s, ExerciseJournal& j,
                          std::string_view exercise, int orientation, int arrangement, int level);

// The exercise under way ends (nothing when none is): its line is added and the journal file,
// NAMEnn.JRN beside the results file, is queued for an atomic rewrite. A journal that cannot be
// written changes nothing else: stderr says so once a session, and the session goes on.
void EndJournalExercise(Platform& platform, const ScoringState& s, ExerciseJournal& j,
                        JournalVerdict verdict, bool perspectiveOpened);

// At the end of the session or at a stop: every rewrite of the journal is on disk, its failure
// said as above.
void FlushJournal(Platform& platform, const ScoringState& s, ExerciseJournal& j);

}  // namespace zr
