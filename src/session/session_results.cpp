// The grade update with its warnings, and the appreciations with their fatal error.
#include "session/session_results.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/cp850.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "scoring/grade.h"
#include "scoring/results_file.h"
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

MessageLines KeptForServerLines() {
  MessageLines l;
  l[1] = Cp("Le serveur de la classe ne répond pas.");
  l[3] = Cp("Vos résultats sont gardés dans ce navigateur");
  l[4] = Cp("et lui seront envoyés à son retour.");
  l[5] = " ";
  return l;
}

MessageLines StillInBrowserLines() {
  MessageLines l;
  l[1] = Cp("Le serveur de la classe n'a pas reçu");
  l[2] = Cp("tous vos résultats.");
  l[4] = Cp("Ils restent gardés dans ce navigateur");
  l[5] = Cp("et lui seront envoyés quand cette page");
  l[6] = Cp("sera rouverte sur ce poste.");
  l[8] = Cp("Prévenez votre professeur.");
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

namespace {

// The rules with their rewrites handed to the platform's background writer.
GradeRules RewrittenInBackground(Platform& platform, const GradeRules& rules) {
  GradeRules bound = rules;
  bound.store = platform.resultsStore;
  LatestFileWriter& writer = platform.fileWriter;
  bound.rewrite = [&writer](const std::string& folder, const std::string& name,
                            std::string contents) {
    writer.Replace(folder, name, std::move(contents));
  };
  return bound;
}

// How long the end of a session waits for the results the server did not take yet.
constexpr std::chrono::seconds kEndWaitForServer{10};

// A store that kept writes its server did not take says so once; at the end of a session it has
// a while to send them, and says what stays in the browser.
void TellKeptWrites(Ui& ui, bool endOfSession) {
  FileStore* store = ui.platform.resultsStore;
  if (!store) return;
  if (store->TakeFirstKeptNews())
    MessageBox(ui, 320, 240, Cp("Fiche de résultats"), kWarningColour, KeptForServerLines(),
               MessageAlign::Centred);
  if (endOfSession && store->SendKept(kEndWaitForServer) > 0)
    MessageBox(ui, 320, 240, Cp("Fiche de résultats"), kWarningColour, StillInBrowserLines(),
               MessageAlign::Centred);
}

// Brings `s.file` up to date with the rewrites of the results file (the writer writes the journal
// too) since it was last asked: the last record that reached the file, and each failure, said on
// stderr with `when`. The DOS error of the last failure; 0 when none.
int TakeRewrites(Platform& platform, ScoringState& s, const char* when) {
  FileWriteOutcome done = platform.fileWriter.TakeOutcome(s.file.name);
  if (done.written) {
    if (std::optional<SessionRecord> r = ParseResultsLine(*done.written)) {
      s.file.written = true;
      s.file.lastWritten = std::move(*r);
    }
  }
  int error = kDosOk;
  for (const FileWriteOutcome::Failure& failure : done.failures) {
    std::fprintf(stderr, "%s: %s (%s)\n", Shown(s, failure.name).c_str(),
                 DosErrorText(failure.error), when);
    s.file.failed = true;
    s.file.lastError = error = failure.error;
  }
  std::fflush(stderr);
  return error;
}

}  // namespace

GradeUpdateOutcome UpdateGrade(Ui& ui, ScoringState& s, const GradeRules& rules,
                               bool endOfSession) {
  Platform& platform = ui.platform;
  // The end of a session reads the file back (levels 6 and 7), and the report after it does:
  // every rewrite asked for is on disk before, and the last one after.
  if (endOfSession) platform.fileWriter.Flush();
  const int earlier = TakeRewrites(platform, s, "results not written");
  GradeUpdateOutcome out = UpdateGrade(s, RewrittenInBackground(platform, rules), platform.random,
                                       endOfSession, ClockNow(platform));
  if (out.noFreeName) {
    const std::string first = ResultsFileCandidate(s.record.pupilName, 0);
    const std::string last = ResultsFileCandidate(s.record.pupilName, kResultsNameNumbers - 1);
    MessageBox(ui, 320, 240, Cp("Fiche de résultats"), kWarningColour,
               NoResultsNameLines(s.record.pupilName), MessageAlign::Centred);
    EndWithError(platform, Shown(s, first) + " .. " + Shown(s, last),
                 "every results file name is taken", kDosFileExists);
  }
  const std::string name =
      s.file.name.empty() ? ResultsFileCandidate(s.record.pupilName, 0) : s.file.name;
  // A creation or a read-back is made at once; rewrites in the background tell their outcome at
  // the next update (on a virtual clock, at this one).
  const int now = out.writeError != kDosOk ? out.writeError : out.readBackError;
  if (now != kDosOk) {
    std::fprintf(stderr, "%s: %s (%s)\n", Shown(s, name).c_str(), DosErrorText(now),
                 out.writeError != kDosOk ? "results not written" : "results not read back");
    std::fflush(stderr);
  }
  if (endOfSession) platform.fileWriter.Flush();
  const int queued = TakeRewrites(platform, s, "results not written");
  if (out.writeError == kDosOk) out.writeError = queued != kDosOk ? queued : earlier;
  TellKeptWrites(ui, endOfSession);
  if (now == kDosOk && queued == kDosOk && earlier == kDosOk) return out;
  if (!s.file.failureWarned) {
    s.file.failureWarned = true;
    MessageBox(ui, 320, 240, Cp("Fiche de résultats"), kWarningColour, ResultsFailureLines(name),
               MessageAlign::Centred);
  }
  return out;
}

void UpdateGradeBeforeStop(Platform& platform, ScoringState& s, const GradeRules& rules) {
  if (s.clock.open) EndPause(platform, s);
  platform.fileWriter.Flush();
  TakeRewrites(platform, s, "results not written");
  const GradeUpdateOutcome out = UpdateGrade(s, RewrittenInBackground(platform, rules),
                                             platform.random, true, ClockNow(platform));
  // The program ends next: the record reaches the disk before.
  platform.fileWriter.Flush();
  TakeRewrites(platform, s, "results not written at the stop");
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
