// A PLANOVIA session started part way for the tests: the screen, the launch settings, a pupil at
// a level and the catalogue of the series, with the results files in a temporary folder that
// goes away with the fixture.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "exercise/decoy_file.h"
#include "interaction/work_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "shell/command_line.h"
#include "shell/session_loop.h"

namespace zr::test {

class ResultsFolder {
 public:
  // A new folder of its own: a name made from the process id alone may be a folder an earlier
  // run left behind, results files and all.
  ResultsFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "zr-results-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) ADD_FAILURE() << "no temporary folder: " << name;
    path_ = name;
  }
  ~ResultsFolder() { std::filesystem::remove_all(path_); }
  ResultsFolder(const ResultsFolder&) = delete;
  ResultsFolder& operator=(const ResultsFolder&) = delete;
  std::string str() const { return path_.string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Everything StartSession does but the logo and the start dialog; false when the series has no
// exercise in `exerciseFolder`.
inline bool StartTestSession(Planovia& p, const std::string& exerciseFolder,
                             const std::vector<std::string>& parameters, int level,
                             const ResultsFolder& results) {
  p.folder = exerciseFolder;
  ParseCommandLine(p.settings, parameters);
  p.settings.resultsDirectory = results.str();
  StartScreen(p);
  ReadLaunchSettings(p);
  SetWorkingPalette(p);
  const char series = p.settings.series == ' ' ? 'F' : p.settings.series;
  StartScoring(p, "essai", series, level);
  return PrepareCatalogue(p);
}

// The working screen drawn and the decoys read, ready for SetUpExercise.
inline void DrawTestWorkScreen(Planovia& p) {
  DrawWorkScreen(p);
  ASSERT_TRUE(LoadDecoyTable(ResolveName(p.folder, "planovia.usi"), p.exercise.decoyTable).ok());
}

}  // namespace zr::test
