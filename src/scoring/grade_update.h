// The grade update after every change of the scoring state: the clock read, the note and the
// appreciation recomputed, and the results file rewritten, frozen at levels 6 and 7, or read back
// at the end of such a session.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/file_store.h"
#include "platform/random.h"
#include "scoring/scoring_state.h"

namespace zr {

// Fills the record's identity at start-up: the pupil's name, the series letter (a blank when none
// was fixed), the rigour and the folder of the results file. The note starts at 0.
void StartRecord(ScoringState& s, const std::string& pupilName, char series, uint8_t rigour,
                 const std::string& folder);

// What the rules of the grade need besides the scoring state.
struct GradeRules {
  uint8_t rigour = 5;                        // 0 = no grade is computed
  RigourCoefficients coefficients;           // from the rigour
  const AppreciationTable* texts = nullptr;  // the appreciations; none gives empty sentences
  // Where a rewrite of the file created goes: none rewrites it at once (WriteResultsFile). Given
  // one, the rewrite is only handed over, to be written later: what reaches the file, and what
  // fails, the caller learns from where it went and brings `s.file` up to date with it
  // (`written`, `lastWritten`, `failed`, `lastError`), before the end-of-session read-back too.
  std::function<void(const std::string& folder, const std::string& name, std::string contents)>
      rewrite;
  // Where the results file is created, rewritten at once and read back: none is the local folder
  // of `s.file.folder`; a collection on a server is one (its URL then stands in `s.file.folder`).
  FileStore* store = nullptr;
};

// What became of the results file.
struct GradeUpdateOutcome {
  bool wrote = false;       // the file was created or rewritten (or the rewrite handed over)
  bool created = false;     // this update created it (s.file.name is now set)
  int writeError = 0;       // DOS error of a failed creation or rewrite, 0 when none
  bool noFreeName = false;  // the names 00..98 of the pupil's letters are all taken
  int readBackError = 0;    // the end-of-session read-back failed: the last record written stood in
};

// Reads the clock (`now`), brings the worked time up to date, recomputes the note (not at rigour 0)
// and the appreciation, and applies the write rule:
// - at the end of a session at level 6 or 7, the file's record is read back, only the levels
//   reached are brought up to date (8 for both once level 7 is mastered), and it is rewritten;
// - otherwise at level 6 or 7 the file is left as it is, except once right after the move to 6;
// - otherwise the whole record is written.
// The first write creates the file under the pupil's first free name.
GradeUpdateOutcome UpdateGrade(ScoringState& s, const GradeRules& rules, Random& random,
                               bool endOfSession, const ClockTime& now);

}  // namespace zr
