// The grade as a table of sessions, the allowed time, the rigour table and the appreciations.
#include "scoring/grade.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring_fixture.h"

namespace zr {
namespace {

// The shown flag is dropped, as these tests need just the coefficients. Use it with 1 to 9: for
// other values ApplyRigour sets no coefficient and the defaults come back.
RigourCoefficients Rigour(uint8_t rigour) {
  RigourCoefficients c;
  bool shown = true;
  ApplyRigour(rigour, c, shown);
  return c;
}

// The three counters are narrowed to 8 bits, so a count above 255 would wrap. Minutes are stored
// as given, without carrying 60 into the hours.
SessionRecord Counters(int first, int second, int failed, int hours, int minutes, int seconds = 0) {
  SessionRecord r;
  r.firstTrySuccesses = static_cast<uint8_t>(first);
  r.secondTrySuccesses = static_cast<uint8_t>(second);
  r.failures = static_cast<uint8_t>(failed);
  r.workedHours = static_cast<uint16_t>(hours);
  r.workedMinutes = static_cast<uint16_t>(minutes);
  r.workedSeconds = static_cast<uint16_t>(seconds);
  return r;
}

// The expected notes follow 10 + 10 * s / (n * t). s adds the points of successes and takes off
// failures, second tries and penalties; n is the number of exercises; t is worked time over
// allowed time, at most 2. In the first case s = 6 + 2 * 0.5 - 2 - 0.5 = 4.5 and t = 25 / 20 =
// 1.25, giving 13.6 and so 14. With n = 0 the note is 10, and results below 0 become 0.
TEST(Grade, TableOfSessions) {
  struct Case {
    const char* what;
    uint8_t rigour;
    SessionRecord record;
    int penalties;
    int note;
  };
  const Case cases[] = {
      {"the worked example: t 1.25, s 4.5, 13.6", 5, Counters(6, 2, 2, 0, 25), 1, 14},
      {"no exercise", 5, Counters(0, 0, 0, 0, 0), 0, 10},
      {"no exercise after a long while", 5, Counters(0, 0, 0, 1, 30), 0, 10},
      {"ten first tries within time", 5, Counters(10, 0, 0, 0, 20), 0, 20},
      {"ten first tries, just over time", 5, Counters(10, 0, 0, 0, 21), 0, 20},
      {"ten first tries twice too slow", 5, Counters(10, 0, 0, 0, 40), 0, 15},
      {"far too slow: t stays at 2", 5, Counters(10, 0, 0, 3, 0), 0, 15},
      {"hours count as 60 minutes", 5, Counters(10, 0, 0, 1, 0), 0, 15},
      {"seconds are ignored", 5, Counters(10, 0, 0, 0, 20, 59), 0, 20},
      {"only failures at rigour 9, t 1", 9, Counters(0, 0, 10, 0, 10), 0, 0},
      {"only failures at rigour 9, t 2", 9, Counters(0, 0, 10, 0, 20), 0, 0},
      {"failures and penalties far below 0", 8, Counters(2, 0, 10, 0, 12), 6, 0},
      {"halves round away from zero: 17.5", 5, Counters(2, 2, 0, 0, 8), 0, 18},
      {"a second try costs its deduction", 7, Counters(0, 10, 0, 0, 15), 0, 10},
      {"rigour 1 is lenient: 0.1 per second try", 1, Counters(0, 10, 0, 0, 50), 0, 19},
      {"a perspective penalty costs the deduction", 5, Counters(10, 0, 0, 0, 20), 2, 19},
  };
  for (const Case& c : cases)
    EXPECT_EQ(int{ComputeNote(c.record, c.penalties, Rigour(c.rigour))}, c.note) << c.what;
}

// With a coefficient of 0 the allowance would be 0 and t a division by zero. Counted as 1, ten
// exercises get 10 minutes: 15 minutes worked give t = 1.5 and 10 + 10 / 1.5 = 16.67, rounded to
// 17.
TEST(Grade, MinutesPerExerciseZeroCountsAsOne) {
  const RigourCoefficients c{1, 1, 0.5, 0};
  EXPECT_EQ(int{ComputeNote(Counters(10, 0, 0, 0, 10), 0, c)}, 20);
  EXPECT_EQ(int{ComputeNote(Counters(10, 0, 0, 0, 15), 0, c)}, 17) << "t = 1.5";
}

// The allowance is exercises times minutes per exercise, rounded to whole minutes and then split
// into hours and minutes. An exact 60, as from 30 exercises at 2 minutes, becomes 1 hour and 0
// minutes.
TEST(Grade, AllowedTime) {
  struct Case {
    uint8_t rigour;
    int exercises;
    int hours, minutes;
  };
  const Case cases[] = {
      {7, 3, 0, 5},    // 4.5 rounds up
      {1, 45, 3, 45},  // 225 minutes
      {5, 0, 0, 0},   {5, 30, 1, 0}, {9, 59, 0, 59}, {2, 15, 1, 0},
  };
  for (const Case& c : cases) {
    const AllowedTime a = ComputeAllowedTime(c.exercises, Rigour(c.rigour));
    EXPECT_EQ(a.hours, c.hours) << int(c.rigour) << " / " << c.exercises;
    EXPECT_EQ(a.minutes, c.minutes) << int(c.rigour) << " / " << c.exercises;
  }
}

TEST(Grade, RigourTable) {
  // The row index is the rigour, and row 0 is filler that the loop skips. Columns are failure
  // penalty, success points, second try deduction and minutes per exercise.
  const double expected[10][4] = {
      {0, 0, 0, 0},   {0.5, 1, 0.1, 5}, {0.5, 1, 0.2, 4}, {1, 1, 0.5, 3}, {1, 1, 0.5, 2},
      {1, 1, 0.5, 2}, {1.5, 1, 0.5, 2}, {1.5, 1, 1, 1.5}, {2, 1, 1, 1.5}, {2, 1, 1.5, 1},
  };
  for (uint8_t rigour = 1; rigour <= 9; ++rigour) {
    RigourCoefficients c;
    bool shown = true;
    ApplyRigour(rigour, c, shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(c.failurePenalty, expected[rigour][0]) << int(rigour);
    EXPECT_EQ(c.successPoints, expected[rigour][1]) << int(rigour);
    // The comparison is exact, so 0.1 and 0.2 match only if the coefficient is held in double
    // precision.
    EXPECT_EQ(c.secondTryDeduction, expected[rigour][2]) << int(rigour);
    EXPECT_EQ(c.minutesPerExercise, expected[rigour][3]) << int(rigour);
  }
  // Rigour 0 hides the note and sets nothing; a rigour above 9 changes nothing at all.
  RigourCoefficients kept{7, 7, 7, 7};
  bool shown = true;
  ApplyRigour(0, kept, shown);
  EXPECT_FALSE(shown);
  EXPECT_EQ(kept.failurePenalty, 7);
  // Rigour 0 has just cleared the flag; it is raised again so that the next call can be seen to
  // leave it alone.
  shown = true;
  ApplyRigour(10, kept, shown);
  EXPECT_TRUE(shown);
  EXPECT_EQ(kept.minutesPerExercise, 7);
}

// Each text is its own index, so the sentence returned reveals which entry was chosen.
AppreciationTable NumberedTexts() {
  AppreciationTable t;
  for (int i = 0; i < kAppreciationCount; ++i)
    t.text[static_cast<std::size_t>(i)] = std::to_string(i);
  return t;
}

// The limit lies between 9 and 10 exercises, and the note plays no part below it, not even a 20.
TEST(Appreciation, FewExercisesGiveTheFixedSentence) {
  Random random(3);
  const std::string few = Cp("Moins de 10 exercices : La note n'est pas représentative.");
  EXPECT_EQ(ChooseAppreciation(NumberedTexts(), 0, 10, random), few);
  EXPECT_EQ(ChooseAppreciation(NumberedTexts(), 9, 20, random), few);
  EXPECT_NE(ChooseAppreciation(NumberedTexts(), 10, 20, random), few);
}

// A note picks among the texts at note, note + 20, note + 40 and note + 60. Note 0 has one text
// only: 0 + 20 would already be an entry of note 20.
TEST(Appreciation, VariantsOfTheNote) {
  const AppreciationTable texts = NumberedTexts();
  Random random(11);
  std::set<std::string> seen20, seen7, seen0;
  // With 200 draws, missing one of four variants is very unlikely, and the fixed seed makes each
  // run the same.
  for (int i = 0; i < 200; ++i) {
    seen20.insert(ChooseAppreciation(texts, 10, 20, random));
    seen7.insert(ChooseAppreciation(texts, 12, 7, random));
    seen0.insert(ChooseAppreciation(texts, 40, 0, random));
  }
  EXPECT_EQ(seen20, (std::set<std::string>{"20", "40", "60", "80"}));
  EXPECT_EQ(seen7, (std::set<std::string>{"7", "27", "47", "67"}));
  EXPECT_EQ(seen0, (std::set<std::string>{"0"}));
}

// The first three characters of a line are dropped, then up to 60 are kept. Both line endings are
// accepted, and neither may stay in the text.
TEST(Appreciation, FileLinesKeepSixtyCharactersAfterTheNumber) {
  std::string bytes = "00 zero\r\n01 one\n";
  bytes += "02 " + std::string(60, 'x') + "TOO LONG\r\n";
  bytes += "03\r\n";  // shorter than its prefix
  const AppreciationTable t = ParseAppreciations(bytes);
  EXPECT_EQ(t.text[0], "zero");
  EXPECT_EQ(t.text[1], "one");
  EXPECT_EQ(t.text[2], std::string(60, 'x'));
  EXPECT_EQ(t.text[3], "");
  EXPECT_EQ(t.text[4], "") << "missing lines are empty";
  EXPECT_EQ(t.text[80], "");
  std::string many;
  // The prefix holds no number, so a text's place can come only from the position of its line.
  for (int i = 0; i < 90; ++i) many += "xx " + std::to_string(i) + "\r\n";
  const AppreciationTable full = ParseAppreciations(many);
  EXPECT_EQ(full.text[80], "80") << "line 81 is the last text; the rest is ignored";
}

TEST(Appreciation, ShippedFileAndMissingFile) {
  const AppreciationsRead shipped = ReadAppreciations(ZR_DATA);
  // Stop here on a read error, since the checks below would then judge a table that was never
  // filled.
  ASSERT_EQ(shipped.error, 0);
  for (const std::string& text : shipped.table.text) {
    EXPECT_FALSE(text.empty());
    EXPECT_LE(text.size(), 60u);
    EXPECT_EQ(text.find('\r'), std::string::npos);
  }
  test::TempFolder folder("apr");
  // The folder is still empty, so the read must report the DOS error before the file is written.
  EXPECT_EQ(ReadAppreciations(folder.path()).error, kDosFileNotFound);
  folder.Write("PLANOVIA.apr", "00 found whatever the case\r\n");
  const AppreciationsRead read = ReadAppreciations(folder.path());
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(read.table.text[0], "found whatever the case");
}

}  // namespace
}  // namespace zr
