// The results file byte for byte, its strict reader, and the exclusive choice of its name, also
// by several processes at once.
#include "scoring/results_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring_fixture.h"

namespace zr {
namespace {

// A session of 2026-01-05 (a Monday) started at 9:05:07, read at 10:17:30, at rigour 5.
SessionRecord Fixed() {
  // Most values differ from their neighbours, so that two columns exchanged in the line would
  // show. The tests below change single fields of this record.
  SessionRecord r;
  r.year = 2026, r.month = 1, r.day = 5, r.weekday = 1;
  r.startHour = 9, r.startMinute = 5, r.startSecond = 7;
  r.lastHour = 10, r.lastMinute = 17, r.lastSecond = 30;
  r.workedHours = 1, r.workedMinutes = 2, r.workedSeconds = 3;
  r.allowedHours = 0, r.allowedMinutes = 20;
  r.rigour = 5, r.seriesCode = 'M', r.startLevel = 2, r.arrivalLevel = 3, r.maxLevel = 4;
  r.firstTrySuccesses = 6, r.failures = 2, r.secondTrySuccesses = 2, r.note = 14;
  r.pupilName = "DUPONT";
  r.appreciation = Cp("Très bien : continuez.");
  return r;
}

TEST(ResultsFile, LineByteForByte) {
  const std::string expected =
      "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14 DUPONT|Tr\x8a"
      "s bien : continuez.\r\n";
  EXPECT_EQ(FormatResultsLine(Fixed()), expected);
  SessionRecord midnight = Fixed();
  midnight.lastHour = 24;  // past midnight: the hour is written increased
  // The series is written as its character code: a blank gives 32 where 'M' gives 77. Negative
  // numbers keep their sign, and an empty appreciation still leaves the bar after the name.
  midnight.seriesCode = ' ';
  midnight.allowedHours = -1;
  midnight.note = -3;
  midnight.appreciation.clear();
  EXPECT_EQ(FormatResultsLine(midnight),
            "2026 1 5 1 9 5 7 24 17 30 1 2 3 -1 20 5 32 2 3 4 6 2 2 -3 DUPONT|\r\n");
}

// The limit covers name, bar and appreciation together: 20 + 1 leaves 56 of the 60 letters. The
// name is kept whole and the cut falls on the end of the appreciation.
TEST(ResultsFile, TextIsCutAtSeventySevenCharacters) {
  SessionRecord r = Fixed();
  r.pupilName = std::string(20, 'N');
  r.appreciation = std::string(60, 'a');
  const std::string line = FormatResultsLine(r);
  // The note 14 is the last number, so the text starts three characters after the place where "14
  // " is found.
  const std::string text = line.substr(line.find("14 ") + 3);
  EXPECT_EQ(text, std::string(20, 'N') + "|" + std::string(56, 'a') + "\r\n");
  const std::optional<SessionRecord> back = ParseResultsLine(line);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->appreciation, std::string(56, 'a'));
}

TEST(ResultsFile, WrittenThenReadGivesEveryField) {
  test::TempFolder folder("notes");
  SessionRecord r = Fixed();
  r.lastHour = 25;
  r.allowedHours = -2;
  // -128 is the lowest value of a signed 8-bit note, and 65535 below the highest of a 16-bit year;
  // both must survive the round trip.
  r.note = -128;
  r.year = 65535;
  ASSERT_EQ(WriteResultsFile(folder.path(), "DUPONT00.NOT", r), kDosOk);
  // Asked for in small letters, the file written in capitals is still found.
  const ResultsRead read = ReadResultsFile(folder.path(), "dupont00.not");
  ASSERT_EQ(read.error, kDosOk);
  // Comparing the two formatted lines covers every number of the file in one check.
  EXPECT_EQ(FormatResultsLine(read.record), FormatResultsLine(r));
  EXPECT_EQ(read.record.pupilName, "DUPONT");
  EXPECT_EQ(read.record.appreciation, r.appreciation);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"DUPONT00.NOT"}) << "no temporary left";
}

// A line is taken whole or not at all. The numeric limits are tested one step outside: 65536 for
// 16 bits, 128 for a signed 8-bit note, and "A|" with 76 letters for 78 characters of text where
// 77 are allowed.
TEST(ResultsFile, MalformedFilesAreErrorsNotPartialValues) {
  const std::string good = FormatResultsLine(Fixed());
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"23 numbers", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 DUPONT|x\r\n"},
      {"a letter in a number", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2x 14 A|x\r\n"},
      {"a plus sign", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 +2 14 A|x\r\n"},
      {"a month beyond 16 bits",
       "2026 65536 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14 A|x"},
      {"a negative counter", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 -6 2 2 14 A|x\r\n"},
      {"a note beyond 8 bits", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 128 A|x\r\n"},
      {"no text field", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14"},
      {"no bar in the text", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14 DUPONT\r\n"},
      {"a text too long", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14 A|" +
                              std::string(76, 'x') + "\r\n"},
      {"a control character", "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14 A|\tx\r\n"},
      {"a second line", good + good},
      {"cut in the middle", good.substr(0, 30)},
  };
  // The row with month 65536 has no line end, which is accepted by itself as shown below, so the
  // number alone makes it fail.
  for (const Case& c : cases) EXPECT_FALSE(ParseResultsLine(c.bytes)) << c.what;
  // What a reader accepts besides the exact form: LF or no line end, several blanks.
  EXPECT_TRUE(ParseResultsLine(good.substr(0, good.size() - 2)));
  EXPECT_TRUE(ParseResultsLine(good.substr(0, good.size() - 2) + "\n"));
  EXPECT_TRUE(ParseResultsLine("2026  1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14 A|x"));

  test::TempFolder folder("notes");
  folder.Write("BAD00.NOT", good.substr(0, 40));
  // Through the file functions a malformed line gives an invalid data error and a missing file
  // another one, so a caller can tell damage from absence.
  const ResultsRead bad = ReadResultsFile(folder.path(), "BAD00.NOT");
  EXPECT_EQ(bad.error, kDosInvalidData);
  EXPECT_EQ(FormatResultsLine(bad.record), FormatResultsLine(SessionRecord{}))
      << "a malformed file gives a cleared record";
  EXPECT_EQ(ReadResultsFile(folder.path(), "NONE00.NOT").error, kDosFileNotFound);
}

TEST(ResultsFile, ATextInUtf8IsReadInCodePage850AndWrittenSo) {
  const std::string numbers = "2026 1 5 1 9 5 7 10 17 30 1 2 3 0 20 5 77 2 3 4 6 2 2 14 ";
  // É, ç and è in UTF-8: 77 characters in 80 bytes, and the limit counts characters.
  const std::string utf8 =
      "\xC3\x89LODIE|Fran\xC3\xA7"
      "ais : tr\xC3\xA8"
      "s bien" +
      std::string(50, '.');
  // The text is converted before it is measured: 6 letters, the bar, 20 characters and 50 dots
  // make exactly 77. Counting bytes would reject this line.
  const std::optional<SessionRecord> r = ParseResultsLine(numbers + utf8 + "\r\n");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->pupilName, "\x90LODIE");
  EXPECT_EQ(r->appreciation,
            "Fran\x87"
            "ais : tr\x8A"
            "s bien" +
                std::string(50, '.'));
  // Written again, each accented letter takes one byte of code page 850. The literals are split
  // after "\x87" because the "a" that follows would otherwise be read as a further hexadecimal
  // digit.
  EXPECT_EQ(FormatResultsLine(*r), numbers +
                                       "\x90LODIE|Fran\x87"
                                       "ais : tr\x8A"
                                       "s bien" +
                                       std::string(50, '.') + "\r\n");
  // Not UTF-8 (a lone \xC3 after a code page 850 É): every byte as it stands.
  const std::optional<SessionRecord> cp = ParseResultsLine(numbers + "\x90L\xC3|\x82t\x82\r\n");
  ASSERT_TRUE(cp);
  EXPECT_EQ(cp->pupilName, "\x90L\xC3");
  EXPECT_EQ(cp->appreciation, "\x82t\x82");
}

// At most six characters of the name and two digits fit the eight of a DOS file name. Shorter
// names are not padded and small letters stay. Dots and slashes each become an underscore, so
// "../X" gives "___X".
TEST(ResultsFileName, Candidates) {
  EXPECT_EQ(ResultsFileCandidate("AB", 0), "AB00.NOT");
  EXPECT_EQ(ResultsFileCandidate("ABCDEFGH", 7), "ABCDEF07.NOT");
  EXPECT_EQ(ResultsFileCandidate("essai", 42), "essai42.NOT");
  EXPECT_EQ(ResultsFileCandidate("../X", 1), "___X01.NOT") << "no path out of the folder";
  EXPECT_EQ(ResultsFileCandidate("A/B\\C", 98), "A_B_C98.NOT");
}

TEST(ResultsFileName, SuccessiveSessionsGetSuccessiveNumbers) {
  test::TempFolder folder("names");
  // The call creates the file with its contents as well as choosing the name, which is why the
  // next call finds 00 taken and moves on to 01.
  EXPECT_EQ(MakeResultsFileName(folder.path(), "AB", "one\r\n").name, "AB00.NOT");
  EXPECT_EQ(MakeResultsFileName(folder.path(), "AB", "two\r\n").name, "AB01.NOT");
  EXPECT_EQ(MakeResultsFileName(folder.path(), "ABCDEFGH", "three\r\n").name, "ABCDEF00.NOT");
  EXPECT_EQ(MakeResultsFileName(folder.path(), "ABCDEFXY", "four\r\n").name, "ABCDEF01.NOT")
      << "names of the same six letters share one sequence";
  EXPECT_EQ(folder.Read("AB00.NOT"), "one\r\n") << "earlier files are never overwritten";
  EXPECT_EQ(folder.Read("AB01.NOT"), "two\r\n");
  EXPECT_EQ(folder.Read("ABCDEF01.NOT"), "four\r\n");
}

TEST(ResultsFileName, TakenNamesAreSkippedWhateverTheirState) {
  test::TempFolder folder("names");
  // The names are compared without regard to case, so this file takes number 00 although a
  // case-sensitive file system would allow AB00.NOT beside it.
  folder.Write("ab00.not", "other case");
  folder.Write("AB01.NOT", "unreadable");
  // A file without any permission, like the directory after it, still occupies its name: a number
  // is free only if no entry has it.
  chmod((folder.dir() / "AB01.NOT").c_str(), 0);
  std::filesystem::create_directory(folder.dir() / "AB02.NOT");
  const ResultsFileClaim claim = MakeResultsFileName(folder.path(), "AB", "mine\r\n");
  EXPECT_EQ(claim.error, kDosOk);
  EXPECT_EQ(claim.name, "AB03.NOT");
  EXPECT_EQ(folder.Read("ab00.not"), "other case");
}

TEST(ResultsFileName, AllNumbersTaken) {
  test::TempFolder folder("names");
  for (int k = 0; k < 99; ++k) folder.Write(ResultsFileCandidate("ZZ", k), "x");
  // 00..98 are tried: a free 99 does not help.
  std::filesystem::remove(folder.dir() / "ZZ99.NOT");
  const ResultsFileClaim claim = MakeResultsFileName(folder.path(), "ZZ", "mine\r\n");
  EXPECT_EQ(claim.error, kDosFileExists);
  EXPECT_EQ(claim.name, "");
  EXPECT_FALSE(std::filesystem::exists(folder.dir() / "ZZ99.NOT"));
  // Freeing 98, the last number tried, is enough for the next call to succeed; the numbers need
  // not grow without gaps.
  std::filesystem::remove(folder.dir() / "ZZ98.NOT");
  EXPECT_EQ(MakeResultsFileName(folder.path(), "ZZ", "mine\r\n").name, "ZZ98.NOT");
}

TEST(ResultsFileName, AFolderThatCannotBeWrittenIsAnError) {
  // A missing folder has its own error, different from the one for numbers used up.
  EXPECT_EQ(MakeResultsFileName("/nonexistent-zr-folder", "AB", "x").error, kDosPathNotFound);
}

TEST(ResultsFileName, ProcessesCreatingAtOnceGetDistinctFiles) {
  test::TempFolder folder("race");
  constexpr int kProcesses = 8;
  constexpr int kEach = 6;
  // The pipe serves as a starting gate: the children block in read, and nothing is ever written to
  // it.
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // A read reports the end only when every copy of the write end is closed, so each child must
      // close the one it inherited or all would wait for ever.
      close(go[1]);
      char c;
      // Every child starts when the pipe is closed, so they race for the same names.
      if (read(go[0], &c, 1) < 0) _exit(3);
      for (int i = 0; i < kEach; ++i) {
        const std::string mine = "process " + std::to_string(p) + " file " + std::to_string(i);
        const ResultsFileClaim claim = MakeResultsFileName(folder.path(), "RACE", mine);
        // The exit code tells the parent what went wrong: 1 for no name, 2 for contents that are
        // not this child's own, 3 for a failed read of the pipe.
        if (claim.error != kDosOk) _exit(1);
        if (ReadFileBytes(folder.path(), claim.name).contents != mine) _exit(2);
      }
      // _exit ends the child without running destructors. Returning normally would run that of
      // TempFolder and delete the folder the other processes still use.
      _exit(0);
    }
    children.push_back(pid);
  }
  close(go[0]);
  // This closes the parent's write end and so releases the children.
  close(go[1]);
  // All children must have ended before the folder is listed, otherwise files could still be
  // appearing.
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  const std::vector<std::string> names = folder.Names();
  // 8 processes with 6 files each make 48, well below the 99 numbers available.
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kProcesses * kEach)) << "no temporary left";
  std::set<std::string> contents;
  for (const std::string& name : names) contents.insert(folder.Read(name));
  // A set drops duplicates, so an overwritten or shared file would make it smaller than the list
  // of names.
  EXPECT_EQ(contents.size(), names.size()) << "every file holds its own writer's record";
  EXPECT_EQ(names.front(), "RACE00.NOT");
  // The names are sorted, so 48 entries from 00 to 47 also mean that no number was skipped.
  EXPECT_EQ(names.back(), "RACE47.NOT");
}

}  // namespace
}  // namespace zr
