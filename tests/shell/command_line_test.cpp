// The launch parameter, and the rule that a series given at launch skips PLANOVIA.CFG.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/headless/headless_backend.h"
#include "session_fixture.h"
#include "shell/session_loop.h"

namespace zr {
namespace {

// One launch and the settings expected from it. A blank in `option` or `series` means that none
// was given.
struct LaunchCase {
  std::vector<std::string> parameters;
  char option;
  bool forced;
  char series;
};

// One leading "/" or "-" is dropped and the letter is put in upper case, so "/m", "-M" and "M"
// agree. Only the first parameter counts: "-f" followed by "D" gives F. A character that is no
// series, such as "x", is kept as the option but forces nothing.
TEST(CommandLine, OptionAndImposedSeries) {
  const LaunchCase cases[] = {
      {{}, ' ', false, ' '},         {{""}, ' ', false, ' '},  {{"M"}, 'M', true, 'M'},
      {{"/m"}, 'M', true, 'M'},      {{"-M"}, 'M', true, 'M'}, {{"d"}, 'D', true, 'D'},
      {{"-f", "D"}, 'F', true, 'F'}, {{"x"}, 'X', false, ' '}, {{"/"}, ' ', false, ' '},
      {{"0"}, '0', false, ' '},
  };
  for (const LaunchCase& c : cases) {
    SessionSettings s;
    ParseCommandLine(s, c.parameters);
    const std::string what = c.parameters.empty() ? "(none)" : c.parameters.front();
    EXPECT_EQ(s.launchOption, c.option) << what;
    EXPECT_EQ(s.seriesForced, c.forced) << what;
    EXPECT_EQ(s.series, c.series) << what;
  }
}

// A folder holding the fixture exercises and a configuration of series F, rigour 9 and a 30-minute
// limit.
class ConfiguredFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name of the running test is part of the path, so the tests of this fixture do not share
    // a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("zr-cfg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(ZR_FIXTURES "/exercise"))
      std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename());
    // Rigour 9 and a limit of 30 differ from the values 5 and 0 that remain when the file is not
    // read, so the tests can tell the two cases apart.
    std::ofstream(folder_ / "PLANOVIA.CFG") << "F9 30 0OON\r\n";
  }
  // Runs even when an assertion has ended the test early, so the folder does not stay behind.
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// The parameter and the file both say F, so the series proves nothing about the file here. The
// rigour and the time limit do.
TEST_F(ConfiguredFolder, SeriesAtLaunchSkipsTheFile) {
  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  test::ResultsFolder results;
  ASSERT_TRUE(test::StartTestSession(*p, folder_.string(), {"/f"}, 1, results));
  EXPECT_EQ(p->settings.series, 'F');
  EXPECT_EQ(p->settings.rigour, 5) << "the file must not be read at all";
  EXPECT_EQ(p->settings.timeLimitMinutes, 0);
}

// Without a parameter the series can only come from the file, together with the other settings.
TEST_F(ConfiguredFolder, NoSeriesReadsTheFile) {
  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  auto p = std::make_unique<Planovia>(platform);
  test::ResultsFolder results;
  ASSERT_TRUE(test::StartTestSession(*p, folder_.string(), {}, 1, results));
  EXPECT_EQ(p->settings.series, 'F');
  EXPECT_EQ(p->settings.rigour, 9);
  EXPECT_EQ(p->settings.timeLimitMinutes, 30);
  EXPECT_FALSE(p->settings.formNamesOn);
  EXPECT_TRUE(p->settings.tooltipsOn);
}

}  // namespace
}  // namespace zr
