// When a poll that finds nothing lets the program rest, and until when: at once for a loop that
// waits for input alone, not before its next clock reading for one that reads the clock on every
// pass, never past what the clock readings need; and the pointer's motion worked out from its
// positions.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/null_backend.h"
#include "platform/platform.h"

namespace zr {
namespace {

// A backend on a hand-driven clock that records the rests asked of it.
class RestingBackend final : public NullBackend {
 public:
  explicit RestingBackend(bool showsFrames) : NullBackend(showsFrames) {}
  void Rest(std::vector<BackendEvent>&, uint64_t untilMs) override { rests.push_back(untilMs); }
  void Move(int x, int y) {
    BackendEvent e;
    e.type = BackendEvent::Type::MouseMoved;
    e.x = x;
    e.y = y;
    input.push_back(e);
  }
  std::vector<uint64_t> rests;  // the end of each rest asked for
};

// The clock at 1000 ms, at the start of a hundredth: a reading then ends at 1011 (the tick
// counter truncates). Without frames (`showsFrames` false) no held-back frame ends a rest; with
// them the first one went out at 1000.
struct Settled {
  explicit Settled(bool showsFrames = false) : b(showsFrames) {
    p.graphics.InitGraph();
    p.Service(PollKind::Input);
    b.rests.clear();
  }
  RestingBackend b;
  Platform p{b};
};

TEST(RestPolicy, AfterInputALoopGetsAFewQuietPollsThenRests) {
  Settled s;
  s.b.Move(100, 100);
  s.p.Service(PollKind::Input);
  for (int i = 0; i < 31; ++i) s.p.Service(PollKind::Input);
  EXPECT_TRUE(s.b.rests.empty());
  s.p.Service(PollKind::Input);
  ASSERT_EQ(s.b.rests.size(), 1u);
  EXPECT_EQ(s.b.rests[0], s.b.nowMs + 250) << "until input, looking at the signals meanwhile";
}

TEST(RestPolicy, ALoopThatReadsTheClockPollsOnUntilItsReading) {
  Settled s;
  s.p.GetTime();
  s.p.ClockWantedIn(20);
  s.p.Service(PollKind::Input);
  ASSERT_EQ(s.b.rests.size(), 1u);
  EXPECT_EQ(s.b.rests[0], 1011u + 190u) << "until the loop wants the clock";

  // Input, then the polls of a pass before its reading: none rests.
  s.b.Move(50, 60);
  s.p.Service(PollKind::Input);
  for (int i = 0; i < 31; ++i) s.p.Service(PollKind::Input);
  EXPECT_EQ(s.b.rests.size(), 1u);
  s.p.GetTime();
  s.p.ClockWantedIn(3);
  s.p.Service(PollKind::Input);
  ASSERT_EQ(s.b.rests.size(), 2u);
  EXPECT_EQ(s.b.rests[1], 1011u + 20u);

  // Two readings in one pass (2 ms apart, or the second would rest a millisecond as a tight loop
  // of readings does): the earlier one's need is kept.
  s.p.GetTime();
  s.p.ClockWantedIn(5);
  s.b.nowMs += 2;
  s.p.GetTime();
  s.p.ClockWantedIn(Backend::kNoClockWanted);
  s.p.Service(PollKind::Input);
  ASSERT_EQ(s.b.rests.size(), 3u);
  EXPECT_EQ(s.b.rests[2], 1011u + 40u);

  // A loop that no longer reads the clock rests after its quiet polls.
  s.b.Move(51, 60);
  s.p.Service(PollKind::Input);
  for (int i = 0; i < 31; ++i) s.p.Service(PollKind::Input);
  EXPECT_EQ(s.b.rests.size(), 3u);
  s.p.Service(PollKind::Input);
  ASSERT_EQ(s.b.rests.size(), 4u);
}

// A loop that looks at the keys between sleeps (a blinking cursor, a timed wait a key can end)
// keeps its pace: its polls never rest, however long it runs.
TEST(RestPolicy, ALoopThatSleepsBetweenItsPollsNeverRestsInThem) {
  Settled s;
  s.p.Delay(50);  // what came before the loop kept time too (a step of a fade, a drawing's pause)
  for (int i = 0; i < 100; ++i) {
    s.p.Service(PollKind::Input);
    if (i % 10 != 9) s.p.Service(PollKind::Input);  // some passes look twice
    s.p.Delay(50);
  }
  EXPECT_TRUE(s.b.rests.empty());
  EXPECT_EQ(s.b.nowMs, 1000u + 101u * 50u);
}

TEST(RestPolicy, TheHeldBackFrameAndTheLongestRestBoundARest) {
  Settled s(/*showsFrames=*/true);
  s.p.GetTime();
  s.p.ClockWantedIn(90);  // 0.9 s
  s.p.Service(PollKind::Input);
  ASSERT_EQ(s.b.rests.size(), 1u);
  EXPECT_EQ(s.b.rests[0], 1000u + 250u);
  s.b.nowMs += 3;
  s.p.GetTime();
  s.p.ClockWantedIn(90);
  s.p.graphics.PutPixel(1, 1, 3);  // 3 ms after the frame: the next is due at 1016
  s.p.Service(PollKind::Input);
  ASSERT_EQ(s.b.rests.size(), 2u);
  EXPECT_EQ(s.b.rests[1], 1016u);
}

// A window taking a stream of input (a pointer moving) does not wake for every event: a rest
// that starts less than a frame after the last one, with input less than a frame old, sleeps,
// blind to input, until the next frame is due, then waits as before. A rest after a quiet spell,
// after a frame of the program's own (a blinking cursor), or a script's, waits at once.
TEST(RestPolicy, AWindowTakingInputRestsFromOneFrameToTheNext) {
  struct Window final : NullBackend {
    explicit Window(bool realTime) : NullBackend(/*showsFrames=*/true), realTime_(realTime) {}
    bool InRealTime() const override { return realTime_; }
    void Rest(std::vector<BackendEvent>&, uint64_t untilMs) override {
      rests.emplace_back(nowMs, untilMs);
    }
    void Key() {
      BackendEvent e;
      e.type = BackendEvent::Type::Key;
      e.stroke = {'a', 0x1E};
      input.push_back(e);
    }
    std::vector<std::pair<uint64_t, uint64_t>> rests;  // (when it began, until)
    bool realTime_;
  };
  for (const bool realTime : {true, false}) {
    Window b(realTime);
    Platform p(b);
    p.graphics.InitGraph();
    p.Service(PollKind::Input);  // the first frame goes out at 1000
    b.nowMs = 1004;
    b.Key();
    p.Service(PollKind::Input);
    p.GetTime();
    p.ClockWantedIn(Backend::kNoClockWanted);
    p.Service(PollKind::Input);
    ASSERT_EQ(b.rests.size(), 1u) << realTime;
    EXPECT_EQ(b.rests[0].first, realTime ? 1016u : 1004u) << realTime;
    EXPECT_EQ(b.rests[0].second, 1004u + 250u) << realTime;
    // A rest that must end sooner (a reading's hundredth, a click's hold) sleeps no longer.
    b.nowMs = 1020;
    p.graphics.PutPixel(1, 1, 2);
    p.Service(PollKind::Input);  // a frame at 1020
    b.nowMs = 1021;
    b.Key();
    p.Service(PollKind::Input);
    b.nowMs = 1022;
    p.GetTime();  // its hundredth ends at 1033, before the next frame at 1036
    p.Service(PollKind::Input);
    ASSERT_EQ(b.rests.size(), 2u) << realTime;
    EXPECT_EQ(b.rests[1], std::make_pair(realTime ? uint64_t{1033} : 1022u, uint64_t{1033}))
        << realTime;
    // Long after the last frame and the last input, or just after a frame but long after the
    // input: the rest waits for input at once.
    for (const bool frame : {false, true}) {
      b.nowMs += 100;
      if (frame) {
        p.graphics.PutPixel(1, 1, 3);
        p.Service(PollKind::Input);
        b.nowMs += 2;
      }
      const std::size_t before = b.rests.size();
      const uint64_t asked = b.nowMs;
      p.GetTime();
      p.ClockWantedIn(Backend::kNoClockWanted);
      p.Service(PollKind::Input);
      ASSERT_EQ(b.rests.size(), before + 1) << realTime;
      EXPECT_EQ(b.rests.back().first, asked) << realTime << frame;
    }
  }
}

// A delay that a key ends rests until the key or its end, not in steps of its own: a blinking
// cursor wakes at its edges alone.
TEST(RestPolicy, ADelayAKeyEndsRestsUntilTheKeyOrItsEnd) {
  struct Sleeper final : NullBackend {
    bool InRealTime() const override { return true; }
    void Rest(std::vector<BackendEvent>& events, uint64_t untilMs) override {
      ++rests;
      if (keyAtMs > untilMs) {
        nowMs = untilMs;
        return;
      }
      nowMs = std::max(nowMs, keyAtMs);
      keyAtMs = Backend::kNoWake;
      BackendEvent e;
      if (press) {
        e.type = BackendEvent::Type::MouseButton;
        e.button = kMouseLeft;
        e.down = true;
      } else {
        e.type = BackendEvent::Type::Key;
        e.stroke = {'a', 0x1E};
      }
      events.push_back(e);
    }
    uint64_t keyAtMs = Backend::kNoWake;  // when a key (or the press) comes
    bool press = false;                   // a button goes down instead of a key
    int rests = 0;
  };
  Sleeper b;
  Platform p(b);
  p.Service(PollKind::Input);  // the start's clock reading: a rest to the end of its hundredth
  ASSERT_EQ(b.nowMs, 1011u);
  b.rests = 0;
  const uint64_t polls = p.PollCount();
  EXPECT_FALSE(p.DelayUnlessKey(300));
  EXPECT_EQ(b.nowMs, 1311u);
  EXPECT_EQ(b.rests, 2) << "one rest, cut once to look at the stop signals";
  EXPECT_EQ(p.PollCount() - polls, 2u) << "each rest at the first quiet poll: no polls before it";
  b.keyAtMs = 1400;
  EXPECT_TRUE(p.DelayUnlessKey(300));
  EXPECT_EQ(b.nowMs, 1400u);
  EXPECT_EQ(p.keyboard.Read().character, 'a');
  // A press ends the delay only when asked to (the name field's blink in the start dialog).
  b.press = true;
  b.keyAtMs = 1500;
  EXPECT_FALSE(p.DelayUnlessKey(300, true)) << "no key came";
  EXPECT_EQ(b.nowMs, 1500u) << "the press ended the delay";
  EXPECT_FALSE(p.DelayUnlessKey(200)) << "the button still held";
  EXPECT_EQ(b.nowMs, 1700u) << "a press ended a delay that waits for a key only";
}

// In real time the polls of one millisecond look at the window once; a backend paced by the
// program's polls (a script) is looked at by every poll.
TEST(RestPolicy, InRealTimeThePollsOfOneMillisecondLookOnce) {
  struct Counting final : NullBackend {
    explicit Counting(bool realTime) : realTime_(realTime) {}
    bool InRealTime() const override { return realTime_; }
    void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keys) override {
      ++pumps;
      NullBackend::Pump(events, kind, keys);
    }
    int pumps = 0;
    bool realTime_;
  };
  for (const bool realTime : {true, false}) {
    Counting b(realTime);
    Platform p(b);
    p.Delay(0);  // a loop that keeps time: its polls do not rest
    const int before = b.pumps;
    for (int i = 0; i < 10; ++i) p.Service(PollKind::Input);
    b.nowMs += 1;
    p.Service(PollKind::Input);
    EXPECT_EQ(b.pumps - before, realTime ? 1 : 11) << realTime;
  }
}

// The device reports positions; its motion (the mickeys) is counted from where it was last seen
// or put.
TEST(RestPolicy, PointerMotionIsCountedFromTheLastPositionSeenOrPut) {
  Settled s;
  int dx = 0, dy = 0;
  s.b.Move(330, 236);
  s.p.mouse.ReadMotion(dx, dy);
  EXPECT_EQ(dx, 10);
  EXPECT_EQ(dy, -8);  // two mickeys a row
  s.p.mouse.SetPosition(100, 100);
  s.b.Move(104, 101);
  s.p.mouse.ReadMotion(dx, dy);
  EXPECT_EQ(dx, 4);
  EXPECT_EQ(dy, 2);
}

}  // namespace
}  // namespace zr
