// What the platform hands a window backend: frames only when the screen changed, at most one
// every 16 ms, and the moment a held-back frame falls due; and how it takes a window's input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "platform/null_backend.h"
#include "platform/platform.h"

namespace zr {
namespace {

// A window backend on a hand-driven clock that records what it is given.
class RecordingBackend final : public NullBackend {
 public:
  RecordingBackend() : NullBackend(/*showsFrames=*/true) {}
  void Present(const Frame& frame) override { frames.push_back(frame); }
  void Rest(std::vector<BackendEvent>&, uint64_t untilMs) override { rests.push_back(untilMs); }

  std::vector<Frame> frames;    // presented, in order
  std::vector<uint64_t> rests;  // the end of each rest asked for
};

TEST(Present, ChangedScreensGoOutAtTheFrameRateAndTheHeldBackOneIsWokenFor) {
  RecordingBackend b;
  Platform p(b);
  p.graphics.InitGraph();
  p.Service(PollKind::Input);
  ASSERT_EQ(b.frames.size(), 1u);
  EXPECT_TRUE(b.rests.empty());  // the first frame is due at once

  // Nothing changed: no frame, and no reason to wake but the stop signals' look (once the quiet
  // polls a loop gets have passed).
  const auto quiet = [&p] {
    for (int i = 0; i < 32; ++i) p.Service(PollKind::Input);
  };
  b.nowMs += 5;
  quiet();
  EXPECT_EQ(b.frames.size(), 1u);
  ASSERT_EQ(b.rests.size(), 1u);
  EXPECT_EQ(b.rests.back(), 1005u + 250u);

  // A change 5 ms after a frame is held back, and the rest ends when it is due.
  p.graphics.PutPixel(10, 10, 4);
  quiet();
  EXPECT_EQ(b.frames.size(), 1u);
  EXPECT_EQ(b.rests.back(), 1016u);
  b.nowMs = 1016;
  p.Service(PollKind::Input);
  ASSERT_EQ(b.frames.size(), 2u);
  EXPECT_EQ(b.frames.back().pixels[10 * kScreenWidth + 10], 4);
  quiet();
  EXPECT_EQ(b.rests.back(), 1016u + 250u);
}

// A pointer moving over a still screen, then drawings: each frame is the whole composed screen,
// and the rows it says changed hold every difference from the frame before (the pointer's old
// and new cells, the rows drawn on, lines in a viewport), at the edges, hidden and shown again; a
// palette change changes every row.
TEST(Present, EachFrameSaysTheRowsThatChangedSinceTheOneBefore) {
  RecordingBackend b;
  Platform p(b);
  p.graphics.InitGraph();
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) p.graphics.PutPixel(x, y, (x + 3 * y) % 16);
  p.mouse.Show();
  p.Service(PollKind::Input);
  ASSERT_EQ(b.frames.size(), 1u);
  EXPECT_EQ(b.frames[0].changedTop, 0);
  EXPECT_EQ(b.frames[0].changedBottom, kScreenHeight);
  Graphics& g = p.graphics;
  MouseDriver& m = p.mouse;
  struct Step {
    const char* what;
    std::function<void()> act;
    int top, bottom;  // the rows the frame says changed
  };
  // The pointer starts at (320, 240); the arrow's hot spot is its top-left corner.
  const Step steps[] = {
      {"a move", [&] { m.SetPosition(326, 244); }, 240, 260},
      {"a longer one", [&] { m.SetPosition(330, 300); }, 244, 316},
      {"to the bottom edge", [&] { m.SetPosition(0, 475); }, 300, 480},
      {"to the top", [&] { m.SetPosition(639, 0); }, 0, 480},
      {"hidden", [&] { m.Hide(); }, 0, 16},
      {"shown", [&] { m.Show(); }, 0, 16},
      {"a move far", [&] { m.SetPosition(100, 100); }, 0, 116},
      {"put where it is", [&] { m.SetPosition(100, 100); }, 100, 116},
      {"a pixel drawn and a move",
       [&] {
         g.PutPixel(5, 400, 1);
         m.SetPosition(200, 200);
       },
       100, 401},
      {"a drawing that changes nothing", [&] { g.PutPixel(5, 400, 1); }, 200, 216},
      {"a line under a hidden pointer",
       [&] {
         m.Hide();
         g.SetColor(14);
         g.Line(0, 30, 639, 32);
       },
       30, 216},
      {"lines in a viewport, from its ends and from the current position",
       [&] {
         g.SetViewPort(0, 300, 639, 479, Clip::On);
         g.Line(0, 10, 100, 12);
         g.MoveTo(0, 50);
         g.LineTo(20, 40);
         g.SetViewPort(0, 0, 639, 479, Clip::On);
       },
       310, 351},
      {"a line clipped by the screen's edge", [&] { g.Line(0, 470, 30, 490); }, 470, 480},
      {"a palette change", [&] { g.SetPalette(3, 20); }, 0, kScreenHeight},
      {"shown again below a drawing",
       [&] {
         g.PutPixel(5, 10, 2);
         m.SetPosition(300, 450);
         m.Show();
       },
       10, 466},
  };
  for (const Step& s : steps) {
    s.act();
    b.nowMs += 20;
    p.Service(PollKind::Input);
    ASSERT_GE(b.frames.size(), 2u);
    const Frame& before = b.frames[b.frames.size() - 2];
    const Frame& now = b.frames.back();
    EXPECT_EQ(now.changedTop, s.top) << s.what;
    EXPECT_EQ(now.changedBottom, s.bottom) << s.what;
    EXPECT_TRUE(now.pixels == p.ComposeFrame().pixels) << s.what;
    EXPECT_TRUE(now.colours == p.ComposeFrame().colours) << s.what;
    for (int y = 0; y < kScreenHeight; ++y) {
      if (y >= now.changedTop && y < now.changedBottom) continue;
      const auto row = static_cast<std::ptrdiff_t>(y) * kScreenWidth;
      ASSERT_TRUE(std::equal(now.pixels.begin() + row, now.pixels.begin() + row + kScreenWidth,
                             before.pixels.begin() + row))
          << "row " << y << ", " << s.what;
    }
  }
}

// A click shorter than 60 ms (a tap on a touch pad comes down and up in one poll) is seen held
// for 60 ms, as a program that looks at the buttons once a round of several polls needs; what
// came after the release, and what comes meanwhile, follows it in order.
TEST(WindowInput, AClickWithinOnePollIsSeenHeldForAShortClick) {
  RecordingBackend b;
  Platform p(b);
  auto button = [](int which, bool down) {
    BackendEvent e;
    e.type = BackendEvent::Type::MouseButton;
    e.button = which;
    e.down = down;
    return e;
  };
  BackendEvent key;
  key.type = BackendEvent::Type::Key;
  key.stroke = {'a', 0x1E};
  b.input = {button(kMouseLeft, true), button(kMouseLeft, false), button(kMouseRight, true)};
  int x = 0, y = 0, held = 0;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseLeft);
  b.input = {key};
  b.nowMs += 59;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseLeft) << "still within the hold";
  for (int i = 0; i < 32; ++i) p.mouse.GetState(x, y, held);
  ASSERT_FALSE(b.rests.empty());
  EXPECT_EQ(b.rests.back(), 1060u) << "the poll rests no longer than the hold";
  EXPECT_TRUE(p.keyboard.BufferEmpty()) << "the key came after the release";
  b.nowMs += 1;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseRight);
  EXPECT_FALSE(p.keyboard.BufferEmpty());
  // A release in a later poll that still comes too soon waits as well; one after a click's
  // time does not.
  b.nowMs += 100;
  b.input = {button(kMouseRight, false), button(kMouseLeft, true)};
  p.mouse.GetState(x, y, held);
  b.nowMs += 30;
  b.input = {button(kMouseLeft, false)};
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, kMouseLeft);
  b.nowMs += 30;
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, 0);
  b.input = {button(kMouseRight, true)};
  p.mouse.GetState(x, y, held);
  b.nowMs += 60;
  b.input = {button(kMouseRight, false)};
  p.mouse.GetState(x, y, held);
  EXPECT_EQ(held, 0);
}

// The window's shot key asks for a shot; the platform names it after the program and the moment,
// and writes it into the captures folder, which it makes.
TEST(WindowInput, TheShotKeyIsNamedAfterTheProgramAndTheMoment) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("zr-shot-key-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  RecordingBackend b;
  PlatformExtras extras;
  extras.shotPrefix = "planovia";
  extras.shotFolder = (dir / "captures").string();
  Platform p(b, std::move(extras));
  p.graphics.InitGraph();
  BackendEvent shot;
  shot.type = BackendEvent::Type::Shot;
  b.input = {shot};
  p.Service(PollKind::Input);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir / "captures"))
    names.push_back(e.path().filename());
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "captures/ alone";
  // planovia-YYYYMMDD-HHMMSS.png
  EXPECT_EQ(names[0].size(), std::string("planovia-20260105-090000.png").size()) << names[0];
  EXPECT_EQ(names[0].rfind("planovia-20", 0), 0u) << names[0];
  EXPECT_EQ(names[0].substr(names[0].size() - 4), ".png");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zr
