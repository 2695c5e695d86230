// Reading rules of the decoy file.
#include "exercise/decoy_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../platform/bounded_run.h"
#include "test_support.h"

namespace zr {
namespace {

using test::DecoyFixtures;
using test::ExerciseFixtures;
using test::FileText;

// Words are numbered from 1, so the first value is the kind. Words left out keep the value of a
// fresh record. A list may hold at most the eleven words of a record.
DecoyRecord Record(std::initializer_list<int> words) {
  DecoyRecord r;
  int n = 1;
  for (int w : words) r.word(n++) = static_cast<int16_t>(w);
  return r;
}

TEST(LoadDecoyTable, ReadsRecordsOfElevenFieldsAndZeroesTheRest) {
  DecoyTable table;
  table.record(200).kind() = 252;  // stale contents must go
  ASSERT_TRUE(LoadDecoyTable(ExerciseFixtures() / "planovia.usi", table).ok());
  EXPECT_EQ(table.record(1), Record({250, -6, -15, -6, 15, 0, 0, -15, 1, 4, 3}));
  EXPECT_EQ(table.record(4), Record({248, 0, 0, 4, 0, 0, 0, 0, 2, 5, 103}));
  EXPECT_EQ(table.record(15), Record({252, -8, 5, 8, 5, 0, -8, 0, 6, 30, 1}));
  // Record 200, made stale above, lies in this range, so the loop also proves that the load
  // cleared it.
  for (int i = 16; i <= kDecoyRecords; ++i) ASSERT_EQ(table.record(i), DecoyRecord{}) << i;
}

TEST(LoadDecoyTable, BlanksLettersAndLineEndsInsideFieldsAreSkipped) {
  DecoyTable table;
  DecoyFileExtent extent = ParseDecoyTable(FileText(DecoyFixtures() / "DBLANKS.USI"), table);
  // "0 2 5 2" is 252, "-0 1 2" is -12, "+ 0 1 2" then "x" skipped is 12, "-01" CR LF "2" is -12,
  // "0 0 0 7" is 7; "1.25" is made of accepted characters but is no integer: 0.
  EXPECT_EQ(table.record(1), Record({252, -12, 12, 12, -12, 0, 0, -12, 12, 7, 20}));
  EXPECT_EQ(table.record(2), Record({248, 0, 0, 5, 0, 0, 0, 0, 8, 4, 1}));
  // Two records of eleven fields. Whatever is skipped between or after them must not count as a
  // field.
  EXPECT_EQ(extent.fieldCount, 22);
  EXPECT_FALSE(extent.endedInField);
}

// A field is four accepted characters, and blanks do not count towards the four: 0, 0, 1, 2 give
// 12, then +, 0, 0, 1 give 1 and -, 0, 0, 1 give -1.
TEST(LoadDecoyTable, DigitsSeparatedByBlanksFormOneField) {
  DecoyTable table;
  ParseDecoyTable("0 0 1 2 +0 0 1 -0 0 1", table);
  EXPECT_EQ(table.record(1).word(1), 12);
  EXPECT_EQ(table.record(1).word(2), 1);
  EXPECT_EQ(table.record(1).word(3), -1);
}

TEST(LoadDecoyTable, FileEndingInsideAFieldDropsThatRecord) {
  DecoyTable table;
  DecoyFileExtent extent = ParseDecoyTable(FileText(DecoyFixtures() / "DCUT.USI"), table);
  EXPECT_TRUE(extent.endedInField);
  // The five whole fields stay in the count although their record is thrown away, so fieldCount
  // alone does not tell how many records were kept.
  EXPECT_EQ(extent.fieldCount, 27);  // two records and five fields of the third
  EXPECT_EQ(table.record(1), Record({250, -6, -15, -6, 15, 0, 0, -15, 1, 4, 3}));
  EXPECT_EQ(table.record(2), Record({250, 6, -15, 6, 15, 0, 0, -15, 1, 4, 3}));
  EXPECT_EQ(table.record(3), DecoyRecord{});
}

// Here the text stops after a complete field, and the closing CR LF does not begin a new one. The
// short record is therefore kept, with its nine unread fields 0.
TEST(LoadDecoyTable, FileEndingBetweenFieldsKeepsTheFieldsRead) {
  DecoyTable table;
  DecoyFileExtent extent = ParseDecoyTable("abc 0252+001\r\n", table);
  EXPECT_FALSE(extent.endedInField);
  EXPECT_EQ(table.record(1), Record({252, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LoadDecoyTable, AtMost255Records) {
  std::string text;
  for (int i = 1; i <= 300; ++i) {
    // Each line is eleven fields of four characters, 44 in all, plus CR LF and the closing zero
    // byte: 47 bytes fit. The format %+04d counts the sign in its width, so 7 becomes +007 and 255
    // becomes +255.
    char record[64];
    std::snprintf(record, sizeof record, "0252%+04d+000+010+000+000+000+000%+04d+001+001\r\n",
                  i % 1000, i % 1000);
    text += record;
  }
  DecoyTable table;
  DecoyFileExtent extent = ParseDecoyTable(text, table);
  EXPECT_TRUE(extent.overflowed);
  // Counting stops with the last stored record, at 2805 fields, although the text holds 3300.
  EXPECT_EQ(extent.fieldCount, 255 * 11);
  EXPECT_EQ(table.record(255), Record({252, 255, 0, 10, 0, 0, 0, 0, 255, 1, 1}));
}

TEST(LoadDecoyTable, MissingFileGivesTheDosErrorAndAnEmptyTable) {
  DecoyTable table;
  table.record(1).kind() = 252;
  // DOS error 2 is "file not found". A failed load must still clear what the table held before.
  EXPECT_EQ(LoadDecoyTable(DecoyFixtures() / "absent.usi", table).dosError, 2);
  EXPECT_EQ(table, DecoyTable{});
}

// A FIFO or a link to /dev/zero named planovia.usi is refused at once, not waited on or read for
// ever.
TEST(LoadDecoyTable, SpecialFilesAreRefusedWithoutBlocking) {
  namespace fs = std::filesystem;
  // The process id keeps test runs side by side out of each other's folder; the removal below
  // clears what an earlier run with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("zr-decoy-special-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "fifo");
  fs::create_directories(dir / "zero");
  // Nobody opens the FIFO for writing, so a plain blocking open for reading would wait without
  // end.
  ASSERT_EQ(mkfifo((dir / "fifo" / "planovia.usi").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "zero" / "planovia.usi");
  for (const char* sub : {"fifo", "zero"}) {
    // The time limit turns a hanging load into a failed comparison instead of a hanging test run.
    // The lambda's DOS error comes back as the status, and 5 is "access denied".
    const int status = test::RunBounded(
        [&] {
          DecoyTable table;
          return LoadDecoyTable(dir / sub / "planovia.usi", table).dosError;
        },
        2.0);
    EXPECT_EQ(status, 5) << sub << " (-1: it blocked)";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zr
