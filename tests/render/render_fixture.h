// A headless screen for the rendering tests, in the white-paper palette of the working screen,
// with helpers to build proposed lists and to read lines of pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exercise/records.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "render/render_state.h"
#include "toolkit/input.h"
#include "workscreen/work_ui.h"

namespace zr::test {

inline std::unique_ptr<HeadlessBackend> ScriptedBackend(const std::string& script) {
  ScriptParse parsed = ParseScript(script);
  EXPECT_EQ(parsed.error, "");
  return std::make_unique<HeadlessBackend>(std::move(parsed.steps), "");
}

struct RenderScreen {
  explicit RenderScreen(const std::string& script = "")
      : backend(ScriptedBackend(script)), platform(*backend), ui(platform) {
    ui.g.InitGraph();
    ui.g.SetPalette(0, 63);  // index 0 shows white, 15 black, as while the pupil works
    ui.g.SetPalette(15, 0);
    // The three colours of the program's own table that differ from the standard ones, so that
    // shots look as the pupil sees them: light grey, pale cream, pale grey.
    ui.g.SetRGBPalette(7, 46, 46, 46);
    ui.g.SetRGBPalette(58, 60, 60, 34);
    ui.g.SetRGBPalette(61, 54, 54, 56);
  }
  int Pixel(int x, int y) const { return ui.g.GetPixel(x, y); }
  std::vector<uint8_t> Now() const {
    const uint8_t* p = ui.g.Pixels();
    return {p, p + kScreenWidth * kScreenHeight};
  }
  // The pixels of a column from y1 to y2 as text: 'X' where the colour is `colour`, '.' elsewhere.
  std::string Column(int x, int y1, int y2, int colour) const {
    std::string s;
    for (int y = y1; y <= y2; ++y) s += Pixel(x, y) == colour ? 'X' : '.';
    return s;
  }
  std::string Row(int y, int x1, int x2, int colour) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += Pixel(x, y) == colour ? 'X' : '.';
    return s;
  }
  // Screen points whose colour is not 0.
  std::set<std::pair<int, int>> Inked() const {
    std::set<std::pair<int, int>> points;
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        if (Pixel(x, y) != 0) points.insert({x, y});
    return points;
  }
  int CountColour(int colour, int x1 = 0, int y1 = 0, int x2 = kScreenWidth - 1,
                  int y2 = kScreenHeight - 1) const {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Pixel(x, y) == colour;
    return n;
  }
  // Writes the screen as a PNG into the folder that ZR_TEST_SHOTS names, to be looked at.
  void Look(const std::string& name) const {
    if (const char* folder = std::getenv("ZR_TEST_SHOTS"))
      platform.WriteScreenshot(std::string(folder) + "/" + name + ".png");
  }

  std::unique_ptr<HeadlessBackend> backend;
  Platform platform;
  WorkUi ui;
  RenderState rs;
};

// A row of the proposed list from its words in word order (stroke words 1..10, then
// pastedInView and pasteOrder).
inline ProposedEntity Row(std::initializer_list<int> words) {
  ProposedEntity e;
  int n = 1;
  for (int w : words) e.word(n++) = static_cast<int16_t>(w);
  return e;
}

inline Entity Stroke(std::initializer_list<int> words) {
  Entity e;
  int n = 1;
  for (int w : words) e.word(n++) = static_cast<int16_t>(w);
  return e;
}

// Puts rows into the list from row 1 and counts the groups, as a preparation leaves them.
inline void SetRows(Exercise& ex, std::initializer_list<ProposedEntity> rows) {
  ex.proposedEntities = ProposedList{};
  int r = 1;
  int groups = 0, last = -1;
  for (const ProposedEntity& row : rows) {
    ex.proposedEntities.row(r++) = row;
    if (row.group() != last && row.group() != 0) ++groups;
    last = row.group();
  }
  ex.groupCount = static_cast<uint8_t>(groups);
}

// n groups of one short contour segment each, group k at height k.
inline void SetSimpleGroups(Exercise& ex, int n) {
  ex.proposedEntities = ProposedList{};
  for (int k = 1; k <= n; ++k)
    ex.proposedEntities.row(k) = Row({kLineContour, -20, k, 20, k, 0, 0, k, k, 1});
  ex.groupCount = static_cast<uint8_t>(n);
}

}  // namespace zr::test
