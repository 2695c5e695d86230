// The perspective window on a scripted headless screen: its frame at its places, the six aspects
// in turn, what closes it, the counting of openings and the screen and painter state it gives
// back; and shots of two shipped exercises, six aspects each.
#include "render/isometric_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../toolkit/screen_fixture.h"
#include "exercise/exercise_file.h"
#include "exercise/exercise_loader.h"
#include "render/views.h"
#include "render_fixture.h"
#include "toolkit/pictures.h"

namespace zr {
namespace {

using test::FirstDifference;
using test::PixelOf;
using test::Screen;

constexpr int kX0 = 189, kY0 = 129, kW = 260, kH = 240;  // the drawing area of 300 × 300

// A screen with the tool buttons built and drawn, the light grey of the program's palette, a
// backdrop of every colour (so that what the window puts back shows) and a shipped exercise's
// perspective sets.
struct WindowRun {
  explicit WindowRun(const std::string& script, const char* file = "F01.PLV") : s(script) {
    s.ui.g.SetRGBPalette(7, 46, 46, 46);
    BuildPictures(s.ui);
    SetToolButtonRecords(s.ui);
    test::PaintPattern(s.ui.g);
    for (int b = 0; b < kToolButtonCount; ++b)
      DrawToolButton(s.ui, static_cast<ToolButton>(b), ButtonState::Raised);
    EXPECT_TRUE(ReadPerspectiveSections(std::filesystem::path(ZR_DATA) / file, sets).ok());
  }
  void Open() {
    PerspectiveWindow(s.ui, sets, view, counters, "Perspective", kPerspectiveTitleColour,
                      kPerspectiveWindowWidth, kPerspectiveWindowHeight);
  }
  Screen s;
  PerspectiveSets sets;
  uint8_t view = kFirstPerspectiveView;
  PerspectiveCounters counters;
};

TEST(PerspectiveWindow, GeometryOfTheExerciseLoopsWindow) {
  const PerspectiveWindowGeometry wg = PerspectiveWindowGeometryOf(300, 300);
  EXPECT_EQ(wg.left, 169);
  EXPECT_EQ(wg.top, 89);
  EXPECT_EQ(wg.left + wg.width, 469);
  EXPECT_EQ(wg.top + wg.height, 389);
  EXPECT_EQ(wg.areaX, kX0);
  EXPECT_EQ(wg.areaY, kY0);
  EXPECT_EQ(wg.areaX + wg.areaWidth, 449);
  EXPECT_EQ(wg.areaY + wg.areaHeight, 369);
}

TEST(PerspectiveWindow, FrameTitleCloseBoxGrooveAndArea) {
  WindowRun run("shot open\nkey Esc\n");
  run.Open();
  const test::Pixels& p = run.s.backend.Snapshot("open");
  struct Dot {
    int x, y, colour;
    const char* what;
  };
  const Dot dots[] = {
      {169, 89, 8, "outline, top-left corner"},
      {468, 388, 8, "outline, bottom-right corner"},
      {469, 389, 15, "shadow corner"},
      {300, 389, 15, "bottom shadow"},
      {469, 200, 15, "right shadow"},
      {170, 200, 7, "light inner edge, left"},
      {300, 90, 7, "light inner edge, top"},
      {200, 98, 3, "title band"},
      {463, 95, 0, "title band, light right edge"},
      {300, 94, 8, "title band, dark top edge"},
      {175, 100, 8, "title band, dark left edge"},
      {300, 109, 0, "title band, light bottom edge"},
      {190, 100, 15, "black line before the title band"},
      {182, 101, 0, "close box inside"},
      {178, 100, 15, "close box frame"},
      {186, 103, 15, "close box frame"},
      {183, 104, 8, "close box shadow below"},
      {187, 102, 8, "close box shadow right"},
      {179, 119, 8, "groove, dark"},
      {459, 120, 0, "groove, light"},
      {460, 119, 7, "groove ends"},
      {187, 127, 8, "area frame, outer"},
      {188, 128, 15, "area frame, inner"},
      {451, 371, 0, "area frame, light outer corner"},
      {450, 370, 7, "area frame, light inner corner"},
      {kX0, kY0, 0, "area"},
      {kX0 + kW, kY0 + kH, 0, "area"},
      {562, 19, 8, "tool button pressed"},
      {168, 88, PixelOf(run.s.Now(), 168, 88), "outside the window"},
  };
  for (const Dot& d : dots)
    EXPECT_EQ(PixelOf(p, d.x, d.y), d.colour) << d.what << " at (" << d.x << ", " << d.y << ")";
  // The title in colour 0, centred on (325, 102): 11 characters, 88 pixels.
  int titleInk = 0, leftmost = 640, rightmost = 0;
  for (int y = 96; y <= 107; ++y)
    for (int x = 191; x <= 462; ++x)
      if (PixelOf(p, x, y) == 0) {
        ++titleInk;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
  EXPECT_GT(titleInk, 50);
  EXPECT_GE(leftmost, 281);
  EXPECT_LE(rightmost, 368);
  EXPECT_LE(std::abs((leftmost + rightmost) / 2 - 325), 2);
}

// The colours 1..6 found in the drawing area of a shot.
std::string AspectColours(const test::Pixels& p) {
  std::string found;
  for (int colour = 1; colour <= kPerspectiveAspects; ++colour) {
    int n = 0;
    for (int y = kY0; y <= kY0 + kH; ++y)
      for (int x = kX0; x <= kX0 + kW; ++x) n += PixelOf(p, x, y) == colour;
    if (n > 20) found += std::to_string(colour);
  }
  return found;
}

TEST(PerspectiveWindow, SixAspectsInTurnThenTheScreenComesBack) {
  WindowRun run(
      "shot a1\nkey p\nshot a2\nkey P\nshot a3\nclick left 320 250\nshot a4\n"
      "click left 190 130\nshot a5\nkey p\nshot a6\nkey p\nshot a7\nkey Esc\n");
  const test::Pixels before = run.s.Now();
  Graphics& g = run.s.ui.g;
  g.SetViewPort(5, 6, 500, 400, Clip::Off);
  g.SetColor(12);
  g.SetLineStyle(LineStyle::Dotted);
  g.SetFillStyle(FillStyle::Solid, 4);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 6);
  run.s.ui.toolkit.trackedRegion = 7;
  run.Open();

  for (int k = 1; k <= 7; ++k) {
    const std::string name = "a" + std::to_string(k);
    EXPECT_EQ(AspectColours(run.s.backend.Snapshot(name)), std::to_string((k - 1) % 6 + 1)) << name;
  }
  EXPECT_NE(FirstDifference(run.s.backend.Snapshot("a1"), run.s.backend.Snapshot("a3")), "")
      << "set 2 turned between its displays";
  EXPECT_EQ(run.view, 2);
  EXPECT_EQ(FirstDifference(before, run.s.Now()), "");
  EXPECT_FALSE(KeyPressed(run.s.ui)) << "the closing key is read";
  EXPECT_TRUE(run.s.ui.toolkit.mouse.visible);
  EXPECT_EQ(run.s.ui.toolkit.trackedRegion, 0);
  EXPECT_EQ(g.GetViewSettings().x1, 5);
  EXPECT_EQ(g.GetViewSettings().clip, Clip::Off);
  EXPECT_EQ(g.GetColor(), 12);
  EXPECT_EQ(g.GetLineSettings().style, LineStyle::Dotted);
  EXPECT_EQ(g.GetFillSettings().colour, 4);
  EXPECT_EQ(g.GetTextSettings().font, Font::Small);
}

TEST(PerspectiveWindow, WhatClosesIt) {
  struct Case {
    const char* what;
    const char* script;
    int aspectsShown;
  };
  const Case cases[] = {
      {"a key other than P", "key x\n", 1},
      {"Enter", "key Enter\n", 1},
      {"a click on the area's left edge: not strictly inside", "click left 189 200\n", 1},
      {"a click on the area's bottom edge", "click left 300 369\n", 1},
      {"a click in the title band", "click left 300 100\n", 1},
      {"a click off the window", "click left 20 20\n", 1},
      {"a right click inside shows the next aspect", "click right 448 368\nkey Esc\n", 2},
  };
  for (const Case& c : cases) {
    WindowRun run(c.script);
    const test::Pixels before = run.s.Now();
    run.Open();
    EXPECT_EQ(run.view, 1 + c.aspectsShown) << c.what;
    EXPECT_EQ(FirstDifference(before, run.s.Now()), "") << c.what;
    EXPECT_FALSE(KeyPressed(run.s.ui)) << c.what;
  }
}

TEST(PerspectiveWindow, CountedOncePerExercise) {
  // A key typed while a window closes is dropped by the next one; the shots let each settle.
  WindowRun run("key Esc\nshot one\nkey Esc\nshot two\nkey Esc\n");
  run.Open();
  run.Open();
  EXPECT_TRUE(run.counters.perspectiveOpened);
  EXPECT_EQ(run.counters.perspectiveCalls, 1);
  run.counters.perspectiveOpened = false;  // the next exercise
  run.Open();
  EXPECT_EQ(run.counters.perspectiveCalls, 2);
  // The aspect goes on from one opening to the next, across exercises too.
  EXPECT_EQ(run.view, 4);
}

// Shots to look at: the three views of a shipped exercise in arrangement 1, then the window over
// them in its six aspects.
void ShootExercise(const char* file) {
  const std::string stem = std::filesystem::path(file).stem().string();
  std::string script;
  for (int k = 1; k <= kPerspectiveAspects; ++k)
    script += (k > 1 ? "key p\n" : "") + ("shot " + stem + "_aspect" + std::to_string(k) + "\n");
  script += "key Esc\n";
  WindowRun run(script, file);
  auto ex = std::make_unique<Exercise>();
  ex->arrangement = 1;
  ex->orientationIndex = 0;
  Random rnd(1);
  ASSERT_TRUE(
      LoadExercise(*ex, std::filesystem::path(ZR_DATA) / file, OrientationChoice::kAsGiven, rnd)
          .ok());
  // The views are drawn on a screen of their own: their drawing polls the pointer, which would
  // take the window's script steps.
  test::RenderScreen views;
  Graphics& vg = views.ui.g;
  vg.SetFillStyle(FillStyle::Solid, 7);
  vg.Bar(0, 0, 639, 479);
  ClearDrawingArea(views.ui, 0);
  DrawDrawing(views.ui, views.rs, ex->solution, ex->proposedEntities, 1);
  Graphics& g = run.s.ui.g;
  for (int y = 45; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) g.PutPixel(x, y, views.Pixel(x, y));
  run.s.Look(stem + "_views");
  const test::Pixels before = run.s.Now();
  run.sets = ex->perspectiveData;
  run.Open();
  for (int k = 1; k <= kPerspectiveAspects; ++k)
    EXPECT_EQ(AspectColours(run.s.backend.Snapshot(stem + "_aspect" + std::to_string(k))),
              std::to_string(k))
        << file;
  EXPECT_EQ(FirstDifference(before, run.s.Now()), "") << file;
}

TEST(PerspectiveWindow, ShippedExercisesInSixAspects) {
  ShootExercise("F01.PLV");
  ShootExercise("D05.PLV");
}

}  // namespace
}  // namespace zr
