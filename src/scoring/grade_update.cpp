// The grade update and the write rule of the results file.
#include "scoring/grade_update.h"

#include "platform/files.h"
#include "scoring/grade.h"
#include "scoring/level_rules.h"
#include "scoring/results_file.h"
#include "scoring/worked_time.h"

namespace zr {

namespace {

void SetAllowedTime(SessionRecord& r, const RigourCoefficients& c) {
  const AllowedTime a = ComputeAllowedTime(ScoredExercises(r), c);
  r.allowedHours = a.hours;
  r.allowedMinutes = a.minutes;
}

// `body` over the store of the results file: the rules' one, else its local folder.
template <typename Body>
auto WithStore(const GradeRules& rules, const ResultsFileState& f, Body body) {
  if (rules.store) return body(*rules.store);
  LocalFolderStore local(f.folder);
  return body(local);
}

// Writes the whole record: the first time by creating the pupil's new file, then by rewriting it.
// The creation is always made at once, since it chooses the file's name.
void WriteRecord(ScoringState& s, const GradeRules& rules, GradeUpdateOutcome& out) {
  ResultsFileState& f = s.file;
  int error = kDosOk;
  if (!f.name.empty() && rules.rewrite) {
    rules.rewrite(f.folder, f.name, FormatResultsLine(s.record));
    out.wrote = true;
    return;
  }
  if (f.name.empty()) {
    const ResultsFileClaim claim = WithStore(rules, f, [&s](FileStore& store) {
      return MakeResultsFileName(store, s.record.pupilName, FormatResultsLine(s.record));
    });
    error = claim.error;
    if (error == kDosOk) {
      f.name = claim.name;
      out.created = true;
    } else if (error == kDosFileExists) {
      out.noFreeName = true;
    }
  } else {
    error = WithStore(rules, f,
                      [&](FileStore& store) { return WriteResultsFile(store, f.name, s.record); });
  }
  if (error != kDosOk) {
    out.writeError = error;
    f.lastError = error;
    f.failed = true;
    return;
  }
  out.wrote = true;
  f.written = true;
  f.lastWritten = s.record;
}

// End of a session at level 6 or 7: the file's record again, with the levels reached.
void ReadBack(ScoringState& s, const GradeRules& rules, GradeUpdateOutcome& out) {
  SessionRecord& r = s.record;
  if (r.maxLevel == 8) r.arrivalLevel = 8;
  const uint8_t maxLevel = r.maxLevel, arrivalLevel = r.arrivalLevel;
  const uint8_t series = r.seriesCode, rigour = r.rigour;
  if (!s.file.name.empty()) {
    ResultsRead read = WithStore(
        rules, s.file, [&s](FileStore& store) { return ReadResultsFile(store, s.file.name); });
    if (read.error == kDosOk) {
      r = std::move(read.record);
    } else {
      // Never a mix of file and memory: the record as it was last written stands in for it.
      out.readBackError = read.error;
      s.file.lastError = read.error;
      s.file.failed = true;
      if (s.file.written) r = s.file.lastWritten;
    }
  } else if (s.file.written) {
    r = s.file.lastWritten;
  }
  r.maxLevel = maxLevel;
  r.arrivalLevel = arrivalLevel;
  r.seriesCode = series;
  r.rigour = rigour;
  SetAllowedTime(r, rules.coefficients);
  WriteRecord(s, rules, out);
}

}  // namespace

void StartRecord(ScoringState& s, const std::string& pupilName, char series, uint8_t rigour,
                 const std::string& folder) {
  s.record.pupilName = pupilName;
  s.record.seriesCode = static_cast<uint8_t>(series);
  s.record.rigour = rigour;
  s.record.note = 0;
  s.file = ResultsFileState{};
  s.file.folder = folder;
}

GradeUpdateOutcome UpdateGrade(ScoringState& s, const GradeRules& rules, Random& random,
                               bool endOfSession, const ClockTime& now) {
  GradeUpdateOutcome out;
  SessionRecord& r = s.record;
  ReadClock(r, now);
  ComputeWorkedTime(r, s.clock);
  if (rules.rigour != 0) r.note = ComputeNote(r, s.perspectivePenalties, rules.coefficients);
  const AppreciationTable none;
  r.appreciation =
      ChooseAppreciation(rules.texts ? *rules.texts : none, ScoredExercises(r), r.note, random);
  const bool scored = RulesOfLevel(s.currentLevel).scored;
  if (endOfSession && !scored) ReadBack(s, rules, out);
  if (!scored && !s.file.finalWritePending) return out;
  SetAllowedTime(r, rules.coefficients);
  WriteRecord(s, rules, out);
  s.file.finalWritePending = false;
  return out;
}

}  // namespace zr
