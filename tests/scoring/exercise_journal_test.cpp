// The journal's lines as exercises begin and end, its file name, and its text.
#include "scoring/exercise_journal.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

TEST(ExerciseJournal, OneLinePerExerciseEndedInTheFixedFormat) {
  ExerciseJournal j;
  EXPECT_EQ(FormatJournal(j), "# journal 1\n");
  EXPECT_FALSE(EndJournalEntry(j, JournalVerdict::Left, false, 10)) << "nothing under way";
  BeginJournalEntry(j, "F03.PLV", 2, 3, 3, 100);
  EXPECT_TRUE(EndJournalEntry(j, VerdictOfAttempts(0), false, 184));
  EXPECT_FALSE(EndJournalEntry(j, JournalVerdict::Left, false, 200)) << "ended once only";
  // A name as the folder listing gave it, or with the viewer's folder: the file's own, upper case.
  BeginJournalEntry(j, "data/f11.plv", 0, 1, 3, 190);
  EXPECT_TRUE(EndJournalEntry(j, VerdictOfAttempts(2), true, 491));
  BeginJournalEntry(j, "M07.PLV", 23, 4, 7, 500);
  EndJournalEntry(j, VerdictOfAttempts(1), false, 530);
  // A clock set back during the exercise: no time rather than a negative one.
  BeginJournalEntry(j, "D20.PLV", 1, 2, 1, 600);
  EndJournalEntry(j, JournalVerdict::Left, false, 20);
  EXPECT_EQ(FormatJournal(j),
            "# journal 1\n"
            "F03.PLV;2;3;3;premier;84;0\n"
            "F11.PLV;0;1;3;echec;301;1\n"
            "M07.PLV;23;4;7;second;30;0\n"
            "D20.PLV;1;2;1;abandon;0;0\n");
}

TEST(ExerciseJournal, SitsBesideTheResultsFileUnderItsName) {
  EXPECT_EQ(JournalFileName("DUPONT00.NOT"), "DUPONT00.JRN");
  EXPECT_EQ(JournalFileName("A_B-C12.NOT"), "A_B-C12.JRN");
}

}  // namespace
}  // namespace zr
