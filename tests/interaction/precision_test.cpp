// The precision correction after a paste: the candidate rule, the levels and offsets that are
// corrected, the questions of the first levels, the crosses that follow, and the screen after.
#include "interaction/precision.h"

#include <gtest/gtest.h>

#include "interaction/display_modes.h"
#include "work_fixture.h"

namespace zr {
namespace {

using test::Work;

// The reference point is the centre, so a paste that is off shifts x, y, refX and refY alike, and
// a correction has to move all four back.
Entity Circle(int x, int y, int radius, int group) {
  Entity e;
  e.kind() = kCircleContour;
  e.x() = static_cast<int16_t>(x);
  e.y() = static_cast<int16_t>(y);
  e.radius() = static_cast<int16_t>(radius);
  e.refX() = static_cast<int16_t>(x);
  e.refY() = static_cast<int16_t>(y);
  e.group() = static_cast<int16_t>(group);
  return e;
}

// The reference point is the first end as passed. Passing the ends the other way round therefore
// gives another reference point for the same stroke on the screen.
Entity Segment(int x1, int y1, int x2, int y2, int group) {
  Entity e;
  e.kind() = kLineContour;
  e.x() = static_cast<int16_t>(x1);
  e.y() = static_cast<int16_t>(y1);
  e.x2() = static_cast<int16_t>(x2);
  e.y2() = static_cast<int16_t>(y2);
  e.refX() = static_cast<int16_t>(x1);
  e.refY() = static_cast<int16_t>(y1);
  e.group() = static_cast<int16_t>(group);
  return e;
}

// Slots are filled from 1 in the order given, so in the two-stroke views below the pasted stroke
// is slot 2.
View ViewOf(std::initializer_list<Entity> strokes) {
  View v;
  int j = 1;
  for (const Entity& e : strokes) v.slot(j++) = e;
  return v;
}

// The expected offset is the reference minus the candidate: a reference at (11, 41) against a
// solution circle at (10, 40) gives (1, 1). A candidate has to pass on both axes by itself; a good
// x is not combined with a bad y.
TEST(PrecisionOffset, ACandidateCountsOnlyWithinTheToleranceOnBothAxes) {
  struct Case {
    const char* what;
    View solution;
    Entity reference;
    int tolerance;
    std::optional<PrecisionOffset> offset;
  };
  // In the slot order row both circles are one pixel from the reference at x 11, and the one in
  // slot 1 wins: 11 - 10 gives dx 1, where slot 2 would give -1. In the row before it the circle
  // at x 12 is nearer, so slot order does not decide.
  const Case cases[] = {
      {"the second circle is the near one", ViewOf({Circle(10, 10, 8, 1), Circle(10, 40, 8, 2)}),
       Circle(11, 41, 8, 1), 1, PrecisionOffset{1, 1}},
      {"far off in x lends no y", ViewOf({Circle(50, 10, 8, 1)}), Circle(11, 11, 8, 1), 1,
       std::nullopt},
      {"far off in y lends no x", ViewOf({Circle(10, 60, 8, 1)}), Circle(12, 11, 8, 1), 2,
       std::nullopt},
      {"the nearest of two", ViewOf({Circle(10, 10, 8, 1), Circle(12, 10, 8, 2)}),
       Circle(12, 11, 8, 1), 2, PrecisionOffset{0, 1}},
      {"equals: slot order", ViewOf({Circle(10, 10, 8, 1), Circle(12, 10, 8, 2)}),
       Circle(11, 10, 8, 1), 2, PrecisionOffset{1, 0}},
      {"another radius", ViewOf({Circle(10, 10, 9, 1)}), Circle(11, 10, 8, 1), 2, std::nullopt},
      {"two pixels at tolerance 1", ViewOf({Circle(10, 10, 8, 1)}), Circle(12, 10, 8, 1), 1,
       std::nullopt},
      {"three pixels at tolerance 2", ViewOf({Circle(10, 10, 8, 1)}), Circle(10, 13, 8, 1), 2,
       std::nullopt},
      {"segment on its own place, not its neighbour's",
       ViewOf({Segment(0, 0, 40, 0, 1), Segment(0, 1, 40, 1, 2)}), Segment(0, 1, 40, 1, 2), 1,
       PrecisionOffset{0, 0}},
      {"segment two high", ViewOf({Segment(-20, -20, 20, -20, 6)}), Segment(-20, -18, 20, -18, 6),
       2, PrecisionOffset{0, 2}},
      {"segment whose other end is not displaced alike", ViewOf({Segment(0, 0, 40, 0, 1)}),
       Segment(1, 0, 40, 0, 1), 2, std::nullopt},
      {"segment of another kind", ViewOf({Segment(0, 0, 40, 0, 1)}),
       [] {
         Entity e = Segment(1, 0, 41, 0, 1);
         // Both ends are displaced by (1, 0), within the tolerance of 2, so the differing kind is
         // the sole reason for the empty result.
         e.kind() = kLineThin;
         return e;
       }(),
       2, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<PrecisionOffset> got =
        FindPrecisionOffset(c.solution, c.reference, c.tolerance);
    // The two sides must agree on having a value before either is read. A mismatch ends the test
    // here, so c.offset can be dereferenced below whenever got is set.
    ASSERT_EQ(got.has_value(), c.offset.has_value()) << c.what;
    if (got) {
      EXPECT_EQ(*got, *c.offset) << c.what << ": " << got->dx << ", " << got->dy;
    }
  }
}

TEST(PrecisionOffset, ToleranceIsTwoPixelsAtTheFirstTwoLevels) {
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(PrecisionTolerance(level), level <= 2 ? 2 : 1);
}

// View 1 (top left in arrangement 1) holds a circle of group 5 in the solution; the pupil pasted
// it at (10 + ox, 10 + oy).
void PasteOffCircle(Work& w, int ox, int oy) {
  // The segment is the same in both drawings; slot 2 alone differs, by (ox, oy). Callers look for
  // the circle in that slot and pass its group, 5.
  Exercise& ex = w.p->exercise;
  ex.solution.view(1) = ViewOf({Segment(-60, -40, 60, -40, 2), Circle(10, 10, 8, 5)});
  ex.pupilDrawing.view(1) = ViewOf({Segment(-60, -40, 60, -40, 2), Circle(10 + ox, 10 + oy, 8, 5)});
}

// ox and oy are in view units, where y grows upwards, so a positive oy puts the circle higher on
// the screen.
struct CircleCase {
  int level, ox, oy;
  bool corrected;
};

class CircleCorrection : public ::testing::TestWithParam<CircleCase> {};

// A correction is checked in the stored stroke, the crosses, the sound and the pixels together.
// The script is empty, so a case here must not open a question that waits for a key.
TEST_P(CircleCorrection, OneOrTwoPixelsWithinTheLevelsToleranceAreTakenBack) {
  const CircleCase k = GetParam();
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1, k.level));
  PasteOffCircle(w, k.ox, k.oy);
  // The count is taken after the set-up, so that the comparisons below see nothing but the tones
  // of the correction.
  const std::size_t tonesBefore = w.Pitches().size();
  CorrectPrecision(*w.p, 1, 5, 1, StartedFrom::Keyboard, CrossesFollow::Yes, PasteKind::First);
  const Entity& e = w.p->exercise.pupilDrawing.view(1).slot(2);
  const CrossSet& c = w.Crosses();
  if (k.corrected) {
    EXPECT_EQ(e.x(), 10);
    EXPECT_EQ(e.y(), 10);
    EXPECT_EQ(e.refX(), 10);
    EXPECT_EQ(e.refY(), 10);
    // The cross starts on the view's origin at (106, 159), not on the circle, and is shifted by
    // the same amount as the circle. With ox 1 it ends at x 105.
    EXPECT_EQ(c.frontX, 106 - k.ox);  // the cross follows the card
    // Screen y grows downwards while view y grows upwards, hence the opposite sign: with oy -1 the
    // circle moves up a pixel and the cross goes from 159 to 158.
    EXPECT_EQ(c.frontY, 159 + k.oy);
    EXPECT_EQ(w.Pitches().size(), tonesBefore + 1);  // the beep of a silent correction
    EXPECT_EQ(w.Pitches().back(), 600);
    // On the screen: the circle at its place, no trace of where it was pasted.
    EXPECT_EQ(w.At(116 + 8, 149), 15);
    const auto sign = [](int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    // The probe is the point of the pasted circle farthest from its right place, which the
    // corrected circle does not cover. With ox 1 that is 116 + 1 + 8 = 125, one past the corrected
    // edge at 124. With ox 0 and oy -1 it is y 149 + 1 + 8 = 158.
    const int oldX = k.ox != 0 ? 116 + k.ox + 8 * sign(k.ox) : 116;
    const int oldY = k.ox != 0 ? 149 - k.oy : 149 - k.oy + 8 * sign(-k.oy);
    EXPECT_EQ(w.At(oldX, oldY), 0) << "the pasted circle's far edge";
  } else {
    // Beyond the tolerance nothing may change: the circle stays as pasted, the cross stays on the
    // origin and no tone is added.
    EXPECT_EQ(e.x(), 10 + k.ox);
    EXPECT_EQ(e.y(), 10 + k.oy);
    EXPECT_EQ(c.frontX, 106);
    EXPECT_EQ(c.frontY, 159);
    EXPECT_EQ(w.Pitches().size(), tonesBefore);
  }
  // These two hold whether or not a correction was made.
  EXPECT_FALSE(w.p->interaction.dragging);
  EXPECT_TRUE(w.p->session.linesOn);
}

// Level 3 tolerates one pixel, so 2 is refused; level 1 tolerates two, so 3 is refused, and (-3,
// 2) fails on x though its y would pass. The level 1 case (1, 1) is corrected with a beep and no
// question.
INSTANTIATE_TEST_SUITE_P(Levels, CircleCorrection,
                         ::testing::Values(CircleCase{3, 1, 0, true}, CircleCase{3, 0, -1, true},
                                           CircleCase{3, 1, -1, true}, CircleCase{3, 2, 0, false},
                                           CircleCase{3, 3, 0, false}, CircleCase{1, 1, 1, true},
                                           CircleCase{1, 3, 0, false}, CircleCase{1, -3, 2, false},
                                           CircleCase{7, 0, 2, false}));

// View 1 holds a segment of group 6 that the pupil pasted two pixels too high, at level 1.
struct SegmentRun {
  // The keys come once the correction waits for them, not while the set-up flushes the keyboard.
  explicit SegmentRun(const std::string& script) : w("wait 300\n" + script) {}
  void Run(CrossesFollow follow, bool linesOn = true) {
    // A fatal failure in here returns from Run alone, which is why the tests wrap their call to
    // Run in the same macro.
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1, 1));
    Exercise& ex = w.p->exercise;
    ex.solution.view(1) = ViewOf({Segment(-60, -40, 60, -40, 2), Segment(-20, -20, 20, -20, 6)});
    ex.pupilDrawing.view(1) =
        ViewOf({Segment(-60, -40, 60, -40, 2), Segment(20, -18, -20, -18, 6)});  // ends reversed
    if (!linesOn) ToggleLinesOff();
    // Taken after the lines are toggled, just before the correction, so NewPitches reports the
    // correction's tones alone.
    tonesBefore = w.Pitches().size();
    CorrectPrecision(*w.p, 1, 6, 1, StartedFrom::Keyboard, follow, PasteKind::First);
  }
  void ToggleLinesOff() {
    // ToggleLines flips the state, so it is first forced on; the flip then always ends at off.
    w.p->session.linesOn = true;
    ToggleLines(*w.p, StartedFrom::Keyboard);
  }
  int SegmentY() { return w.p->exercise.pupilDrawing.view(1).slot(2).y(); }
  // Meaningful after Run, which sets tonesBefore; before that it would return all the pitches.
  std::vector<int> NewPitches() const {
    const std::vector<int> all = w.Pitches();
    return std::vector<int>(all.begin() + static_cast<std::ptrdiff_t>(tonesBefore), all.end());
  }
  Work w;
  std::size_t tonesBefore = 0;
};

TEST(PrecisionQuestion, MaintenirLeavesTheSegmentWhereThePupilPutIt) {
  SegmentRun r("shot precision-question\nkey M\n");
  ASSERT_NO_FATAL_FAILURE(r.Run(CrossesFollow::Yes));
  EXPECT_EQ(r.SegmentY(), -18);
  // The stroke was pasted from x 20 to x -20. Its ends are swapped even though the pupil refuses
  // the correction, so x is now the left end.
  EXPECT_EQ(r.w.p->exercise.pupilDrawing.view(1).slot(2).x(), -20);  // ends put in order
  EXPECT_EQ(r.w.Crosses().frontY, 159);
  // The question stood centred on (500, 150): its title band in colour 4.
  const test::Pixels& q = r.w.backend.Snapshot("precision-question");
  int titleRed = 0;
  for (int y = 40; y < 160; ++y) titleRed += test::PixelOf(q, 500, y) == 4;
  EXPECT_GT(titleRed, 0);
}

TEST(PrecisionQuestion, CorrigerThenRevenirLeavesItWhereItWas) {
  SegmentRun r("key C\nshot accept-question\nkey R\n");
  ASSERT_NO_FATAL_FAILURE(r.Run(CrossesFollow::Yes));
  EXPECT_EQ(r.SegmentY(), -18);
  EXPECT_EQ(r.w.Crosses().frontY, 159);
  // The beep belongs to the one-pixel correction made without asking; here the question takes its
  // place.
  EXPECT_TRUE(r.NewPitches().empty());  // a two-pixel correction does not beep
  // Meanwhile the proposed place was shown, the cross moved down by the two pixels.
  const test::Pixels& mid = r.w.backend.Snapshot("accept-question");
  EXPECT_EQ(test::PixelOf(mid, 100, 159 + 20), 15);  // the segment at the solution's y
  EXPECT_EQ(test::PixelOf(mid, 112, 161), 12);       // the cross
  // Back where the pupil put it, and the screen says so.
  EXPECT_EQ(r.w.At(100, 159 + 18), 15);
  // Both rows are probed, because a stroke redrawn at -18 without erasing the proposal at -20
  // would pass the first check alone.
  EXPECT_EQ(r.w.At(100, 159 + 20), 0);
}

TEST(PrecisionQuestion, CorrigerThenAccepterKeepsTheCorrectionAndWarns) {
  SegmentRun r("key C\nkey A\nshot attention\nkey Enter\n");
  ASSERT_NO_FATAL_FAILURE(r.Run(CrossesFollow::Yes, false));
  EXPECT_EQ(r.SegmentY(), -20);
  // The reference point moves with the stroke, from -18 to -20; otherwise the group would keep the
  // place of the faulty paste.
  EXPECT_EQ(r.w.p->exercise.pupilDrawing.view(1).slot(2).refY(), -18 - 2);
  EXPECT_EQ(r.w.Crosses().frontY, 161);
  // The front and profile crosses share a row, so the profile one goes down by two pixels as well.
  EXPECT_EQ(r.w.Crosses().profileY, 161);
  EXPECT_EQ(r.NewPitches(), std::vector<int>{600});  // the warning's beep
  EXPECT_FALSE(r.w.p->session.linesOn);              // off again, as before
  EXPECT_EQ(r.w.At(100, 159 + 20), 15);
  EXPECT_EQ(r.w.At(100, 159 + 18), 0);
  // The warning box centred on the screen, in colour 9, with the lines shown meanwhile.
  const test::Pixels& box = r.w.backend.Snapshot("attention");
  int blue = 0;
  for (int y = 100; y < 240; ++y) blue += test::PixelOf(box, 320, y) == 9;
  EXPECT_GT(blue, 0);
  // Column 106 is the front cross's x, and these rows lie below the front view, so the pixels of
  // colour 7 found here come from a correspondence line and not from a stroke.
  int dots = 0;
  for (int y = 262; y < 270; ++y) dots += test::PixelOf(box, 106, y) == 7;
  EXPECT_GT(dots, 0);
}

// The keys and answers are those of an accepted correction. The segment still goes to -20, while
// the cross keeps its row at 159.
TEST(PrecisionQuestion, AfterASpecialPlacementTheCrossesStay) {
  SegmentRun r("key C\nkey A\nkey Enter\n");
  ASSERT_NO_FATAL_FAILURE(r.Run(CrossesFollow::No));
  EXPECT_EQ(r.SegmentY(), -20);
  EXPECT_EQ(r.w.Crosses().frontY, 159);
}

TEST(PrecisionCorrection, ADuplicatePasteOrAGroupNotInTheViewIsLeftAlone) {
  Work w;
  ASSERT_NO_FATAL_FAILURE(w.SetUp(1, 3));
  PasteOffCircle(w, 1, 0);
  // Set by hand to show that the flag is cleared even when the paste is a duplicate and nothing is
  // corrected.
  w.p->interaction.dragging = true;
  CorrectPrecision(*w.p, 1, 5, 1, StartedFrom::Mouse, CrossesFollow::Yes, PasteKind::Duplicate);
  EXPECT_EQ(w.p->exercise.pupilDrawing.view(1).slot(2).x(), 11);
  EXPECT_FALSE(w.p->interaction.dragging);
  // The circle is still one pixel off, which level 3 would correct, so x staying at 11 shows that
  // these two calls found nothing to act on.
  CorrectPrecision(*w.p, 1, 9, 1, StartedFrom::Mouse, CrossesFollow::Yes, PasteKind::First);
  CorrectPrecision(*w.p, 0, 5, 1, StartedFrom::Mouse, CrossesFollow::Yes, PasteKind::First);
  EXPECT_EQ(w.p->exercise.pupilDrawing.view(1).slot(2).x(), 11);
  EXPECT_EQ(w.Crosses().frontX, 106);
}

}  // namespace
}  // namespace zr
