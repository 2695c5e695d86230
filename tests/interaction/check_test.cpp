// The drawing check as the pupil meets it: the fair copy kept after a first failure until the next
// action, the grade brought up to date before the drawing is judged; run headless on the fixture.
#include "interaction/check.h"

#include <gtest/gtest.h>

#include "interaction/display_modes.h"
#include "interaction/run_exercise.h"
#include "scoring/worked_time.h"
#include "work_fixture.h"

namespace zr {
namespace {

using test::Work;

// What a screen shows of the sprites (arrangement 1, crosses at the views' origins).
bool CrossesShown(const test::Pixels& s) {
  return test::PixelOf(s, 106 + 6, 159) == 12;
}
bool LinesShown(const test::Pixels& s) {
  int dots = 0;
  for (int y = 262; y < 270; ++y) dots += test::PixelOf(s, 106, y) == 7;
  return dots > 0;
}

// The exercise loop, run until the script closes the window and confirms; without tooltips,
// which would take keys of the script while the pointer stands still.
void RunUntilClosed(Work& w) {
  w.p->ui.work.tooltips.on = false;
  RunExercise(*w.p);
  ASSERT_TRUE(w.p->session.endOfSession);
}
// The quit question beeps and empties the keyboard before it waits: the answer comes later.
constexpr const char* kClose = "wait 100\nclose\nwait 1000\nkey o\nwait 100\n";

// After "C'est Faux." the drawing stays in "Mise au net" until the pupil's next action, with or
// without the correspondence lines; that action leaves it and gives the lines back as they were
// (L shows them in any case).
TEST(CheckDrawing, AFirstFailureKeepsTheFairCopyUntilTheNextAction) {
  struct Case {
    const char* what;
    bool linesOn;
    std::string next;  // the pupil's next action
    bool linesAfter;
  };
  const std::string paste = "key c\nwait 200\nkey 5\n";
  const Case cases[] = {
      {"lines on, then M", true, "key m\n", true},
      {"lines on, then a paste with C", true, paste, true},
      {"lines on, then L", true, "key l\n", true},
      {"lines off, then M", false, "key m\n", false},
      {"lines off, then a paste with C", false, paste, false},
      {"lines off, then L", false, "key l\n", true},
  };
  for (const Case& c : cases) {
    // J, the verdict box closed with Enter once it is up (after the look of a second), a look,
    // the next action, a look.
    Work w(std::string(c.linesOn ? "" : "wait 100\nkey l\n") +
           "wait 100\nkey j\nwait 3000\nkey Enter\nwait 500\nshot kept\nwait 100\n" + c.next +
           "wait 500\nshot after\n" + kClose);
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    ASSERT_NO_FATAL_FAILURE(RunUntilClosed(w));
    ASSERT_EQ(w.p->interaction.attempts, 1) << c.what;
    const test::Pixels& kept = w.backend.Snapshot("kept");
    ASSERT_EQ(test::PixelOf(kept, 300, 230), 0) << c.what << ": the verdict box is closed";
    EXPECT_FALSE(LinesShown(kept)) << c.what;
    EXPECT_FALSE(CrossesShown(kept)) << c.what;
    const test::Pixels& after = w.backend.Snapshot("after");
    EXPECT_EQ(LinesShown(after), c.linesAfter) << c.what;
    EXPECT_TRUE(CrossesShown(after)) << c.what;
    EXPECT_FALSE(w.p->interaction.fairCopyOn) << c.what;
    EXPECT_EQ(w.p->session.linesOn, c.linesAfter) << c.what;
  }
}

int32_t WorkedSeconds(const SessionRecord& r) {
  return (r.workedHours * 60 + r.workedMinutes) * 60 + r.workedSeconds;
}

// The worked time the session clock gives now.
int32_t WorkedSecondsNow(Work& w) {
  SessionRecord r = w.p->score.record;
  ReadClock(r, ClockTime{w.platform.GetTime().hour, w.platform.GetTime().minute,
                         w.platform.GetTime().second});
  ComputeWorkedTime(r, w.p->score.clock);
  return WorkedSeconds(r);
}

// The grade and the results file are brought up to date when the check starts, before the drawing
// is shown in "Mise au net" for a second and judged: the worked time they hold is the time the
// pupil asked for the check.
TEST(CheckDrawing, TheGradeIsUpdatedBeforeTheDrawingIsJudged) {
  // Enter for the verdict box, well after the check has begun (the box empties the keyboard).
  Work w("wait 20000\nkey Enter\nwait 50\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  // Some work first, and the clock early in a second, so that the look of one second that
  // precedes the verdict moves the worked time on.
  while (WorkedSecondsNow(w) < 5 || w.platform.GetTime().hundredths > 20)
    w.platform.Service(PollKind::Time);
  const int32_t asked = WorkedSecondsNow(w);
  CheckDrawing(*w.p, StartedFrom::Keyboard);
  ASSERT_EQ(w.p->interaction.attempts, 1) << "a first failure: the only update is the first";
  EXPECT_EQ(WorkedSeconds(w.p->score.record), asked);
  EXPECT_GT(WorkedSecondsNow(w), asked) << "the check took time after the update";
}

}  // namespace
}  // namespace zr
