// The grade update on a real folder: the file created before the first exercise, rewritten after
// each, frozen at levels 6 and 7, read back at the end; failures that never mix values.
#include "scoring/grade_update.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring/grade.h"
#include "scoring/level_progression.h"
#include "scoring/results_file.h"
#include "scoring/worked_time.h"
#include "scoring_fixture.h"

namespace zr {
namespace {

// A session of DUPONT at rigour 5 in a temporary folder, started at 9:00 on 2026-01-05.
struct Session {
  // The rules are filled before any update can use them: ApplyRigour writes the coefficients for
  // this rigour, then the record, the clock and the levels are started in that order. No results
  // file exists yet; the first Update creates it.
  explicit Session(int level, uint8_t rigour = 5) : folder("grade") {
    rules.rigour = rigour;
    bool shown = true;
    ApplyRigour(rigour, rules.coefficients, shown);
    // Each text carries its own index, so a test can tell from the string which entry was picked:
    // "texte 20" is entry 20.
    for (int i = 0; i < kAppreciationCount; ++i)
      texts.text[static_cast<std::size_t>(i)] = "texte " + std::to_string(i);
    // The rules keep a pointer into this same Session, so they must not outlive it. TempFolder
    // cannot be copied, which also keeps a Session from being copied with a pointer to the old
    // table.
    rules.texts = &texts;
    StartRecord(s, "DUPONT", 'M', rigour, folder.path());
    StartSessionClock(s, {2026, 1, 5, 1}, {9, 0, 0});
    StartLevels(s, level);
  }
  GradeUpdateOutcome Update(int minute, bool end = false) {
    // Minutes count from the 9:00 start and may pass 60: 75 gives 10:15:00.
    return UpdateGrade(s, rules, random, end, {9 + minute / 60, minute % 60, 0});
  }
  // Results of n exercises, then the update the check makes after each.
  void Exercises(const std::string& events, int minute) {
    // A character other than '1' or '2' counts as a failure; the tests write 'F'. All exercises of
    // one call share the same minute.
    for (char e : events) {
      ApplyExerciseResult(s,
                          e == '1'   ? ExerciseResult::ExactFirstTry
                          : e == '2' ? ExerciseResult::ExactSecondTry
                                     : ExerciseResult::FailedTwice,
                          false);
      // The result is applied first, so this update already sees the new level and counters. The
      // freeze tests depend on that order.
      Update(minute);
    }
  }
  // Needs an earlier Update, which sets the file name. A read error is reported with EXPECT
  // because ASSERT cannot be used in a function that returns a value.
  SessionRecord OnDisk() const {
    const ResultsRead read = ReadResultsFile(folder.path(), s.file.name);
    EXPECT_EQ(read.error, 0);
    return read.record;
  }

  test::TempFolder folder;
  ScoringState s;
  GradeRules rules;
  AppreciationTable texts;
  Random random{5};
};

TEST(GradeUpdate, TheFirstUpdateCreatesTheFileBeforeAnyExercise) {
  Session run(2);
  const GradeUpdateOutcome out = run.Update(0);
  EXPECT_TRUE(out.wrote);
  EXPECT_TRUE(out.created);
  EXPECT_EQ(run.s.file.name, "DUPONT00.NOT");
  // After the date come the start and last times, the worked and allowed times, rigour 5, 77 for
  // 'M', the three levels, three zero counters and the starting note 10. Under ten exercises the
  // text is this fixed sentence, stored in code page 850.
  EXPECT_EQ(run.folder.Read("DUPONT00.NOT"),
            "2026 1 5 1 9 0 0 9 0 0 0 0 0 0 0 5 77 2 2 2 0 0 0 10 DUPONT|" +
                std::string(Cp("Moins de 10 exercices : La note n'est pas représentative.")) +
                "\r\n");
  // The next update rewrites the same file; a second session gets the next name.
  run.Exercises("1", 3);
  EXPECT_EQ(run.OnDisk().firstTrySuccesses, 1);
  EXPECT_EQ(run.OnDisk().workedMinutes, 3);
  Session other(1);
  // Both sessions have the same folder path, since it is built from the tag, the process and the
  // test name. Building the second one emptied it, so the name has to be occupied again, and the
  // first session's file can no longer be read here.
  other.folder.Write("DUPONT00.NOT", "taken");
  other.Update(0);
  EXPECT_EQ(other.s.file.name, "DUPONT01.NOT");
}

// Two first-try successes raise the level, so ten of them lead from 1 to 6. The update after the
// tenth still writes, which is why the file holds all ten.
TEST(GradeUpdate, TenExercisesGiveTheNoteAndAnAppreciationOfIt) {
  Session run(1);
  run.Update(0);
  run.Exercises("1111111111", 20);
  const SessionRecord r = run.OnDisk();
  EXPECT_EQ(r.note, 20);
  // The four accepted entries are 20 + 20k for k from 0 to 3, so the test does not depend on which
  // one the random choice takes.
  EXPECT_TRUE(r.appreciation == "texte 20" || r.appreciation == "texte 40" ||
              r.appreciation == "texte 60" || r.appreciation == "texte 80")
      << r.appreciation;
  EXPECT_EQ(r.allowedMinutes, 20);
  EXPECT_EQ(r.arrivalLevel, 6) << "the tenth exercise passed level 5";
  EXPECT_EQ(r.maxLevel, 6);
}

// Ten faultless exercises leave the note at 0, whereas a session at rigour 5 starts from 10. The
// text is still chosen from the table, as ten exercises were done.
TEST(GradeUpdate, RigourZeroWritesTheStartingNote) {
  Session run(1, 0);
  run.Update(0);
  run.Exercises("1111111111", 20);
  const SessionRecord r = run.OnDisk();
  EXPECT_EQ(r.note, 0);
  EXPECT_EQ(r.rigour, 0);
  EXPECT_EQ(r.appreciation, "texte 0") << "the note 0 takes text 0";
  EXPECT_EQ(r.allowedMinutes, 0) << "no coefficients, no allowed time";
}

TEST(GradeUpdate, LevelsSixAndSevenFreezeTheFileThenOnlyTheLevelsChange) {
  Session run(5);
  run.Update(0);
  run.Exercises("11", 4);  // to level 6: this update is the last one of the scored part
  ASSERT_EQ(run.s.currentLevel, 6);
  const std::string frozen = run.folder.Read(run.s.file.name);
  SessionRecord atSix = run.OnDisk();
  EXPECT_EQ(atSix.firstTrySuccesses, 2);
  EXPECT_EQ(atSix.workedMinutes, 4);
  EXPECT_EQ(atSix.arrivalLevel, 6);
  // One minute later than the last write: a rewrite would change the last time and the worked
  // time, so equal bytes prove that nothing was written.
  run.Update(5);  // the session loop's update after that exercise
  EXPECT_EQ(run.folder.Read(run.s.file.name), frozen) << "frozen from the move to 6";
  // Two successes lead to level 7 and two more raise the maximum to 8, the mark of a mastered
  // level 7. None of the four updates touches the file.
  run.Exercises("1111", 30);  // level 7, then mastered
  EXPECT_EQ(run.s.record.maxLevel, 8);
  EXPECT_EQ(run.s.record.firstTrySuccesses, 6) << "the counters go on in memory";
  EXPECT_EQ(run.s.record.workedMinutes, 30);
  EXPECT_EQ(run.folder.Read(run.s.file.name), frozen);
  // The end of the session: the file's values, with the levels reached.
  const GradeUpdateOutcome out = run.Update(31, true);
  EXPECT_TRUE(out.wrote);
  SessionRecord end = run.OnDisk();
  EXPECT_EQ(end.maxLevel, 8);
  EXPECT_EQ(end.arrivalLevel, 8);
  // With the two levels put back, the whole line must equal the frozen one, including the last
  // time and the 4 worked minutes, although the session ended at minute 31.
  end.maxLevel = atSix.maxLevel;
  end.arrivalLevel = atSix.arrivalLevel;
  EXPECT_EQ(FormatResultsLine(end), frozen) << "nothing else changed";
  // The final update read the file back into the record, so the 6 successes counted in memory give
  // way to the 2 on disk.
  EXPECT_EQ(run.s.record.firstTrySuccesses, 2) << "the record holds the file's values again";
}

TEST(GradeUpdate, FallingBackFromSixFollowsTheSessionAgain) {
  Session run(5);
  run.Update(0);
  run.Exercises("11", 4);
  // The first failure leaves the level at 6 and the file frozen; the second leads down to 5 and
  // the file is written again. Both failures are in it, because the counters went on in memory.
  run.Exercises("FF", 9);
  ASSERT_EQ(run.s.currentLevel, 5);
  const SessionRecord r = run.OnDisk();
  EXPECT_EQ(r.failures, 2);
  EXPECT_EQ(r.arrivalLevel, 5);
  EXPECT_EQ(r.maxLevel, 6);
}

TEST(GradeUpdate, AReadBackThatFailsUsesTheLastRecordWritten) {
  Session run(5);
  run.Update(0);
  run.Exercises("11", 4);
  const SessionRecord atSix = run.OnDisk();
  run.Exercises("11", 20);                              // level 7, in memory only
  // Six numbers instead of 24, so the strict reader rejects the file and the final update has no
  // values to take from it.
  run.folder.Write(run.s.file.name, "2026 1 5 1 9 0");  // broken behind the program's back
  const GradeUpdateOutcome out = run.Update(21, true);
  EXPECT_EQ(out.readBackError, kDosInvalidData);
  // The flag records the failed read back even though the write that follows succeeds, as the next
  // read shows.
  EXPECT_TRUE(run.s.file.failed);
  const SessionRecord r = run.OnDisk();
  EXPECT_EQ(r.firstTrySuccesses, atSix.firstTrySuccesses) << "no value of memory mixed in";
  EXPECT_EQ(r.workedMinutes, atSix.workedMinutes);
  EXPECT_EQ(r.note, atSix.note);
  // The levels do come from memory, as in a normal end; the counters, time and note are those last
  // written at level 6.
  EXPECT_EQ(r.arrivalLevel, 7);
  EXPECT_EQ(r.maxLevel, 7);
}

TEST(GradeUpdate, AWriteThatFailsIsReportedAndTheSessionGoesOn) {
  Session run(1);
  run.Update(0);
  const std::string name = run.s.file.name;
  std::filesystem::remove(run.folder.dir() / name);
  std::filesystem::create_directory(run.folder.dir() / name);  // the name can no longer be a file
  // The update inside this call already fails, yet the result stays counted. The next update fails
  // in the same way and gives the outcome to look at.
  run.Exercises("1", 3);
  GradeUpdateOutcome out = run.Update(4);
  EXPECT_FALSE(out.wrote);
  EXPECT_NE(out.writeError, 0);
  EXPECT_TRUE(run.s.file.failed);
  EXPECT_EQ(run.s.file.lastError, out.writeError);
  EXPECT_EQ(run.s.record.firstTrySuccesses, 1);
  EXPECT_EQ(run.s.file.lastWritten.firstTrySuccesses, 0) << "the last record that reached it";
}

TEST(GradeUpdate, NoFreeNameIsToldApart) {
  Session run(1);
  // Occupies 00 to 98, all the numbers that are tried, so the first update finds no name and
  // leaves it empty.
  for (int k = 0; k < 99; ++k) run.folder.Write(ResultsFileCandidate("DUPONT", k), "x");
  const GradeUpdateOutcome out = run.Update(0);
  EXPECT_TRUE(out.noFreeName);
  EXPECT_EQ(out.writeError, kDosFileExists);
  EXPECT_EQ(run.s.file.name, "");
}

}  // namespace
}  // namespace zr
