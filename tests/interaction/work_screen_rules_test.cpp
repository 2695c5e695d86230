// Rules of the working screen that hold whatever the pupil does: no form names at levels 6 and 7,
// the C key's target digits in blue at their places, and the redraw that ends a pause in "Mise
// au net" leaving no sprite behind.
#include <gtest/gtest.h>

#include "interaction/display_modes.h"
#include "interaction/placing.h"
#include "interaction/work_steps.h"
#include "render/preparation_box.h"
#include "work_fixture.h"
#include "workscreen/regions.h"
#include "workscreen/screen_layout.h"

namespace zr {
namespace {

using test::PixelOf;
using test::Pixels;
using test::Work;

// The blue (1) bar of the form-name label above the preparation box.
int LabelBlue(const Work& w) {
  int n = 0;
  for (int y = kFormNameRect.y1; y <= kFormNameRect.y2; ++y)
    for (int x = kFormNameRect.x1; x <= kFormNameRect.x2; ++x) n += w.At(x, y) == 1;
  return n;
}

TEST(FormNames, TheSwitchCannotTurnThemOnAtLevelsSixAndSeven) {
  for (int level = 1; level <= 7; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Work w;
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, level));
    Planovia& p = *w.p;
    // Names off, and the preparation box drawn so.
    p.settings.formNamesOn = false;
    p.ui.work.regions[kRegionFormName] = Rect{};
    ClearPreparationBox(p.ui, p.render);
    ASSERT_NE(p.render.selectedGroup, 0) << "a card is selected";
    DrawPreparationBox(p.ui, p.render, p.exercise.proposedEntities, SettingsOf(p),
                       p.render.selectedGroup, NameLabel::Show);
    ASSERT_EQ(LabelBlue(w), 0);
    ToggleFormNames(p);
    const bool on = level <= 5;
    EXPECT_EQ(p.settings.formNamesOn, on);
    EXPECT_EQ(p.ui.work.regions[kRegionFormName], on ? kFormNameRect : Rect{});
    EXPECT_EQ(LabelBlue(w) > 20, on) << "the label";
  }
}

TEST(TargetDigits, BlueAtTheirPlacesForEachArrangement) {
  struct Digit {
    int x, y;  // centre
  };
  struct Case {
    int arrangement;
    Digit digits[3];
  };
  const Case cases[] = {
      {1, {{200, 248}, {226, 248}, {200, 274}}},
      {2, {{200, 248}, {226, 248}, {226, 274}}},
      {3, {{200, 248}, {226, 274}, {200, 274}}},
      {4, {{200, 274}, {226, 274}, {226, 248}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "arrangement " << c.arrangement);
    // A key that names no view: the digits go again.
    Work w("wait 100\nshot digits\nkey 9\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(c.arrangement));
    const Pixels before = w.Now();
    PasteByViewNumber(*w.p);
    EXPECT_EQ(w.p->interaction.pasteCount, 0);
    const Pixels& shot = w.backend.Snapshot("digits");
    auto inDigit = [&c](int x, int y) {
      for (const Digit& d : c.digits)
        if (x >= d.x - 4 && x <= d.x + 3 && y >= d.y - 4 && y <= d.y + 3) return true;
      return false;
    };
    // Over the drawing area only the digits changed, all of them in blue.
    int changedOutside = 0;
    for (int y = 51; y <= 475; ++y)
      for (int x = 5; x <= 422; ++x) {
        const bool changed = PixelOf(shot, x, y) != PixelOf(before, x, y);
        if (changed && !inDigit(x, y)) ++changedOutside;
        if (changed && inDigit(x, y)) {
          EXPECT_EQ(PixelOf(shot, x, y), 1) << x << ", " << y;
        }
      }
    EXPECT_EQ(changedOutside, 0);
    for (const Digit& d : c.digits) {
      int blue = 0;
      for (int y = d.y - 4; y <= d.y + 3; ++y)
        for (int x = d.x - 4; x <= d.x + 3; ++x) blue += PixelOf(shot, x, y) == 1;
      EXPECT_GE(blue, 8) << "a digit at " << d.x << ", " << d.y;
    }
  }
}

TEST(RedrawViews, APauseInMiseAuNetGivesTheScreenBackWithoutTheCrosses) {
  // The crosses were last drawn over the correspondence lines; "Mise au net" took both away.
  // The redraw that ends the pause must not put back what lay under crosses no longer shown.
  Work w("wait 100\nkey Space\n");
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
  ASSERT_TRUE(w.p->session.linesOn);
  ToggleFairCopy(*w.p, false, StartedFrom::Keyboard);
  const Pixels before = w.Now();
  Pause(*w.p);
  EXPECT_EQ(test::FirstDifference(before, w.Now()), "");
}

}  // namespace
}  // namespace zr
