// A PLANOVIA run on the fixture exercise, headless, with a script of keys and mouse moves, for the
// tests of the pupil's operations on the working screen.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../shell/session_fixture.h"
#include "../toolkit/screen_fixture.h"
#include "exercise/decoy_file.h"
#include "interaction/planovia.h"
#include "interaction/work_screen.h"
#include "platform/files.h"
#include "shell/session_loop.h"

namespace zr::test {

struct Work {
  explicit Work(const std::string& script = "") : backend(script), platform(backend) {
    backend.Watch(platform.graphics);
  }

  // The fixture block in orientation 0 and the given arrangement, at the given level.
  void SetUp(int arrangement, int level = 1) {
    ASSERT_TRUE(StartTestSession(*p, ZR_FIXTURES "/exercise", {"F"}, level, results));
    ASSERT_NO_FATAL_FAILURE(DrawTestWorkScreen(*p));
    p->exercise.exerciseFileName = "FBLOC.PLV";
    p->exercise.orientationIndex = 0;
    p->exercise.arrangement = static_cast<uint8_t>(arrangement);
    p->settings.orientationGiven = true;
    NextExercise();
  }
  // A shipped exercise of the series its name starts with, in the given orientation and
  // arrangement.
  void SetUpShipped(const std::string& file, int orientation, int arrangement, int level = 1) {
    ASSERT_TRUE(StartTestSession(*p, ZR_DATA, {file.substr(0, 1)}, level, results));
    ASSERT_NO_FATAL_FAILURE(DrawTestWorkScreen(*p));
    p->exercise.exerciseFileName = file;
    p->exercise.orientationIndex = static_cast<uint8_t>(orientation);
    p->exercise.arrangement = static_cast<uint8_t>(arrangement);
    p->settings.orientationGiven = true;
    NextExercise();
  }
  // The same exercise again, as the session loop sets up the next one.
  void NextExercise() {
    p->arena.Empty();
    ResetExerciseState(*p);
    ASSERT_TRUE(SetUpExercise(*p));
  }
  // Polls until the script has pressed the left button, as the exercise loop sees a press.
  void WaitLeftDown() {
    while (!MouseLeftDown(p->ui)) {
    }
  }
  int At(int x, int y) const { return platform.graphics.GetPixel(x, y); }
  Pixels Now() const {
    const uint8_t* px = platform.graphics.Pixels();
    return Pixels(px, px + kScreenWidth * kScreenHeight);
  }
  // Writes the screen as a PNG when ZR_TEST_SHOTS names a folder, to be looked at.
  void Look(const std::string& name) const {
    if (const char* folder = std::getenv("ZR_TEST_SHOTS"))
      platform.WriteScreenshot(std::string(folder) + "/" + name + ".png");
  }
  CrossSet& Crosses() { return p->ui.work.sprites.crosses; }
  // The tones sounded, without the silences.
  std::vector<int> Pitches() const {
    std::vector<int> hz;
    for (const auto& [ms, tone] : backend.Tones())
      if (tone != 0) hz.push_back(tone);
    return hz;
  }

  SnapshotBackend backend;
  Platform platform;
  std::unique_ptr<Planovia> p = std::make_unique<Planovia>(platform);
  ResultsFolder results;  // the results file of the session goes here
};

}  // namespace zr::test
