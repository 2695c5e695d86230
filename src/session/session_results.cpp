// The grade update with its warnings, and the appreciations with their fatal error.
#include "session/session_results.h"

#include <cstdio>
#include <cstdlib>

#include "platform/cp850.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "session/scoring/grade.h"
#include "session/scoring/results_file.h"
#include "session/session_clock.h"
#include "toolkit/message_box.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

constexpr int kWarningColour = 4;

std::string Shown(const ScoringState& s, const std::string& name) {
  if (s.file.folder.empty() || s.file.folder == ".") return name;
  return s.file.folder + "/" + name;
}

}  // namespace

AppreciationTable LoadAppreciations(Platform& platform, const std::string& folder) {
  AppreciationsRead read = ReadAppreciations(folder);
  if (read.error != kDosOk) EndWithFileError(platform, kAppreciationFile, read.error);
  return std::move(read.table);
}

MessageLines ResultsFailureLines(const std::string& fileName) {
  MessageLines l;
  l[1] = Cp("Vos résultats ne peuvent pas être enregistrés");
  l[2] = "dans le fichier " + fileName + ".";
  l[4] = Cp("Vous pouvez continuer à travailler,");
  l[5] = Cp("mais prévenez votre professeur.");
  l[6] = " ";
  return l;
}

MessageLines NoResultsNameLines(const std::string& pupilName) {
  MessageLines l;
  l[1] = Cp("Les fiches de résultats ");
  l[1] += ResultsFileCandidate(pupilName, 0) + std::string(Cp(" à ")) +
          ResultsFileCandidate(pupilName, kResultsNameNumbers - 1);
  l[2] = Cp("existent déjà : aucune ne peut être créée.");
  l[4] = Cp("Prévenez votre professeur.");
  l[5] = Cp("Le programme va se terminer.");
  return l;
}

GradeUpdateOutcome UpdateGrade(Ui& ui, ScoringState& s, const GradeRules& rules,
                               bool endOfSession) {
  const GradeUpdateOutcome out =
      UpdateGrade(s, rules, ui.platform.random, endOfSession, ClockNow(ui.platform));
  if (out.noFreeName) {
    const std::string first = ResultsFileCandidate(s.record.pupilName, 0);
    const std::string last = ResultsFileCandidate(s.record.pupilName, kResultsNameNumbers - 1);
    MessageBox(ui, 320, 240, Cp("Fiche de résultats"), kWarningColour,
               NoResultsNameLines(s.record.pupilName), MessageAlign::Centred);
    EndWithError(ui.platform, Shown(s, first) + " .. " + Shown(s, last),
                 "every results file name is taken", kDosFileExists);
  }
  const int error = out.writeError != kDosOk ? out.writeError : out.readBackError;
  if (error == kDosOk) return out;
  const std::string name =
      s.file.name.empty() ? ResultsFileCandidate(s.record.pupilName, 0) : s.file.name;
  std::fprintf(stderr, "%s: %s (%s)\n", Shown(s, name).c_str(), DosErrorText(error),
               out.writeError != kDosOk ? "results not written" : "results not read back");
  std::fflush(stderr);
  if (!s.file.failureWarned) {
    s.file.failureWarned = true;
    MessageBox(ui, 320, 240, Cp("Fiche de résultats"), kWarningColour, ResultsFailureLines(name),
               MessageAlign::Centred);
  }
  return out;
}

void UpdateGradeBeforeStop(Platform& platform, ScoringState& s, const GradeRules& rules) {
  if (s.clock.open) EndPause(platform, s);
  const GradeUpdateOutcome out = UpdateGrade(s, rules, platform.random, true, ClockNow(platform));
  const int error = out.noFreeName        ? kDosFileExists
                    : out.writeError != 0 ? out.writeError
                                          : out.readBackError;
  if (error == kDosOk) return;
  const std::string name =
      s.file.name.empty() ? ResultsFileCandidate(s.record.pupilName, 0) : s.file.name;
  std::fprintf(stderr, "%s: %s (results not written at the stop)\n", Shown(s, name).c_str(),
               DosErrorText(error));
  std::fflush(stderr);
}

int ResultsExitCode(const ScoringState& s) {
  return s.file.failed ? kDosWriteFault : kDosOk;
}

}  // namespace zr
