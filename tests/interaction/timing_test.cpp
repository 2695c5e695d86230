// The waits of the working screen on the virtual clock: the pauses of the precision correction and
// its beep, the look at "Mise au net" before the verdict, the space bar's hold, the window box's
// double click, and the close button while a tooltip is up.
#include <gtest/gtest.h>

#include "interaction/check.h"
#include "interaction/display_modes.h"
#include "interaction/precision.h"
#include "interaction/run_exercise.h"
#include "render/render_state.h"
#include "work_fixture.h"
#include "workscreen/tooltips.h"

namespace zr {
namespace {

using test::PixelOf;
using test::Pixels;
using test::Work;
using Pause = test::SnapshotBackend::Pause;

// The pauses of a quarter of a second and more from pause `from` on: what a pupil waits through.
std::vector<Pause> LongPauses(const Work& w, std::size_t from) {
  std::vector<Pause> long_;
  const std::vector<Pause>& all = w.backend.Pauses();
  for (std::size_t i = from; i < all.size(); ++i)
    if (all[i].ms >= test::SnapshotBackend::kPauseShownMs) long_.push_back(all[i]);
  return long_;
}

// The 600 Hz tones from tone `from` on, as (start, length) in milliseconds.
std::vector<std::pair<uint64_t, uint64_t>> Beeps(const Work& w, std::size_t from) {
  std::vector<std::pair<uint64_t, uint64_t>> beeps;
  const auto& tones = w.backend.Tones();
  for (std::size_t i = from; i < tones.size(); ++i)
    if (tones[i].second == 600)
      beeps.emplace_back(tones[i].first,
                         i + 1 < tones.size() ? tones[i + 1].first - tones[i].first : 0);
  return beeps;
}

Entity Circle(int x, int y, int group) {
  Entity e;
  e.kind() = kCircleContour;
  e.x() = static_cast<int16_t>(x);
  e.y() = static_cast<int16_t>(y);
  e.radius() = 8;
  e.refX() = static_cast<int16_t>(x);
  e.refY() = static_cast<int16_t>(y);
  e.group() = static_cast<int16_t>(group);
  return e;
}

struct PrecisionWaitCase {
  const char* what;
  int level, ox, oy;  // the circle pasted (ox, oy) away from the solution's
  CrossesFollow follow;
  bool asks;  // the question of the first levels comes (answered Corriger, then Revenir)
  int waitMs;
};

TEST(PrecisionWaits, TheCorrectionIsShownForItsTimeAndOnlyASmallOneBeeps) {
  const PrecisionWaitCase cases[] = {
      {"one pixel at level 3: beep, half a second", 3, 1, 0, CrossesFollow::Yes, false, 500},
      {"one pixel both ways at level 1", 1, 1, 1, CrossesFollow::Yes, false, 500},
      {"two pixels at level 1 with the crosses: 2 s", 1, 2, 0, CrossesFollow::Yes, true, 2000},
      {"two pixels one way, one the other: asked, 2 s", 1, 1, 2, CrossesFollow::Yes, true, 2000},
      {"two pixels after a special placement", 1, 0, 2, CrossesFollow::No, true, 500},
  };
  for (const PrecisionWaitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Work w(c.asks ? "wait 300\nkey C\nkey R\n" : "");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, c.level));
    Exercise& ex = w.p->exercise;
    ex.solution.view(1) = View{};
    ex.solution.view(1).slot(1) = Circle(10, 10, 5);
    ex.pupilDrawing.view(1) = View{};
    ex.pupilDrawing.view(1).slot(1) = Circle(10 + c.ox, 10 + c.oy, 5);
    RedrawViews(*w.p, false, EndOfAction::No, ClearArea::Yes);
    const std::size_t pauses = w.backend.Pauses().size(), tones = w.backend.Tones().size();
    CorrectPrecision(*w.p, 1, 5, 1, StartedFrom::Keyboard, c.follow, PasteKind::First);

    const std::vector<Pause> seen = LongPauses(w, pauses);
    const auto beeps = Beeps(w, tones);
    if (!c.asks) {
      // A beep of a tenth of a second, then the wait.
      ASSERT_EQ(beeps.size(), 1u);
      EXPECT_EQ(beeps[0].second, 100u);
      ASSERT_EQ(seen.size(), 2u);
      EXPECT_EQ(seen[0].atMs, beeps[0].first);
      EXPECT_EQ(seen[1].atMs, beeps[0].first + 100);
    } else {
      EXPECT_TRUE(beeps.empty());
      ASSERT_EQ(seen.size(), 1u);
    }
    const Pause& wait = seen.back();
    EXPECT_EQ(wait.ms, c.waitMs);
    // Meanwhile the card is still where it was pasted, and the cross is already at its
    // corrected place when it follows.
    const auto sign = [](int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    const int pastedX = c.ox != 0 ? 116 + c.ox + 8 * sign(c.ox) : 116;
    const int pastedY = c.ox != 0 ? 149 - c.oy : 149 - c.oy - 8 * sign(c.oy);
    EXPECT_EQ(PixelOf(wait.screen, pastedX, pastedY), 15);
    if (c.follow == CrossesFollow::Yes) {
      EXPECT_EQ(PixelOf(wait.screen, 106 - c.ox, 159 + c.oy + 6), 12);
      EXPECT_EQ(PixelOf(wait.screen, 106, 159 + 6), c.ox == 0 ? 12 : 0);
    }
  }
}

// What the drawing area shows of its crosses: the front cross's right arm.
bool CrossShown(const Pixels& screen) {
  return PixelOf(screen, 106 + 6, 159) == 12;
}

TEST(CheckWaits, TheDrawingIsShownInMiseAuNetForASecondBeforeTheVerdict) {
  for (bool fairCopyBefore : {false, true}) {
    SCOPED_TRACE(fairCopyBefore ? "already in Mise au net" : "in the colours of the work");
    Work w("wait 3000\nkey Enter\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    if (fairCopyBefore) ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
    const Pixels before = w.Now();
    const uint64_t start = w.backend.TicksMs();
    const std::size_t pauses = w.backend.Pauses().size();
    CheckDrawing(*w.p, StartedFrom::Keyboard);
    EXPECT_EQ(w.p->interaction.attempts, 1) << "nothing pasted: wrong";

    // The verdict's box stands over the centre of the drawing area once it has come.
    const auto boxShown = [&before](const Pixels& screen) {
      return PixelOf(screen, 300, 250) != PixelOf(before, 300, 250);
    };
    const std::vector<Pause> seen = LongPauses(w, pauses);
    ASSERT_GE(seen.size(), 2u);
    if (!fairCopyBefore) {
      EXPECT_LE(seen[0].atMs, start + 5);
      EXPECT_EQ(seen[0].ms, 1000);
      EXPECT_FALSE(CrossShown(seen[0].screen)) << "shown in Mise au net";
      EXPECT_FALSE(boxShown(seen[0].screen));
      EXPECT_GE(seen[1].atMs, seen[0].atMs + 1000);
      EXPECT_TRUE(boxShown(seen[1].screen));
    } else {
      EXPECT_TRUE(boxShown(seen[0].screen)) << "the verdict at once";
      EXPECT_LE(seen[0].atMs, start + 10);
      for (const Pause& p : seen) EXPECT_LT(p.ms, 1000);
    }
  }
}

// The preparation box's cross, dotted in colour 12 around its point.
bool PreparationCrossShown(const Pixels& screen, const RenderState& rs) {
  int dots = 0;
  for (int x = rs.prepPoint.x - 8; x <= rs.prepPoint.x + 8; ++x)
    dots += PixelOf(screen, x, rs.prepPoint.y) == kHighlightColour;
  return dots > 3;
}

TEST(SpaceBar, ATapHidesThePreparationCrossForOneSecond) {
  Work w("wait 50\nkey Space\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  ASSERT_TRUE(PreparationCrossShown(w.Now(), w.p->render)) << "a card is selected";
  while (!KeyPressed(w.p->ui)) {
  }
  const uint64_t start = w.backend.TicksMs();
  const std::size_t pauses = w.backend.Pauses().size();
  HandleKey(*w.p);
  const std::vector<Pause> seen = LongPauses(w, pauses);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].ms, 1000);
  EXPECT_LE(seen[0].atMs, start + 5);
  EXPECT_FALSE(PreparationCrossShown(seen[0].screen, w.p->render));
  EXPECT_LT(w.backend.TicksMs() - start, 1010u);
  EXPECT_TRUE(PreparationCrossShown(w.Now(), w.p->render));
  EXPECT_FALSE(w.p->render.hideCross);
}

TEST(SpaceBar, HeldItKeepsTheCrossHiddenUntilASecondAfterTheRelease) {
  // Held from 0.1 s to 2.6 s; then Q and "Oui" end the exercise loop.
  Work w("at 100\ndown Space\nat 2600\nup Space\nwait 1500\nshot after\nkey Q\nwait 300\nkey O\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  ASSERT_TRUE(PreparationCrossShown(w.Now(), w.p->render));
  const std::size_t pauses = w.backend.Pauses().size();
  RunExercise(*w.p);
  std::vector<Pause> hidden;
  for (const Pause& p : LongPauses(w, pauses))
    if (p.ms == 1000) hidden.push_back(p);
  ASSERT_GE(hidden.size(), 3u);
  EXPECT_LE(hidden.front().atMs, 110u);
  for (std::size_t i = 0; i < hidden.size(); ++i) {
    EXPECT_FALSE(PreparationCrossShown(hidden[i].screen, w.p->render)) << "at " << hidden[i].atMs;
    if (i > 0) {
      // The repeats of the held bar hide it again at once (the time the loop takes to see one).
      EXPECT_LE(hidden[i].atMs, hidden[i - 1].atMs + 1000 + 100) << "back to back";
    }
  }
  const uint64_t shownAgain = hidden.back().atMs + 1000;
  EXPECT_GE(shownAgain, 2600u);
  EXPECT_LE(shownAgain, 2600u + 1000 + 20);
  EXPECT_TRUE(PreparationCrossShown(w.backend.Snapshot("after"), w.p->render));
}

TEST(WindowBox, TwoPressesWithinHalfASecondAskToLeave) {
  struct Case {
    int gapMs;  // from the first press to the second
    bool asks;
  };
  for (const Case c : {Case{450, true}, Case{550, false}}) {
    SCOPED_TRACE(c.gapMs);
    // A late second press is a first press again, whose time runs out; then Q and "Oui".
    const std::string script = "move 12 8\nat 100\npress left\nat 200\nrelease left\nat " +
                               std::to_string(100 + c.gapMs) +
                               "\npress left\nwait 100\nrelease left\nwait 300\nkey O\n"
                               "wait 700\nkey Q\nwait 300\nkey O\n";
    Work w(script);
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    RunExercise(*w.p);
    EXPECT_TRUE(w.p->session.endOfSession);
    EXPECT_EQ(w.p->session.farewellPicture, c.asks) << "left by the window box, not by Q";
  }
}

TEST(CloseButton, WhileATooltipIsUpTheQuitQuestionComesAtOnce) {
  // The tooltip of the perspective button is up when the window's close button is pressed; the
  // pointer never moves again.
  Work w(
      "move 573 30\nwait 700\nshot tip\nat 1500\nclose\nwait 100\nshot question\nkey O\n"
      "wait 500\nkey O\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  w.p->ui.work.tooltips.on = true;
  const std::size_t tones = w.backend.Tones().size();
  RunExercise(*w.p);
  EXPECT_TRUE(w.p->session.endOfSession);
  const Rect label = TooltipLabel(573, 30, "perspective");
  EXPECT_EQ(PixelOf(w.backend.Snapshot("tip"), label.x1 + 2, label.y1 + 2), kTooltipColour);
  const Pixels& question = w.backend.Snapshot("question");
  EXPECT_NE(PixelOf(question, label.x1 + 2, label.y1 + 2), kTooltipColour) << "the label is gone";
  // The quit question's beep, as soon as the request came.
  const auto beeps = Beeps(w, tones);
  ASSERT_FALSE(beeps.empty());
  EXPECT_GE(beeps[0].first, 1500u);
  EXPECT_LE(beeps[0].first, 1500u + 20);
  int titleRed = 0;  // the "Abandon" box's title band, in colour 4, over the centre
  for (int y = 150; y < 250; ++y) titleRed += PixelOf(question, 320, y) == 4;
  EXPECT_GT(titleRed, 0);
}

}  // namespace
}  // namespace zr
