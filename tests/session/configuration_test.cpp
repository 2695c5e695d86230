// PLANOVIA.CFG read into the launch settings, and written back.
#include "session/configuration.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

struct ConfigurationCase {
  const char* line;
  char series;
  int rigour, timeLimit, exerciseLimit;
  bool lines, tooltips, formNames;
};

TEST(Configuration, FieldsAreReadAtTheirPositions) {
  const ConfigurationCase cases[] = {
      {"M5 30 0OON", 'M', 5, 30, 0, true, true, false},
      {"D918099NNO", 'D', 9, 180, 99, false, false, true},
      {"F0  010NON", 'F', 0, 0, 10, false, true, false},
      {"Fx1x5xOOO", 'F', 0, 0, 0, true, true, false},  // not numbers: 0; short line: blanks
  };
  for (const ConfigurationCase& c : cases) {
    SessionSettings s;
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

TEST(Configuration, EmptyLineChangesNothing) {
  SessionSettings s;
  EXPECT_FALSE(ApplyConfiguration(s, ""));
  EXPECT_EQ(s.rigour, 5);
  EXPECT_TRUE(s.formNamesOn);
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
  EXPECT_EQ(line, "D7 1599NON");
  SessionSettings back;
  ASSERT_TRUE(ApplyConfiguration(back, line));
  EXPECT_EQ(FormatConfiguration(back), line);
  s.timeLimitMinutes = 0;
  s.exerciseLimit = 0;
  EXPECT_EQ(FormatConfiguration(s), "D7  0 0NON");
}

}  // namespace
}  // namespace zr
