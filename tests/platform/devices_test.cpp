// Mouse and keyboard driver models driven through the headless backend.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace zr {
namespace {

std::unique_ptr<HeadlessBackend> Scripted(const std::string& script) {
  ScriptParse p = ParseScript(script);
  EXPECT_EQ(p.error, "");
  return std::make_unique<HeadlessBackend>(std::move(p.steps), "");
}

TEST(Keyboard, KeyCodesOfTheThreeRightArrows) {
  auto backend =
      Scripted("key Right\nkey Right\nkey KP6\nkey Right\nkey a\nkey F1\nnumlock on\nkey KP6\n");
  Platform p(*backend);
  EXPECT_EQ(ReadKeyCode(p.keyboard), 1077);
  EXPECT_EQ(ReadKeyEnhanced(p.keyboard), 2077);  // grey
  EXPECT_EQ(ReadKeyEnhanced(p.keyboard), 3077);  // keypad, Num Lock off
  EXPECT_EQ(ReadKeyEnhanced(p.keyboard), 2077);
  EXPECT_EQ(ReadKeyCode(p.keyboard), 'a');
  EXPECT_EQ(ReadKeyCode(p.keyboard), 1059);
  EXPECT_EQ(ReadKeyEnhanced(p.keyboard), '6');  // Num Lock on: a digit
}

TEST(Keyboard, ModifiersFlushAndControlCharacters) {
  auto backend = Scripted("down Ctrl\nkey x\nup Ctrl\nkey Alt+q\n");
  Platform p(*backend);
  EXPECT_EQ(ReadKeyCode(p.keyboard), 0x18);  // Ctrl+X
  EXPECT_FALSE(p.keyboard.ShiftState() & kShiftAlt);
  EXPECT_EQ(ReadKeyCode(p.keyboard), 1016);  // Alt+Q: scan 10h
  // Strokes beyond the buffer's capacity are dropped; one flush drops all that wait.
  for (int i = 0; i < 20; ++i) p.keyboard.Push({static_cast<uint8_t>('a' + i), 0x1E});
  int waiting = 0;
  for (; waiting < 20 && p.keyboard.KeyAvailable(); ++waiting) ReadKeyCode(p.keyboard);
  EXPECT_EQ(waiting, KeyboardDriver::kCapacity);
  for (int i = 0; i < 3; ++i) p.keyboard.Push({'z', 0x2C});
  EXPECT_TRUE(p.keyboard.KeyAvailable());
  p.keyboard.FlushBuffer();
  EXPECT_FALSE(p.keyboard.KeyAvailable());
}

TEST(Keyboard, HeldKeyRepeats) {
  auto backend = Scripted("down Down\nwait 1000\nup Down\n");
  Platform p(*backend);
  int strokes = 0;
  for (int i = 0; i < 1500; ++i) {
    p.Service(PollKind::Input);
    while (p.keyboard.KeyAvailable()) {
      EXPECT_EQ(ReadKeyEnhanced(p.keyboard), 2080);
      ++strokes;
    }
  }
  // One at the press, then about 30 a second after half a second.
  EXPECT_GE(strokes, 12);
  EXPECT_LE(strokes, 20);
}

TEST(Mouse, ShowCounterLimitsPinsAndMotion) {
  auto backend = Scripted("move 100 100\nwait 10\nmove 600 470\nwait 10\nmove 200 50\n");
  Platform p(*backend);
  MouseDriver& m = p.mouse;
  EXPECT_EQ(m.Reset(), 3);
  EXPECT_FALSE(m.Visible());
  m.Hide();
  m.Show();
  EXPECT_FALSE(m.Visible()) << "two hides need two shows";
  m.Show();
  EXPECT_TRUE(m.Visible());
  m.Show();
  m.Hide();
  EXPECT_FALSE(m.Visible()) << "shows never count above visible";

  m.SetHorizontalLimits(0, 631);
  m.SetVerticalLimits(0, 463);
  int x = 0, y = 0, b = 0;
  while (x != 100) m.GetState(x, y, b);
  EXPECT_EQ(y, 100);
  int dx = 0, dy = 0;
  m.ReadMotion(dx, dy);
  EXPECT_NE(dx, 0);
  while (x == 100) m.GetState(x, y, b);
  EXPECT_EQ(x, 600);
  EXPECT_EQ(y, 463) << "held inside the vertical limit";
  // Pinned to a row, a move up and left keeps the row.
  m.SetVerticalLimits(300, 300);
  m.GetState(x, y, b);
  EXPECT_EQ(y, 300);
  while (x == 600) m.GetState(x, y, b);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 300);
  m.ReadMotion(dx, dy);
  m.ReadMotion(dx, dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}

TEST(Mouse, ClickIsSeenHeldThenReleased) {
  auto backend = Scripted("click left 50 60\n");
  Platform p(*backend);
  p.mouse.Reset();
  int x = 0, y = 0, b = 0;
  while (b == 0) p.mouse.GetState(x, y, b);
  EXPECT_EQ(b, kMouseLeft);
  EXPECT_EQ(x, 50);
  int polls = 0;
  while (b != 0) {
    p.mouse.GetState(x, y, b);
    ++polls;
  }
  EXPECT_GT(polls, 10) << "the button stays down long enough to be seen";
}

TEST(Clock, VirtualTimeAdvancesExactlyWithDelays) {
  auto backend = Scripted("clock 2026-12-22 23:59:59\n");
  Platform p(*backend);
  p.Service(PollKind::Input);
  for (int i = 0; i < 5; ++i) p.Service(PollKind::Input);  // let the clock step be issued
  TimeOfDay t0 = p.GetTime();
  EXPECT_EQ(t0.hour, 23);
  p.Delay(1500);
  TimeOfDay t1 = p.GetTime();
  CalendarDate d = p.GetDate();
  EXPECT_EQ(t1.hour, 0) << "past midnight";
  EXPECT_EQ(d.day, 23);
  EXPECT_EQ(d.weekday, 3);  // a Wednesday
  int before = t0.second * 100 + t0.hundredths;
  int after = (t1.second + 60) * 100 + t1.hundredths;
  EXPECT_NEAR(after - before, 150, 1);
}

// The clock a script starts with is the one the program starts on, hundredths included, so the
// generator is seeded from it; `at` times count from the start, however long the program kept
// a step waiting.
TEST(Clock, ScriptStartsTheClockAndTimesStepsFromTheStart) {
  auto seeded = [](const std::string& script) {
    auto backend = Scripted(script);
    Platform p(*backend);
    return std::vector<int>{p.random.Next(1000), p.random.Next(1000), p.random.Next(1000)};
  };
  EXPECT_EQ(seeded("clock 2026-12-24 09:15:02.37\n"), seeded("clock 2026-12-01 09:15:02.37\n"))
      << "the seed is the time of day";
  EXPECT_NE(seeded("clock 2026-12-24 09:15:02.37\n"), seeded("clock 2026-12-24 09:15:02.38\n"));
  EXPECT_NE(seeded("clock 2026-12-24 09:15:02.37\n"), seeded("wait 1\n"));

  // When the two keys reach the program, which may stay busy a while after the first.
  auto arrivalsOf = [](HeadlessBackend& backend, Platform& p, int busyMs) {
    std::vector<uint64_t> arrivals;
    while (arrivals.size() < 2) {
      p.Service(PollKind::Input);
      while (!p.keyboard.BufferEmpty()) {
        p.keyboard.Read();
        arrivals.push_back(backend.TicksMs());
        if (arrivals.size() == 1) p.Delay(busyMs);
      }
    }
    return arrivals;
  };
  auto backend = Scripted("clock 2026-12-24 09:15:02.37\nat 500\nkey a\nat 700\nkey b\n");
  Platform p(*backend);
  const TimeOfDay t = p.GetTime();
  EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 91502);
  EXPECT_EQ(t.hundredths, 37);
  std::vector<uint64_t> arrivals = arrivalsOf(*backend, p, 400);  // busy past the second's time
  EXPECT_NEAR(static_cast<double>(arrivals[0]), 500, 3);
  // The steps left then come as soon as the program has polled a few times for each.
  EXPECT_GE(arrivals[1], 900u);
  EXPECT_LT(arrivals[1], 920u) << "not before the program can take it";
  auto late = Scripted("at 500\nkey a\nat 700\nkey b\n");
  Platform q(*late);
  arrivals = arrivalsOf(*late, q, 0);
  EXPECT_NEAR(static_cast<double>(arrivals[1]), 700, 3) << "the second key keeps its own time";
}

// A long wait costs no real time: the clock runs ahead in steps while the program only polls,
// and the step after it comes no earlier than the wait says.
TEST(Clock, LongWaitsCostFewPolls) {
  auto backend = Scripted("wait 999999999\ntype a\n");
  Platform p(*backend);
  int polls = 0;
  TimeOfDay seen = p.GetTime();
  bool minutesMoved = true;  // every step stays under half a minute
  while (p.keyboard.BufferEmpty() && polls < 2'000'000) {
    p.Service(PollKind::Input);
    ++polls;
    TimeOfDay now = p.GetTime();
    const int step = ((now.minute - seen.minute + 60) % 60) * 60 + now.second - seen.second;
    if (step >= 30) minutesMoved = false;
    seen = now;
  }
  ASSERT_FALSE(p.keyboard.BufferEmpty());
  EXPECT_GE(backend->TicksMs(), 999'999'999u);
  EXPECT_LT(backend->TicksMs(), 999'999'999u + 100);
  EXPECT_LT(polls, 60'000);
  EXPECT_TRUE(minutesMoved);
  // The last ten seconds go at the usual pace: a short wait is not hurried.
  auto shortWait = Scripted("wait 9000\ntype a\n");
  Platform q(*shortWait);
  polls = 0;
  while (q.keyboard.BufferEmpty()) {
    q.Service(PollKind::Input);
    ++polls;
  }
  EXPECT_GE(polls, 9000);
}

TEST(Clock, RetracesComeSixtyTimesASecond) {
  auto backend = Scripted("");
  Platform p(*backend);
  uint64_t last = backend->TicksMs();
  const uint64_t start = last;
  for (int i = 0; i < 120; ++i) {
    p.WaitRetrace();
    const uint64_t now = backend->TicksMs();
    // 16 or 17 ms, give or take the millisecond the polls' own time can carry a reading over.
    EXPECT_GE(now - last, i == 0 ? 1u : 15u) << i;
    EXPECT_LE(now - last, 18u) << i;
    last = now;
  }
  EXPECT_NEAR(double(last - start), 2000, 3);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

TEST(Speaker, TonesFollowTheVirtualClock) {
  auto backend = std::make_unique<HeadlessBackend>(std::vector<ScriptStep>{}, "");
  Platform p(*backend);
  const uint64_t start = backend->TicksMs();
  p.Sound(600);
  p.Delay(100);
  p.NoSound();
  ASSERT_EQ(backend->Tones().size(), 2u);
  EXPECT_EQ(backend->Tones()[0].second, 600);
  EXPECT_EQ(backend->Tones()[1].second, 0);
  EXPECT_NEAR(static_cast<double>(backend->Tones()[1].first - backend->Tones()[0].first), 100, 1);
  EXPECT_GE(backend->Tones()[0].first, start);
}

}  // namespace
}  // namespace zr
