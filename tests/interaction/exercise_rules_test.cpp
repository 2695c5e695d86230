// What the working screen keeps from one exercise to the next and how it answers the window and
// the pause: the form-name label's region and band, the close button's quit question, the session
// clock stopped by the pause; run headless on the fixture block.
#include <gtest/gtest.h>

#include "interaction/display_modes.h"
#include "interaction/placing.h"
#include "interaction/run_exercise.h"
#include "scoring/worked_time.h"
#include "work_fixture.h"
#include "workscreen/regions.h"
#include "workscreen/tooltips.h"

namespace zr {
namespace {

using test::Work;

// Region 38, the label, is live only while the names are shown: its tooltip "nom forme" must
// not show over an empty band.
TEST(FormNameRegion, LiveOnlyWhileTheNamesAreShown) {
  struct Case {
    const char* what;
    int level;
    bool formNamesOn;
    bool live;
  };
  const Case cases[] = {{"names on", 1, true, true},
                        {"names switched off", 1, false, false},
                        {"level 6 switches them off", 6, true, false}};
  for (const Case& c : cases) {
    Work w;
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, c.level));
    w.p->settings.formNamesOn = c.formNamesOn;
    ASSERT_NO_FATAL_FAILURE(w.NextExercise());
    const RegionTable& t = w.p->ui.work.regions;
    EXPECT_EQ(t[kRegionFormName] == kFormNameRect, c.live) << c.what;
    EXPECT_EQ(TooltipRegionAt(t, 533, 56) == kRegionFormName, c.live) << c.what;
  }
}

// The tall strokes of a name reach the well's edge above the label (rows 49 and 50): a later
// exercise without names shows the edge as drawn, in every column of the box.
TEST(FormNameLabel, NoStrokeOfANameStaysIntoTheNextExercise) {
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  auto edgeIntact = [&w] {
    int wrong = 0;
    for (int x = 432; x <= 634; ++x) wrong += (w.At(x, 49) != 8) + (w.At(x, 50) != 15);
    return wrong;
  };
  // The fixture's first card at level 1 is "arrondi / congé", whose slash rises to row 49.
  ASSERT_GT(edgeIntact(), 0) << "the label reaches the edge";
  w.p->settings.formNamesOn = false;
  ASSERT_NO_FATAL_FAILURE(w.NextExercise());
  w.Look("form_name_band_next_exercise");
  EXPECT_EQ(edgeIntact(), 0);
  EXPECT_EQ(w.At(533, 55), 0) << "no label";
}

// The window's close button during an exercise asks the quit question (with its beep); "Non"
// goes on working, "Oui" ends the session.
TEST(CloseButton, AsksTheQuitQuestionDuringAnExercise) {
  Work w(
      "wait 100\nclose\nwait 1000\nshot question\nkey n\nwait 200\nshot going_on\nwait 100\n"
      "close\nwait 1000\nkey o\nwait 100\n"
      // Were the button ignored, Q ends the run so that the checks below report it.
      "key q\nwait 1000\nkey o\nwait 100\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  w.p->ui.work.tooltips.on = false;  // a tooltip would take the script's keys
  RunExercise(*w.p);
  EXPECT_TRUE(w.p->session.endOfSession);
  EXPECT_FALSE(w.platform.quitRequested);
  const test::Pixels& question = w.backend.Snapshot("question");
  EXPECT_EQ(test::PixelOf(question, 229, 172), 4) << "the question's red title band";
  const test::Pixels& goingOn = w.backend.Snapshot("going_on");
  EXPECT_NE(test::PixelOf(goingOn, 229, 172), 4) << "Non closes it and the work goes on";
  int beeps = 0;
  for (int hz : w.Pitches()) beeps += hz == 600;
  EXPECT_EQ(beeps, 2) << "one beep a question";
}

int32_t WorkedSecondsNow(Work& w) {
  SessionRecord r = w.p->score.record;
  const TimeOfDay t = w.platform.GetTime();
  ReadClock(r, ClockTime{t.hour, t.minute, t.second});
  ComputeWorkedTime(r, w.p->score.clock);
  return (r.workedHours * 60 + r.workedMinutes) * 60 + r.workedSeconds;
}

// Three minutes of pause do not count in the worked time.
TEST(Pause, StopsTheWorkedTimeClock) {
  Work w("wait 100\nwait 180000\nkey a\nwait 100\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  const int32_t before = WorkedSecondsNow(w);
  const uint64_t start = w.backend.TicksMs();
  Pause(*w.p);
  ASSERT_GE(w.backend.TicksMs() - start, 180000u) << "the pause lasted three minutes";
  EXPECT_LE(WorkedSecondsNow(w) - before, 2);
}

}  // namespace
}  // namespace zr
