// PLANOVIA.CFG read into the launch settings only when it is a line the dialog can write, written
// back atomically, and skipped when the launch says so.
#include "session/configuration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zr {
namespace {

namespace fs = std::filesystem;

// Checks how a ten-character settings line becomes session settings, how settings become such a
// line again, and how the line is kept in a file. The table tests call the parser and the
// formatter directly, and compare whole settings by formatting them, so that one string stands for
// all the fields it carries. The fixture gives each file test a folder of its own, in which the
// writer and the start-up reader are tried on real bytes.
struct ConfigurationCase {
  const char* line;
  // Column 0 holds the series and column 1 the rigour. "D918099NNO" then reads as 180 in columns 2
  // to 4, 99 in columns 5 and 6, and three switches.
  char series;
  int rigour, timeLimit, exerciseLimit;
  bool lines, tooltips, formNames;
};

TEST(Configuration, FieldsAreReadAtTheirPositions) {
  const ConfigurationCase cases[] = {
      {"M5 30 0OON", 'M', 5, 30, 0, true, true, false},
      {"D918099NNO", 'D', 9, 180, 99, false, false, true},
      {"F0  010NON", 'F', 0, 0, 10, false, true, false},
      {"F1 15 0OOO\r\n", 'F', 1, 15, 0, true, true, true},  // the line end is not read
  };
  for (const ConfigurationCase& c : cases) {
    SessionSettings s;
    // A refused line ends the test here, since the checks below would then compare mere defaults.
    ASSERT_TRUE(ApplyConfiguration(s, c.line)) << c.line;
    EXPECT_EQ(s.series, c.series) << c.line;
    EXPECT_EQ(s.rigour, c.rigour) << c.line;
    EXPECT_EQ(s.timeLimitMinutes, c.timeLimit) << c.line;
    EXPECT_EQ(s.exerciseLimit, c.exerciseLimit) << c.line;
    EXPECT_EQ(s.linesDefault, c.lines) << c.line;
    EXPECT_EQ(s.tooltipsOn, c.tooltips) << c.line;
    EXPECT_EQ(s.formNamesOn, c.formNames) << c.line;
  }
}

TEST(Configuration, ALineTheDialogCannotWriteChangesNothing) {
  // Limits are refused when they are padded with zeros ("015", "00") or stand one column off: "M5
  // 1 0OO" has the right length, but its time field is blank.
  const char* unreadable[] = {
      "",           "M5 30 0OO",                               // short
      "Fx 30 0OOO",                                            // rigour not a digit
      "X5 30 0OOO", " 5 30 0OOO", "f5 30 0OOO",                // series
      "M5 14 0OOO", "M5181 0OOO", "M5  5 0OOO", "M5 15 9OOO",  // limits out of range
      "M5015 0OOO", "M5 3000OOO", "M5 3x 0OOO", "M5   1 0OO",  // not written so
      "M5 30 0oON", "M5 30 0OOY", "M5 30 0O N",                // switches
  };
  for (const char* line : unreadable) {
    SessionSettings s;
    EXPECT_FALSE(ApplyConfiguration(s, line)) << '"' << line << '"';
    // Equal formatted lines show that no field was changed before the line was refused.
    EXPECT_EQ(FormatConfiguration(s), FormatConfiguration(SessionSettings{})) << line;
    EXPECT_EQ(s.series, ' ') << line;
  }
}

TEST(Configuration, EveryLineTheDialogWritesIsRead) {
  // The values sit at the edges: 0 for no limit, the smallest and largest accepted, and the step
  // from two digits to three, where the padding disappears.
  for (int minutes : {0, 15, 99, 100, 180})
    for (int exercises : {0, 10, 99}) {
      SessionSettings s;
      // The default series is a blank, which the parser refuses, so one must be set for the line
      // to be readable.
      s.series = 'D';
      s.rigour = 3;
      s.timeLimitMinutes = static_cast<uint8_t>(minutes);
      s.exerciseLimit = static_cast<uint8_t>(exercises);
      const std::string line = FormatConfiguration(s);
      SessionSettings back;
      ASSERT_TRUE(ApplyConfiguration(back, line)) << '"' << line << '"';
      EXPECT_EQ(back.timeLimitMinutes, minutes);
      EXPECT_EQ(back.exerciseLimit, exercises);
    }
}

TEST(Configuration, FormattedLineReadsBackTheSameSettings) {
  SessionSettings s;
  s.series = 'D';
  s.rigour = 7;
  s.timeLimitMinutes = 15;
  s.exerciseLimit = 99;
  s.linesDefault = false;
  s.tooltipsOn = true;
  s.formNamesOn = false;
  const std::string line = FormatConfiguration(s);
  // No separator stands between the limits: " 15" fills three columns and "99" the next two.
  EXPECT_EQ(line, "D7 1599NON");
  SessionSettings back;
  ASSERT_TRUE(ApplyConfiguration(back, line));
  EXPECT_EQ(FormatConfiguration(back), line);
  s.timeLimitMinutes = 0;
  s.exerciseLimit = 0;
  EXPECT_EQ(FormatConfiguration(s), "D7  0 0NON");
}

class ConfigurationFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs going on at the same time out of each other's
    // folder.
    folder_ = fs::temp_directory_path() /
              ("zr-config-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void Put(const std::string& contents) const {
    // Binary mode keeps "\r\n" as given, and the temporary stream closes the file at the end of
    // the statement, before anything reads it.
    std::ofstream(folder_ / "PLANOVIA.CFG", std::ios::binary) << contents;
  }
  std::string Contents() const {
    std::ifstream in(folder_ / "PLANOVIA.CFG", std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  fs::path folder_;
};

TEST_F(ConfigurationFolder, WrittenAsOneLineWithItsEndReplacingTheOld) {
  // The old contents are longer than the new line, so a writer that overwrote them in place would
  // leave a tail.
  Put("D918099NNO\r\nsomething else\r\n");
  ASSERT_EQ(WriteConfiguration(folder_.string(), "M5 30 0OON"), 0);
  EXPECT_EQ(Contents(), "M5 30 0OON\r\n");
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left";
}

TEST_F(ConfigurationFolder, AFailedWriteIsReportedAndLeavesNoFile) {
  const fs::path missing = folder_ / "absent";
  EXPECT_NE(WriteConfiguration(missing.string(), "M5 30 0OON"), 0);
  // The writer must not create the missing folder to make its write succeed.
  EXPECT_FALSE(fs::exists(missing));
}

TEST_F(ConfigurationFolder, StartUpReadsTheFileUnlessTheLaunchSaysOtherwise) {
  Put("M5 30 0OON\r\n");
  SessionSettings plain;
  ReadStartConfiguration(plain, folder_.string());
  EXPECT_EQ(plain.series, 'M');
  EXPECT_EQ(plain.timeLimitMinutes, 30);
  EXPECT_FALSE(plain.formNamesOn);

  SessionSettings forced;
  forced.launchOption = forced.series = 'F';
  forced.seriesForced = true;
  ReadStartConfiguration(forced, folder_.string());
  EXPECT_EQ(forced.series, 'F');
  // The file asks for 30 minutes and no form names; the default 0 and O show that forcing the
  // series skips the other fields too.
  EXPECT_EQ(FormatConfiguration(forced), "F5  0 0OOO") << "the file is not read at all";

  SessionSettings ignored;
  ignored.launchOption = '0';
  ignored.configurationIgnored = true;
  ReadStartConfiguration(ignored, folder_.string());
  EXPECT_EQ(FormatConfiguration(ignored), FormatConfiguration(SessionSettings{}));

  // Nine characters, one short of a full line.
  Put("M5 30 0OO");
  SessionSettings damaged;
  ReadStartConfiguration(damaged, folder_.string());
  EXPECT_EQ(FormatConfiguration(damaged), FormatConfiguration(SessionSettings{}));
}

}  // namespace
}  // namespace zr
