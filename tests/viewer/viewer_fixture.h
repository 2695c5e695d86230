// RELEVO on a headless screen over a temporary folder of results files, for the viewer's tests.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../toolkit/screen_fixture.h"
#include "scoring/results_file.h"
#include "toolkit/box_frame.h"
#include "viewer/relevo.h"

namespace zr::test {

namespace fs = std::filesystem;

// A results record of a plain session at rigour 5, for fixture files.
inline SessionRecord PlainRecord(const std::string& pupil) {
  SessionRecord r;
  r.year = 2026, r.month = 1, r.day = 5, r.weekday = 1;
  r.startHour = 9, r.startMinute = 0, r.startSecond = 0;
  r.lastHour = 9, r.lastMinute = 30;
  r.workedMinutes = 25, r.allowedMinutes = 20;
  r.rigour = 5, r.seriesCode = 'F';
  r.startLevel = 1, r.arrivalLevel = 2, r.maxLevel = 2;
  r.firstTrySuccesses = 6, r.failures = 2, r.secondTrySuccesses = 2, r.note = 14;
  r.pupilName = pupil;
  r.appreciation = "Bon travail.";
  return r;
}

// A temporary folder of results files.
class ResultsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zr-viewer-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  void WriteRecord(const std::string& name, const SessionRecord& r) {
    Write(name, FormatResultsLine(r));
  }
  // Files P0000.NOT, P0001.NOT, ... holding plain records.
  void WriteNumbered(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "P%04d.NOT", i);
      WriteRecord(name, PlainRecord("P"));
    }
  }
  bool Exists(const std::string& name) const { return fs::exists(dir_ / name); }
  std::string Folder() const { return dir_.string(); }
  fs::path dir_;
};

// The viewer with its platform over a scripted screen that keeps its shots.
struct ViewerRun {
  ViewerRun(const std::string& script, const std::string& folder)
      : backend(script), platform(backend), relevo(platform, folder) {
    backend.Watch(platform.graphics);
  }
  SnapshotBackend backend;
  Platform platform;
  Relevo relevo;
};

// The colour of the title band of a box that `lines` make in the viewer, in a shot.
inline int BandColour(const Pixels& shot, const MessageLines& lines, BoxKind kind) {
  const BoxGeometry box = BoxGeometryOf(lines, kind, 320, 210);
  return PixelOf(shot, box.left + 22, box.top + 6);
}

// The number of pixels of `colour` in the screen rectangle x1..x2, y1..y2.
inline int CountColour(const Pixels& shot, int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += PixelOf(shot, x, y) == colour;
  return n;
}

}  // namespace zr::test
