// The preparation box: centring on (533, 156), prepRect and prepPoint, the cross before or after
// the strokes by level and clipped below row 60, used cards, group 0, the hidden cross, the name
// band and the well's edge above it, regions 0 and 9, and the clearing of the box.
#include "render/preparation_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "render_fixture.h"
#include "toolkit/widgets.h"
#include "workscreen/regions.h"

namespace zr {
namespace {

using test::RenderScreen;
using test::Row;

// A frame x 0..40, y 0..20 of group 1 with its reference point at (0, 0).
void SetFrame(Exercise& ex, int pastedInView = 0) {
  test::SetRows(ex, {Row({kLineContour, 0, 20, 40, 20, 0, 0, 0, 1, 11, pastedInView, 1}),
                     Row({kLineContour, 0, 0, 40, 0, 0, 0, 0, 1, 11, pastedInView, 1}),
                     Row({kLineThin, 0, 20, 0, 0, 0, 0, 0, 1, 11, pastedInView, 1}),
                     Row({kLineHidden, 40, 20, 40, 0, 0, 0, 0, 1, 11, pastedInView, 1})});
}

void Paint(RenderScreen& s, int colour) {
  s.ui.g.SetFillStyle(FillStyle::Solid, colour);
  s.ui.g.Bar(0, 0, 639, 479);
}

TEST(PreparationBox, GroupCentredOnTheBoxCentre) {
  RenderScreen s;
  Exercise ex;
  SetFrame(ex);
  DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, WorkSettings{}, 1, NameLabel::Omit);
  // x 0..40 → 513..553, y 0..20 → 166..146.
  EXPECT_EQ(s.rs.prepRect, (Rect{513, 146, 553, 166}));
  EXPECT_EQ(s.rs.prepRectHome, s.rs.prepRect);
  EXPECT_EQ((s.rs.prepRect.x1 + s.rs.prepRect.x2) / 2, kPrepCentreX);
  EXPECT_EQ((s.rs.prepRect.y1 + s.rs.prepRect.y2) / 2, kPrepCentreY);
  EXPECT_EQ(s.Pixel(530, 146), 15);  // top edge
  EXPECT_EQ(s.Pixel(530, 166), 15);  // bottom edge
  EXPECT_EQ(s.Pixel(513, 156), 9);   // the thin left edge
  EXPECT_EQ(s.Pixel(553, 146), 2);   // corner: rows in order, the hidden edge came last
  EXPECT_EQ(s.Pixel(553, 152), 2);   // a dash of the hidden right edge
  // The cross at the reference point (0, 0) → (513, 166).
  EXPECT_EQ(s.rs.prepPoint, (ScreenPoint{513, 166}));
  EXPECT_EQ(s.rs.crossZone, (Rect{501, 154, 525, 178}));
  EXPECT_EQ(s.rs.prepBoxRegion, kPreparationBoxRect);
  // The exercise loop finds both in the region table.
  EXPECT_EQ(s.ui.work.regions[kRegionCross], (Rect{501, 154, 525, 178}));
  EXPECT_EQ(s.ui.work.regions[kRegionPreparation], (Rect{432, 64, 634, 253}));
  EXPECT_EQ(s.rs.drawTarget, kTargetPreparationBox);
  // Dotted, 8 pixels each way: the arms end at 505, 521 and 158, 174.
  EXPECT_EQ(s.Row(166, 504, 522, 12), ".XX..XX..XX..XX..X.");
  EXPECT_EQ(s.Column(513, 157, 175, 12), ".XX..XX..XX..XX..X.");
  // The box's background is colour 0 for an available card, from 2 rows above the box.
  EXPECT_EQ(s.Pixel(432, 62), 0);
  EXPECT_EQ(s.Pixel(634, 253), 0);
  s.Look("preparation_box_frame");
}

TEST(PreparationBox, CrossUnderTheStrokesAtLevelsSixAndSeven) {
  // One stroke, its first point the reference point (as at levels 6 and 7): the cross's arm lies
  // on the stroke, which shows over it at 6 and 7 only.
  struct Case {
    int level, onArm;
  };
  for (Case c : {Case{1, 12}, Case{5, 12}, Case{6, 15}, Case{7, 15}}) {
    RenderScreen s;
    Exercise ex;
    test::SetRows(ex, {Row({kLineContour, 0, 0, 40, 0, 0, 0, 0, 1, kBlankForm})});
    WorkSettings ws;
    ws.currentLevel = c.level;
    DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, ws, 1, NameLabel::Omit);
    EXPECT_EQ(s.rs.prepPoint, (ScreenPoint{513, 156}));
    EXPECT_EQ(s.Pixel(513 + 4, 156), c.onArm) << "level " << c.level;
    EXPECT_EQ(s.Pixel(513 - 4, 156), 12) << "level " << c.level;
  }
}

TEST(PreparationBox, CrossUprightStopsAtRowSixty) {
  RenderScreen s;
  Paint(s, 7);
  Exercise ex;
  // A point-like stroke at the origin whose reference point is 94 up: the cross at y 62.
  test::SetRows(ex, {Row({kLineContour, 0, 0, 0, 0, 0, 0, 94, 1, 11})});
  DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, WorkSettings{}, 1, NameLabel::Omit);
  EXPECT_EQ(s.rs.prepPoint, (ScreenPoint{533, 62}));
  // The upright would run from 54 to 70 (dotted: 54, 55, 58, 59, 62, 63, ...); above row 60
  // nothing of it is drawn and the grey stays.
  EXPECT_EQ(s.Column(533, 53, 71, 12), ".........XX..XX..X.");
  EXPECT_EQ(s.Pixel(533, 58), 7);
  EXPECT_EQ(s.ui.g.GetViewSettings().y1, 0) << "the full screen again";
  EXPECT_EQ(s.ui.g.GetViewSettings().clip, Clip::On);
  EXPECT_EQ(s.ui.g.GetLineSettings().style, LineStyle::Solid);
}

TEST(PreparationBox, UsedCardLeavesTheBoxEmpty) {
  RenderScreen s;
  Exercise ex;
  SetFrame(ex, 2);
  s.rs.crossZone = {1, 1, 2, 2};
  DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, WorkSettings{}, 1, NameLabel::Show);
  EXPECT_EQ(s.CountColour(13, 432, 51, 634, 253), 203 * 203);
  // With the top edge of the box's well over the same width, rows 49 and 50.
  EXPECT_EQ(s.Inked().size(), 203u * 205u);
  EXPECT_EQ(s.rs.crossZone, kOffScreen);
  EXPECT_EQ(s.ui.work.regions[kRegionCross], (Rect{700, 700, 700, 700}));
  EXPECT_EQ(s.rs.prepPoint, (ScreenPoint{533, 139}));
  EXPECT_EQ(s.rs.prepRect, (Rect{513, 146, 553, 166}));
}

TEST(PreparationBox, GroupZeroAndAGroupTheListDoesNotHold) {
  for (int group : {0, 77}) {
    RenderScreen s;
    Exercise ex;
    SetFrame(ex);
    DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, WorkSettings{}, group, NameLabel::Omit);
    EXPECT_EQ(s.CountColour(13, 432, 62, 634, 253), 203 * 192) << group;
    EXPECT_EQ(s.Inked().size(), 203u * 192u) << group;
    if (group == 0) {
      EXPECT_EQ(s.rs.crossZone, kOffScreen);
    }
  }
}

TEST(PreparationBox, HiddenCrossAndFlagsAfterwards) {
  RenderScreen s;
  Exercise ex;
  SetFrame(ex);
  s.rs.hideCross = true;
  s.rs.thickContours = true;
  s.rs.colourByKind = false;
  WorkSettings ws;
  ws.fairCopyOn = true;
  DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, ws, 1, NameLabel::Show);
  EXPECT_EQ(s.CountColour(12), 0);
  EXPECT_EQ(s.CountColour(1), 0) << "the name comes with the cross";
  EXPECT_EQ(s.Pixel(513, 156), 9) << "cards are drawn by class";
  EXPECT_EQ(s.Pixel(530, 147), 0) << "and thin";
  EXPECT_TRUE(s.rs.thickContours);
  EXPECT_FALSE(s.rs.colourByKind);
}

TEST(PreparationBox, NameBandAndLabel) {
  struct Case {
    NameLabel label;
    bool formNamesOn;
    int bandTop;  // first row the box clears
    bool labelShown;
    bool wellEdgeDrawn;  // the well's top edge above the band is drawn again
  };
  const Case cases[] = {{NameLabel::Show, true, 51, true, true},
                        {NameLabel::Show, false, 51, false, true},
                        {NameLabel::Omit, true, 62, false, false}};
  for (const Case& c : cases) {
    RenderScreen s;
    Paint(s, 7);
    Exercise ex;
    SetFrame(ex);
    WorkSettings ws;
    ws.formNamesOn = c.formNamesOn;
    DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, ws, 1, c.label);
    EXPECT_EQ(s.Pixel(600, c.bandTop), 0);
    EXPECT_EQ(s.Pixel(600, c.bandTop - 1), c.wellEdgeDrawn ? 15 : 7);
    EXPECT_EQ(s.Pixel(600, c.bandTop - 2), c.wellEdgeDrawn ? 8 : 7);
    EXPECT_EQ(s.Pixel(600, c.bandTop - 3), 7) << "nothing higher";
    EXPECT_EQ(s.Pixel(431, c.bandTop - 1), 7) << "nor wider than the box";
    // Form 11, "trou": a 25-pixel label from x 521 in colour 1 with its text in colour 10.
    EXPECT_EQ(s.CountColour(1, 521, 50, 546, 61) > 0, c.labelShown);
    EXPECT_EQ(s.CountColour(10, 521, 50, 546, 61) > 0, c.labelShown);
  }
}

// The tall strokes of a name (accents, slashes, brackets) rise above the label's frame, onto the
// well's top edge (rows 49 and 50): the next label, or none, must not leave them there.
TEST(PreparationBox, NoAccentOfAnEarlierNameStaysAboveTheBand) {
  struct Case {
    const char* what;
    bool formNamesOn;  // for the second drawing
    int secondForm;
  };
  const Case cases[] = {{"a name without accents next", true, 11},
                        {"the names switched off", false, 11},
                        {"the box emptied", true, 0}};
  for (const Case& c : cases) {
    RenderScreen s;
    Paint(s, 7);
    DrawWell(s.ui, 432, 51, 202, 202);
    const std::vector<uint8_t> well = s.Now();
    Exercise ex;
    // Group 1 "arrondi / congé" (20), group 2 the second form.
    test::SetRows(ex, {Row({kLineContour, 0, 0, 40, 0, 0, 0, 0, 1, 20}),
                       Row({kLineContour, 0, 0, 40, 0, 0, 0, 0, 2, c.secondForm})});
    WorkSettings ws;
    DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, ws, 1, NameLabel::Show);
    ASSERT_GT(s.CountColour(10, 432, 49, 634, 50), 0) << "the name reaches the well's edge";
    ws.formNamesOn = c.formNamesOn;
    if (c.secondForm == 0)
      ClearPreparationBox(s.ui, s.rs);
    else
      DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, ws, 2, NameLabel::Show);
    EXPECT_EQ(s.CountColour(10, 0, 0, 639, 50), 0) << c.what;
    // Down to row 50 the screen is the well as drawn, to the pixel.
    const std::vector<uint8_t> now = s.Now();
    EXPECT_TRUE(std::equal(well.begin(), well.begin() + 51 * kScreenWidth, now.begin())) << c.what;
    s.Look("preparation_box_after_accents");
  }
}

TEST(ClearPreparationBox, FillsTheBoxAndItsBandKeepingTheFill) {
  RenderScreen s;
  s.ui.g.SetFillStyle(FillStyle::Empty, 4);
  ClearPreparationBox(s.ui, s.rs);
  EXPECT_EQ(s.CountColour(10), 203 * 203);
  EXPECT_EQ(s.Pixel(432, 51), 10);
  EXPECT_EQ(s.Pixel(634, 253), 10);
  EXPECT_EQ(s.ui.g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(s.ui.g.GetFillSettings().colour, 4);
}

TEST(PreparationBox, ExtentClampedToNinetyFour) {
  RenderScreen s;
  Exercise ex;
  test::SetRows(ex, {Row({kLineThin, -150, 0, 150, 0, 0, 0, 0, 1, 11}),
                     Row({kCircleThin, 0, 0, 120, 0, 0, 0, 0, 1, 11})});
  DrawPreparationBox(s.ui, s.rs, ex.proposedEntities, WorkSettings{}, 1, NameLabel::Omit);
  // Box -94..94 both ways: dx 0, dy -4; prepRect 439..627 × 62..250.
  EXPECT_EQ(s.rs.prepRect, (Rect{439, 62, 627, 250}));
}

}  // namespace
}  // namespace zr
