// The boxes of the session on a headless screen: "Temps", the two limits, the level messages, and
// the warnings of the results file; the program's ends for a missing appreciation file and for a
// pupil without a free results-file name.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "../scoring/scoring_fixture.h"
#include "../toolkit/screen_fixture.h"
#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring/grade.h"
#include "scoring/level_progression.h"
#include "scoring/results_file.h"
#include "scoring/worked_time.h"
#include "session/level_messages.h"
#include "session/session_clock.h"
#include "session/session_results.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"

namespace zr {
namespace {

// The box texts are CP850 and the expected strings in this file are UTF-8, so a line with accents
// goes through this before it is compared. Plain ASCII lines are the same in both and are compared
// directly.
std::string Utf8(const std::string& cp850) {
  return Cp850ToUtf8(cp850);
}

// The colour of the title band of the box that `lines` make, in a shot.
int BandColour(const test::Pixels& shot, const MessageLines& lines) {
  // The geometry is computed again from the text, so `lines` must be exactly those of the box on
  // the screen. Other lines could give another box size and the sample would miss the band. The
  // centre 320, 240 must also match the one the box was drawn with.
  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Message, 320, 240);
  return test::PixelOf(shot, box.left + 22, box.top + 6);
}

// A screen with the pictures the boxes use.
struct BoxScreen : test::Screen {
  // The base class has to be constructed first, because the pictures are built on its `ui`. Tests
  // that expect no box use the plain test::Screen instead.
  explicit BoxScreen(const std::string& script) : test::Screen(script) { BuildPictures(ui); }
};

// Checks the layout of the duration. Hours and minutes each take two places padded with a blank,
// and the hours vanish with their "h" when they are 0. So 1 h 5 gives " 1h 5mn", 0 h 5 gives two
// blanks before "5mn", and 12 h fills the place of the blank and touches "depuis".
TEST(SessionTime, Lines) {
  SessionRecord r;
  r.startHour = 8, r.startMinute = 3;
  struct Case {
    int hours, minutes;
    const char* line6;
  } cases[] = {
      {1, 25, "elle dure depuis 1h25mn"},
      {1, 5, "elle dure depuis 1h 5mn"},
      {0, 5, "elle dure depuis  5mn"},
      {12, 0, "elle dure depuis12h 0mn"},
  };
  for (const Case& c : cases) {
    r.workedHours = static_cast<uint16_t>(c.hours);
    r.workedMinutes = static_cast<uint16_t>(c.minutes);
    const MessageLines l = SessionTimeLines(r);
    EXPECT_EQ(l[6], c.line6);
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(Utf8(l[2]), "Cette séance de travail");
    EXPECT_EQ(Utf8(l[3]), "a débuté à 08:03");
    EXPECT_EQ(l[5], "Compte tenu des pauses,");
    EXPECT_EQ(l[7], " ");
  }
}

TEST(SessionTime, TheBoxReadsTheClockAndDoesNotPause) {
  // The session starts at 08:03:00 and the scripted clock stands at 09:28:10, which is 1:25:10
  // later. The pause from 11:58:30 to 12:01:00 is 150 s, so 1:22:40 remains and the record shows 1
  // h 22. That the pause lies later than the clock's time does not matter here, since only its
  // length is subtracted.
  BoxScreen screen("clock 2026-01-05 09:28:10\nshot temps\nkey Enter\n");
  ScoringState s;
  StartSessionClock(s, {2026, 1, 5, 1}, {8, 3, 0});
  BeginPause(s.clock, {11, 58, 30});
  EndPause(s.clock, {12, 1, 0});
  // Kept to prove that showing the box adds nothing to the pauses: the total must be the same
  // afterwards.
  const uint32_t pauses = s.clock.pauseSeconds;
  ShowSessionTime(screen.ui, s);
  EXPECT_EQ(s.record.lastHour, 9);
  EXPECT_EQ(s.record.lastMinute, 28);
  EXPECT_EQ(s.record.workedHours, 1);
  EXPECT_EQ(s.record.workedMinutes, 22) << "1:25:10 less a pause of 150 s";
  EXPECT_EQ(s.clock.pauseSeconds, pauses);
  const test::Pixels& shot = screen.backend.Snapshot("temps");
  // The lines are made after the box has closed, from the record that ShowSessionTime has just
  // updated. They are therefore the lines it displayed, and the geometry agrees.
  EXPECT_EQ(BandColour(shot, SessionTimeLines(s.record)), 9);
}

// Follows the clock over midnight. The pause covers 23:50:00 to 23:50:30, and twenty more minutes
// lead to 00:10:30. The elapsed 20:30 less the 30 s of pause leaves 20 minutes. The last hour is
// stored as 24, not 0, so the end stays after the start.
TEST(SessionClockOnThePlatform, StartAndPausesReadTheTimeOfDay) {
  test::Screen screen("clock 2026-03-14 23:50:00\n");
  ScoringState s;
  StartSessionClock(screen.platform, s);
  EXPECT_EQ(s.record.year, 2026);
  EXPECT_EQ(s.record.month, 3);
  EXPECT_EQ(s.record.day, 14);
  EXPECT_EQ(s.record.weekday, 6) << "a Saturday";
  EXPECT_EQ(s.record.startHour, 23);
  EXPECT_EQ(s.record.startMinute, 50);
  BeginPause(screen.platform, s);
  screen.platform.Delay(30000);
  EndPause(screen.platform, s);
  EXPECT_EQ(s.clock.pauseSeconds, 30u);
  screen.platform.Delay(20 * 60 * 1000);
  ReadClock(screen.platform, s);
  ComputeWorkedTime(s.record, s.clock);
  EXPECT_EQ(s.record.lastHour, 24) << "past midnight";
  EXPECT_EQ(s.record.workedMinutes, 20);
  EXPECT_EQ(s.record.workedHours, 0);
}

TEST(SessionLimits, BoxesAndTheEndOfTheSession) {
  EXPECT_EQ(Utf8(ExerciseLimitLines(10)[1]), "Vous avez traité 10 exercices");
  EXPECT_EQ(Utf8(ExerciseLimitLines(10)[2]), "C'est le nombre maximum qui vous était proposé.");
  EXPECT_EQ(Utf8(TimeLimitLines(15)[1]), "Le temps maximum de 15 minutes");
  EXPECT_EQ(Utf8(TimeLimitLines(15)[2]), "qui vous était accordé est maintenant dépassé.");
  EXPECT_EQ(TimeLimitLines(15)[3], "");
  EXPECT_EQ(Utf8(TimeLimitLines(15)[4]), "Le programme va se terminer.");

  // One second and one exercise below the limits. The script is empty, so a box would find no key
  // to close it.
  ScoringState s;
  s.record.workedMinutes = 14, s.record.workedSeconds = 59;
  s.record.firstTrySuccesses = 9;
  {
    test::Screen screen("");
    bool end = false;
    CheckTimeLimit(screen.ui, s, 15, end);
    CheckExerciseLimit(screen.ui, s, 10, end);
    EXPECT_FALSE(end) << "14 min 59 s and 9 exercises: no box";
  }
  // Exactly at both limits, which already counts as reached: 15 min 0 s against 15, and 9
  // successes plus 1 failure against 10. Failures therefore count as exercises done.
  s.record.workedMinutes = 15, s.record.workedSeconds = 0;
  s.record.failures = 1;
  {
    // Both limits reached: only the time limit's box (a second box would wait for a key the
    // script does not have).
    BoxScreen screen("shot limit\nkey Enter\n");
    // Compared with the screen after the box has closed, to show that the box puts back what it
    // covered.
    const test::Pixels before = screen.Now();
    bool end = false;
    CheckTimeLimit(screen.ui, s, 15, end);
    EXPECT_TRUE(end);
    // `end` is already true here, and that is what keeps the second box from opening although the
    // count is reached.
    CheckExerciseLimit(screen.ui, s, 10, end);
    EXPECT_EQ(BandColour(screen.backend.Snapshot("limit"), TimeLimitLines(15)), 14);
    EXPECT_EQ(test::FirstDifference(before, screen.Now()), "");
  }
  {
    BoxScreen screen("shot count\nkey Enter\n");
    bool end = false;
    // A limit of 0 means no time limit: with 15 minutes worked it shows no box and leaves `end`
    // false. The exercise check after it can then show its own box, which takes the script's only
    // key.
    CheckTimeLimit(screen.ui, s, 0, end);
    CheckExerciseLimit(screen.ui, s, 10, end);
    EXPECT_TRUE(end);
    EXPECT_EQ(BandColour(screen.backend.Snapshot("count"), ExerciseLimitLines(10)), 14);
  }
}

TEST(LevelMessages, TextsColoursAndBoxes) {
  struct Case {
    LevelMessage kind;
    int colour;
    // The index of the line holding one blank, which ends the text; the lines after it are empty
    // strings. The blank counts as a line where an empty string does not, so the two must not be
    // exchanged.
    int lastLine;  // a single blank
    int line;
    const char* text;
  } cases[] = {
      {LevelMessage::FirstFaultless, 12, 7, 6, "Faites un deuxième exercice."},
      {LevelMessage::LevelUp, 2, 5, 4, "Vous accédez au niveau supérieur."},
      {LevelMessage::SecondTry, 6, 7, 4, "pour passer au niveau supérieur"},
      {LevelMessage::FirstFailure, 1, 5, 1, "Vous n'avez pas su réaliser"},
      {LevelMessage::LevelDown, 4, 6, 3, "Vous descendez au niveau inférieur."},
      {LevelMessage::LevelOne, 5, 6, 5, "conseil à un professeur."},
      {LevelMessage::LevelFiveMastered, 14, 10, 9, "et le chronomètre est arrêté."},
      {LevelMessage::PuzzleLevels, 14, 9, 4, "réservés aux \"fanas\"."},
      {LevelMessage::LevelSevenMastered, 15, 5, 4, "en appuyant sur la touche Q."},
  };
  std::string script;
  // The shots are taken in the order of the script, while the loop below looks them up by the
  // value of the enum. The table of cases must therefore stay in enum order, with one entry for
  // each kind.
  for (int i = 0; i < kLevelMessageKinds; ++i)
    script += "shot level" + std::to_string(i) + "\nkey Enter\n";
  BoxScreen screen(script);
  for (const Case& c : cases) {
    const int i = static_cast<int>(c.kind);
    const MessageLines lines = LevelMessageLines(c.kind);
    EXPECT_EQ(LevelMessageColour(c.kind), c.colour) << i;
    EXPECT_EQ(Utf8(lines[c.line]), c.text) << i;
    EXPECT_EQ(lines[c.lastLine], " ") << i;
    // The bound is inclusive: kMessageLineCount is itself a valid index of MessageLines.
    for (int k = c.lastLine + 1; k <= kMessageLineCount; ++k) EXPECT_EQ(lines[k], "") << i;
    ShowLevelMessage(screen.ui, c.kind);
    EXPECT_EQ(BandColour(screen.backend.Snapshot("level" + std::to_string(i)), lines), c.colour)
        << i;
  }
  EXPECT_EQ(LevelMessageLines(LevelMessage::PuzzleLevels)[7], "en appuyant sur la touche Q");
  EXPECT_EQ(LevelMessageLines(LevelMessage::FirstFaultless)[2], "");
}

// With a streak of 1 at level 5, one more faultless exercise completes the pair and moves the
// pupil to level 6. That single call shows two boxes, each closed by its own Enter.
TEST(LevelMessages, TheMoveToSixShowsTwoBoxesInTurn) {
  BoxScreen screen("shot five\nkey Enter\nshot puzzle\nkey Enter\n");
  ScoringState s;
  StartLevels(s, 5);
  s.faultlessStreak = 1;
  uint8_t attempts = 0;
  RecordExerciseResult(screen.ui, s, attempts, false);
  EXPECT_EQ(s.currentLevel, 6);
  EXPECT_EQ(attempts, 0);
  const MessageLines five = LevelMessageLines(LevelMessage::LevelFiveMastered);
  const MessageLines puzzle = LevelMessageLines(LevelMessage::PuzzleLevels);
  const BoxGeometry fiveBox = BoxGeometryOf(five, BoxKind::Message, 320, 240);
  const BoxGeometry puzzleBox = BoxGeometryOf(puzzle, BoxKind::Message, 320, 240);
  // Both bands have colour 14, so colour alone cannot tell the boxes apart. The check at the end
  // relies on their tops being different, and the test stops here if they are not.
  ASSERT_NE(fiveBox.top, puzzleBox.top);
  EXPECT_EQ(BandColour(screen.backend.Snapshot("five"), five), 14);
  EXPECT_EQ(BandColour(screen.backend.Snapshot("puzzle"), puzzle), 14);
  // Samples the second shot where the first box had its band. Another colour there shows that the
  // first box was gone before the second was drawn.
  EXPECT_NE(test::PixelOf(screen.backend.Snapshot("puzzle"), fiveBox.left + 22, fiveBox.top + 6),
            14)
      << "the second box is the puzzle-levels one";
}

// With attempts at 2 the exercise is recorded as a failure. The counter must return to 0 for the
// next exercise, and the last argument being true adds no perspective penalty in this case. The
// one key closes the message of the failure.
TEST(LevelMessages, AttemptsAreResetAfterAFailure) {
  BoxScreen screen("key Enter\n");
  ScoringState s;
  StartLevels(s, 3);
  uint8_t attempts = 2;
  RecordExerciseResult(screen.ui, s, attempts, true);
  EXPECT_EQ(attempts, 0);
  EXPECT_EQ(s.record.failures, 1);
  EXPECT_EQ(s.perspectivePenalties, 0);
}

// A session in a temporary folder, graded on a headless screen.
struct GradedSession {
  // Leaves a session ready for its first UpdateGrade, which is the call that creates the results
  // file in the temporary folder. A test that needs another level calls StartLevels again.
  explicit GradedSession(const std::string& script) : folder("warn"), screen(script) {
    StartRecord(s, "DUPONT", 'F', 5, folder.path());
    ApplyRigour(5, rules.coefficients, shown);
    StartSessionClock(screen.platform, s);
    StartLevels(s, 1);
  }
  // Declared before `screen` so that it is destroyed after it: the platform and its file writer
  // are gone before the folder is.
  test::TempFolder folder;
  BoxScreen screen;
  ScoringState s;
  GradeRules rules;
  bool shown = true;
};

// The first update creates the file without a box. The next two fail: both return an error and
// write to stderr, but only the first of them shows the box, after which failureWarned is set. The
// exit code changes from 0 to kDosWriteFault.
TEST(ResultsWarnings, AFailingFileIsToldOnceAndOnStderrEachTime) {
  GradedSession run("shot warning\nkey Enter\n");
  UpdateGrade(run.screen.ui, run.s, run.rules, false);
  ASSERT_EQ(run.s.file.name, "DUPONT00.NOT");
  EXPECT_EQ(ResultsExitCode(run.s), 0);
  std::filesystem::remove(run.folder.dir() / "DUPONT00.NOT");
  // A directory with the name of the file makes the rewrite fail with "access denied", without any
  // change of permissions.
  std::filesystem::create_directory(run.folder.dir() / "DUPONT00.NOT");
  testing::internal::CaptureStderr();
  GradeUpdateOutcome out = UpdateGrade(run.screen.ui, run.s, run.rules, false);
  EXPECT_NE(out.writeError, 0);
  // The second failure shows no box: the script has no key left for one.
  out = UpdateGrade(run.screen.ui, run.s, run.rules, false);
  EXPECT_NE(out.writeError, 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("DUPONT00.NOT: access denied (results not written)"), std::string::npos)
      << err;
  // The search starts at the end of the first line, so it succeeds only if the name comes again in
  // a later message.
  EXPECT_NE(err.find("DUPONT00.NOT", err.find('\n')), std::string::npos) << "said each time";
  EXPECT_EQ(BandColour(run.screen.backend.Snapshot("warning"), ResultsFailureLines("DUPONT00.NOT")),
            4);
  EXPECT_TRUE(run.s.file.failureWarned);
  EXPECT_EQ(ResultsExitCode(run.s), kDosWriteFault);
}

// Rewrites on the platform's writer, in the background, each held until the test lets them go.
struct HeldRewrites {
  // The writer keeps a lambda that points at this object, so no rewrite may still be running when
  // the object goes out of scope. The test calls Release and then Flush before it ends.
  explicit HeldRewrites(Platform& platform) {
    platform.fileWriter.SetWaiting(WriteWaiting::InBackground);
    platform.fileWriter.WriteWith(
        [this](const std::string& folder, std::string_view name, std::string_view contents) {
          std::unique_lock<std::mutex> lock(mutex);
          // The condition is tested before waiting, so a rewrite that starts after Release goes
          // straight through. `free` is never set back to false.
          released.wait(lock, [this] { return free; });
          return ReplaceFileAtomically(folder, name, contents);
        });
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mutex);
    free = true;
    released.notify_all();
  }
  std::mutex mutex;
  std::condition_variable released;
  bool free = false;
};

// In the background a failure is known only after the update that handed the rewrite over has
// returned. It is therefore the following update that returns the error, shows the box and sets
// the exit code.
TEST(ResultsWarnings, ARewriteThatFailsInTheBackgroundIsToldAtTheNextUpdate) {
  GradedSession run("shot warning\nkey Enter\n");
  HeldRewrites held(run.screen.platform);
  UpdateGrade(run.screen.ui, run.s, run.rules, false);
  ASSERT_EQ(run.s.file.name, "DUPONT00.NOT") << "created at once";
  std::filesystem::remove(run.folder.dir() / "DUPONT00.NOT");
  std::filesystem::create_directory(run.folder.dir() / "DUPONT00.NOT");
  testing::internal::CaptureStderr();
  GradeUpdateOutcome out = UpdateGrade(run.screen.ui, run.s, run.rules, false);
  EXPECT_EQ(out.writeError, 0) << "the rewrite is only handed over";
  EXPECT_FALSE(run.s.file.failed);
  // Release has to come before Flush: Flush waits for the rewrite, and the rewrite waits for
  // `free`.
  held.Release();
  run.screen.platform.fileWriter.Flush();
  out = UpdateGrade(run.screen.ui, run.s, run.rules, false);
  // The update above has handed over a rewrite of its own. Waiting for it here lets it finish
  // while stderr is still captured and `held` still exists.
  run.screen.platform.fileWriter.Flush();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(out.writeError, 0);
  EXPECT_NE(err.find("DUPONT00.NOT: access denied (results not written)"), std::string::npos)
      << err;
  EXPECT_EQ(BandColour(run.screen.backend.Snapshot("warning"), ResultsFailureLines("DUPONT00.NOT")),
            4);
  EXPECT_TRUE(run.s.file.failureWarned);
  EXPECT_EQ(ResultsExitCode(run.s), kDosWriteFault);
  EXPECT_EQ(run.s.file.lastWritten.firstTrySuccesses, 0);
}

TEST(ResultsWarnings, TheEndOfASessionWaitsForTheRewritesBeforeItsReadBackAndAfterItsWrite) {
  GradedSession run("");
  run.screen.platform.fileWriter.SetWaiting(WriteWaiting::InBackground);
  // A slow disk: each rewrite takes a fifth of a second.
  run.screen.platform.fileWriter.WriteWith(
      [](const std::string& folder, std::string_view name, std::string_view contents) {
        // Long enough for an end of session that did not wait to read the file before the last
        // rewrite had reached it.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        return ReplaceFileAtomically(folder, name, contents);
      });
  // Replaces the level 1 set by GradedSession. From level 5, two exact first tries lead to level 6
  // and two more to level 7.
  StartLevels(run.s, 5);
  UpdateGrade(run.screen.ui, run.s, run.rules, false);
  ApplyExerciseResult(run.s, ExerciseResult::ExactFirstTry, false);
  ApplyExerciseResult(run.s, ExerciseResult::ExactFirstTry, false);
  ASSERT_EQ(run.s.currentLevel, 6);
  UpdateGrade(run.screen.ui, run.s, run.rules, false);  // the last rewrite of the scored part
  ApplyExerciseResult(run.s, ExerciseResult::ExactFirstTry, false);
  ApplyExerciseResult(run.s, ExerciseResult::ExactFirstTry, false);
  ASSERT_EQ(run.s.currentLevel, 7) << "in memory only: the file is frozen";
  // The read-back at level 7 must find the record of the move to 6, not the one of the creation.
  const GradeUpdateOutcome out = UpdateGrade(run.screen.ui, run.s, run.rules, true);
  EXPECT_EQ(out.readBackError, 0);
  // Two and not four: the read-back restores the counts written at the move to level 6, so the two
  // successes at level 6 are dropped. Only the level reached, 7, is carried over. A read-back of
  // the record of the creation would have given 0.
  EXPECT_EQ(run.s.record.firstTrySuccesses, 2);
  EXPECT_EQ(run.s.record.maxLevel, 7);
  // And the report that comes next reads the record of this update, with the level reached.
  const ResultsRead onDisk = ReadResultsFile(run.folder.path(), run.s.file.name);
  ASSERT_EQ(onDisk.error, 0);
  EXPECT_EQ(onDisk.record.maxLevel, 7);
  EXPECT_EQ(FormatResultsLine(onDisk.record), FormatResultsLine(run.s.record));
  EXPECT_EQ(FormatResultsLine(run.s.file.lastWritten), FormatResultsLine(run.s.record));
}

// A class folder's store whose server took none of the writes: they land in a local folder, kept.
struct ServerGoneStore final : FileStore {
  // Each write succeeds locally, so the caller sees no error. That it was only kept is told
  // through TakeFirstKeptNews and SendKept, whose answers a test sets with `news` and `stillKept`.
  explicit ServerGoneStore(std::string folder) : local(std::move(folder)) {}
  int Create(std::string_view name, std::string_view contents) override {
    return local.Create(name, contents);
  }
  int Replace(std::string_view name, std::string_view contents) override {
    return local.Replace(name, contents);
  }
  FileResult Read(std::string_view name) override { return local.Read(name); }
  std::vector<std::string> List(std::string_view pattern, int& error) override {
    return local.List(pattern, error);
  }
  int Delete(std::string_view name) override { return local.Delete(name); }
  std::string Where() const override { return "http://serveur/classe/"; }
  // Gives the news once: the exchange returns the present value and leaves false for the later
  // calls.
  bool TakeFirstKeptNews() override { return std::exchange(news, false); }
  // Returns at once and only notes the span it was given, so a test can see whether the caller was
  // ready to wait. The result is the number of writes still kept.
  int SendKept(std::chrono::milliseconds span) override {
    waited = span;
    return stillKept;
  }
  LocalFolderStore local;
  bool news = true;
  int stillKept = 1;
  // -1 stands for "SendKept was never called".
  std::chrono::milliseconds waited{-1};
};

// The script has two keys for three updates: one for the box at the first kept write, one for the
// box at the end. Kept writes leave failureWarned false and the exit code 0.
TEST(ResultsWarnings, WritesKeptForTheServerAreToldOnceAndAtTheEndWhenSomeStayKept) {
  GradedSession run("shot kept\nkey Enter\nshot end\nkey Enter\n");
  ServerGoneStore store(run.folder.path());
  run.screen.platform.resultsStore = &store;
  GradeUpdateOutcome out = UpdateGrade(run.screen.ui, run.s, run.rules, false);
  EXPECT_EQ(out.writeError, 0) << "kept is not failed";
  EXPECT_EQ(BandColour(run.screen.backend.Snapshot("kept"), KeptForServerLines()), 4);
  EXPECT_EQ(store.waited.count(), -1) << "only the end of a session waits";
  UpdateGrade(run.screen.ui, run.s, run.rules, false);  // no box: no key is left for one
  // The final update calls SendKept with a span above zero. As one write is still kept afterwards,
  // the second box appears.
  out = UpdateGrade(run.screen.ui, run.s, run.rules, true);
  EXPECT_EQ(out.writeError, 0);
  EXPECT_GT(store.waited.count(), 0);
  EXPECT_EQ(BandColour(run.screen.backend.Snapshot("end"), StillInBrowserLines()), 4);
  EXPECT_FALSE(run.s.file.failureWarned);
  EXPECT_EQ(ResultsExitCode(run.s), 0);
  EXPECT_TRUE(std::filesystem::exists(run.folder.dir() / "DUPONT00.NOT"));
}

TEST(ResultsWarnings, NoBoxAtTheEndWhenTheServerHasEverything) {
  GradedSession run("");
  ServerGoneStore store(run.folder.path());
  store.news = false;
  store.stillKept = 0;
  run.screen.platform.resultsStore = &store;
  // Taken before the update and compared pixel by pixel afterwards, which also covers a box drawn
  // anywhere on the screen.
  const Frame before = run.screen.platform.ComposeFrame();
  UpdateGrade(run.screen.ui, run.s, run.rules, true);
  EXPECT_GT(store.waited.count(), 0);
  EXPECT_TRUE(run.screen.platform.ComposeFrame().pixels == before.pixels) << "no box drawn";
}

TEST(ResultsWarningsDeathTest, NoFreeNameEndsTheProgram) {
  // The block runs in a child process, since UpdateGrade ends the program here. It fills the 99
  // candidates, DUPONT00 to DUPONT98, so that no name is left. The Enter closes the box that comes
  // before the exit.
  EXPECT_EXIT(
      {
        GradedSession run("shot nonames\nkey Enter\n");
        for (int k = 0; k < 99; ++k) run.folder.Write(ResultsFileCandidate("DUPONT", k), "x");
        UpdateGrade(run.screen.ui, run.s, run.rules, false);
      },
      testing::ExitedWithCode(kDosFileExists),
      "DUPONT00.NOT .. .*DUPONT98.NOT: every results file name is taken");
}

TEST(ResultsWarningsDeathTest, AMissingAppreciationFileEndsWithItsDosError) {
  EXPECT_EXIT(
      {
        test::TempFolder empty("apr");
        test::Screen screen("");
        LoadAppreciations(screen.platform, empty.path());
      },
      testing::ExitedWithCode(kDosFileNotFound), "Planovia.APR: file not found");
  // The counterpart in the parent process: with the shipped folder the same call returns a filled
  // table instead of ending the program.
  test::Screen screen("");
  const AppreciationTable shipped = LoadAppreciations(screen.platform, ZR_DATA);
  EXPECT_FALSE(shipped.text[80].empty());
}

// Draws the box directly, because a snapshot taken in the child process of the death test cannot
// be read here. The name has eight letters and the file names keep the first six, DUPONT, followed
// by two digits.
TEST(ResultsWarnings, NoFreeNameBox) {
  BoxScreen screen("shot nonames\nkey Enter\n");
  const MessageLines lines = NoResultsNameLines("DUPONTEL");
  EXPECT_EQ(Utf8(lines[1]), "Les fiches de résultats DUPONT00.NOT à DUPONT98.NOT");
  MessageBox(screen.ui, 320, 240, Cp("Fiche de résultats"), 4, lines, MessageAlign::Centred);
  EXPECT_EQ(BandColour(screen.backend.Snapshot("nonames"), lines), 4);
}

}  // namespace
}  // namespace zr
