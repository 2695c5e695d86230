// Runs a launch option on the headless console with scripted answers, keeping the text screen
// the program showed at each question.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "shell/launch_options.h"

namespace zr {

using ScreenRows = std::vector<std::string>;  // the 25 rows, UTF-8, trailing blanks dropped

inline ScreenRows RowsOf(const TextScreen& s) {
  ScreenRows rows;
  for (int r = 0; r < kTextRows; ++r) rows.push_back(s.Row(r));
  return rows;
}

// A screen as the texts place it: rows from 1 with their text; the others empty.
inline ScreenRows Expected(std::initializer_list<std::pair<int, std::string>> rows) {
  ScreenRows screen(kTextRows);
  for (const auto& [row, text] : rows) screen[static_cast<std::size_t>(row - 1)] = text;
  return screen;
}

inline void ExpectScreen(const ScreenRows& actual, const ScreenRows& expected,
                         const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t r = 0; r < actual.size(); ++r)
    EXPECT_EQ(actual[r], expected[r]) << what << ", row " << r + 1;
}

struct LaunchRun {
  // `answers` are script commands ("key M", "line 30"), one for each time the console waits.
  explicit LaunchRun(std::vector<std::string> answers) : answers_(std::move(answers)) {
    backend.SetRefill([this] {
      if (given_ >= answers_.size()) return std::vector<ScriptStep>{};
      screens.push_back(RowsOf(backend.ConsoleScreen()));
      ScriptParse parsed = ParseScript(answers_[given_++] + "\n");
      EXPECT_TRUE(parsed.error.empty()) << parsed.error;
      return parsed.steps;
    });
  }
  LaunchAction Run(const std::string& folder, std::vector<std::string> parameters) {
    LaunchAction a = RunLaunchOption(platform, settings, exercise, folder, parameters);
    EXPECT_EQ(given_, answers_.size()) << "every answer is asked for";
    return a;
  }
  ScreenRows Now() const { return RowsOf(backend.ConsoleScreen()); }

  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  SessionSettings settings;
  Exercise exercise;
  std::vector<ScreenRows> screens;  // the screen at each question, in order

 private:
  std::vector<std::string> answers_;
  std::size_t given_ = 0;
};

// A folder of its own for one test, removed afterwards.
class LaunchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zr-launch-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Folder() const { return folder_.string(); }
  void PutConfiguration(const std::string& contents) const {
    std::ofstream(folder_ / "PLANOVIA.CFG", std::ios::binary) << contents;
  }
  std::string Configuration() const {
    std::ifstream in(folder_ / "PLANOVIA.CFG", std::ios::binary);
    if (!in) return "(none)";
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  std::filesystem::path folder_;
};

}  // namespace zr
