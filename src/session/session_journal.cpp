// The journal's entries on the session clock, and its rewrites in the background.
#include "session/session_journal.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/platform.h"
#include "scoring/worked_time.h"
#include "session/session_clock.h"

namespace zr {

namespace {

int WorkedSecondsNow(Platform& platform, const ScoringState& s) {
  return WorkedSecondsAt(s.record, s.clock, ClockNow(platform));
}

// Said once a session, on stderr only: the journal is for the teacher, the pupil is not stopped.
void TakeJournalWrites(Platform& platform, const ScoringState& s, ExerciseJournal& j) {
  if (s.file.name.empty()) return;
  const FileWriteOutcome done = platform.fileWriter.TakeOutcome(JournalFileName(s.file.name));
  for (const FileWriteOutcome::Failure& failure : done.failures) {
    if (j.failureTold) break;
    j.failureTold = true;
    const std::string shown = failure.folder.empty() || failure.folder == "."
                                  ? failure.name
                                  : failure.folder + "/" + failure.name;
    std::fprintf(stderr, "%s: %s (journal not written)\n", shown.c_str(),
                 DosErrorText(failure.error));
    std::fflush(stderr);
  }
}

}  // namespace

void BeginJournalExercise(Platform& platform, const ScoringState& s, ExerciseJournal& j,
                          std::string_view exercise, int orientation, int arrangement, int level) {
  BeginJournalEntry(j, exercise, orientation, arrangement, level, WorkedSecondsNow(platform, s));
}

void EndJournalExercise(Platform& platform, const ScoringState& s, ExerciseJournal& j,
                        JournalVerdict verdict, bool perspectiveOpened) {
  if (!EndJournalEntry(j, verdict, perspectiveOpened, WorkedSecondsNow(platform, s))) return;
  // Without a results file there is no name for the journal either.
  if (s.file.name.empty()) return;
  platform.fileWriter.Replace(s.file.folder, JournalFileName(s.file.name), FormatJournal(j));
  TakeJournalWrites(platform, s, j);
}

void FlushJournal(Platform& platform, const ScoringState& s, ExerciseJournal& j) {
  platform.fileWriter.Flush();
  TakeJournalWrites(platform, s, j);
}

}  // namespace zr
