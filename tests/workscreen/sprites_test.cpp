// Taquets, crosses and correspondence lines: their pixels, the mitre relation, and removal that
// leaves the screen exactly as it was.
#include "workscreen/sprites.h"

#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "platform/arena.h"
#include "toolkit/widgets.h"

namespace zr {
namespace {

using test::FirstDifference;
using test::Screen;

// The sets differ only in the last four entries, the fills: 7 is the grey of the surroundings, 1
// the lit colour. The leading 0 is the outline in both.
constexpr TaquetColours kUnlit = {0, 7, 7, 7, 7};
constexpr TaquetColours kLit = {0, 1, 1, 1, 1};

// The drawing area of the working screen with a few strokes in every view quadrant, but none in
// the empty one (the mitre line is erased in the area's colour).
void DrawArea(Ui& ui, int arrangement) {
  Graphics& g = ui.g;
  g.SetFillStyle(FillStyle::Solid, 7);
  g.Bar(0, 0, 639, 479);
  DrawWell(ui, 5, 51, 416, 423);
  const int empty = 5 - arrangement;  // the quadrant without a view: 4, 3, 2, 1
  for (int q = 1; q <= 4; ++q) {
    if (q == empty) continue;
    // Odd quadrants are on the left and the first two at the top, so quadrant 3 has its centre at
    // (106, 373).
    const int ox = q % 2 ? 106 : 320, oy = q <= 2 ? 159 : 373;
    g.SetColor(15);
    // The strokes run through the centre, where the sprites start. What a sprite covers is
    // therefore of several colours, and erasing with one plain colour would show up in the
    // comparison.
    g.Line(ox - 80, oy - 60, ox + 80, oy + 60);
    g.Circle(ox, oy, 40);
    g.SetColor(4);
    g.Line(ox - 90, oy, ox + 90, oy);
  }
}

int Count(const test::Pixels& pixels, int colour) {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

TEST(Sprites, InitialPositionsAndMitreRelation) {
  struct Case {
    int arrangement;
    CrossSet expected;
  };
  // In the four valid arrangements front and plan share x, and front and profile share y. An
  // unknown arrangement gives zeros throughout.
  const Case cases[] = {
      {1, {106, 159, 320, 159, 106, 373}},
      {2, {320, 159, 106, 159, 320, 373}},
      {3, {106, 373, 320, 373, 106, 159}},
      {4, {320, 373, 106, 373, 320, 159}},
      {0, {0, 0, 0, 0, 0, 0}},
      {5, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const CrossSet s = InitialCrossSet(c.arrangement);
    const CrossSet& e = c.expected;
    EXPECT_EQ(s.frontX, e.frontX) << c.arrangement;
    EXPECT_EQ(s.frontY, e.frontY) << c.arrangement;
    EXPECT_EQ(s.profileX, e.profileX) << c.arrangement;
    EXPECT_EQ(s.profileY, e.profileY) << c.arrangement;
    EXPECT_EQ(s.planX, e.planX) << c.arrangement;
    EXPECT_EQ(s.planY, e.planY) << c.arrangement;
    if (c.arrangement >= 1 && c.arrangement <= 4) {
      EXPECT_EQ(PlanYOf(s.profileX, c.arrangement), s.planY) << "start positions keep the relation";
    }
  }
  // Arrangements 2 and 3 keep the sum of profile x and plan y at 479: 100 gives 379. Arrangements
  // 1 and 4 keep the difference at 53: 300 gives 353.
  EXPECT_EQ(PlanYOf(106, 2), 373);
  EXPECT_EQ(PlanYOf(100, 2), 379);
  EXPECT_EQ(PlanYOf(300, 1), 353);
  EXPECT_EQ(PlanYOf(300, 4), 353);
  EXPECT_EQ(PlanYOf(320, 3), 159);
}

TEST(Sprites, TaquetsOfArrangementTwo) {
  Screen s;
  ExerciseArena arena;
  DrawArea(s.ui, 2);
  // Taken before the taquets are set up, as the state that EraseTaquets has to bring back at the
  // end.
  const test::Pixels area = s.Now();
  SetUpTaquets(s.ui, arena, 2, kLit);
  // Top taquets at x 320 and 106, left ones at y 159 and 373: outline and lit fill.
  for (int x : {320, 106}) {
    // dx counts from the taquet's centre and y is a screen row. The last probe, dx 5, is the first
    // column outside the taquet, which reaches 4 to either side, and has to be the grey around it.
    struct Probe {
      int dx, y, colour;
    } probes[] = {{-4, 45, 0}, {-4, 49, 0}, {2, 45, 0},  {3, 45, 8},  {4, 46, 8},  {4, 50, 8},
                  {0, 54, 8},  {-4, 50, 8}, {3, 50, 8},  {2, 51, 8},  {-3, 46, 1}, {0, 52, 1},
                  {2, 50, 1},  {-1, 53, 8}, {-1, 52, 1}, {-4, 51, 0}, {5, 46, 7}};
    for (const Probe& p : probes)
      EXPECT_EQ(s.Pixel(x + p.dx, p.y), p.colour)
          << "top taquet at " << x << " +" << p.dx << ", " << p.y;
  }
  for (int y : {159, 373}) {
    // The last probe, x 10, is the first column right of the taquet. It reads 0, the inside of the
    // well, since the nearest stroke starts only at x 16.
    struct Probe {
      int x, dy, colour;
    } probes[] = {{0, 3, 0}, {0, -4, 0}, {5, -4, 8}, {9, 0, 8}, {5, 4, 8}, {0, 4, 8},
                  {1, 3, 8}, {1, -3, 1}, {7, 0, 1},  {6, 1, 1}, {5, 2, 1}, {10, 0, 0}};
    for (const Probe& p : probes)
      EXPECT_EQ(s.Pixel(p.x, y + p.dy), p.colour)
          << "left taquet at " << y << ": " << p.x << ", +" << p.dy;
  }
  // The mitre line of arrangement 2 runs from (206, 273) to (6, 473).
  const test::Pixels before = s.Now();
  // Points of this line have x + y = 479, the same sum that PlanYOf keeps for arrangement 2. The
  // line lies in quadrant 3, which DrawArea left without strokes.
  DrawMitreLine(s.ui, 2);
  EXPECT_EQ(s.Pixel(206, 273), 7);
  EXPECT_EQ(s.Pixel(205, 274), 7);
  EXPECT_EQ(s.Pixel(204, 275), 0) << "dotted";
  EXPECT_EQ(s.Pixel(6, 473), 7);
  EXPECT_EQ(s.Pixel(207, 272), 0);
  EXPECT_EQ(s.ui.g.GetLineSettings().style, LineStyle::Solid) << "the caller's line style is back";
  EraseMitreLine(s.ui, 2);
  EXPECT_EQ(FirstDifference(before, s.Now()), "");
  EXPECT_FALSE(s.ui.toolkit.mouse.visible) << "line routines leave the pointer hidden";

  // Taquets come off onto what they covered.
  const CrossSet& c = s.ui.work.sprites.crosses;
  // The order is that of regions 1 to 4. The coordinates have to be those the taquets were drawn
  // at, since the saved backgrounds go back to these places.
  EraseTaquets(s.ui, c.frontX, c.frontY, c.profileX, c.planY);
  EXPECT_EQ(FirstDifference(area, s.Now()), "");
}

TEST(Sprites, OtherLinesOfArrangementThree) {
  Screen s;
  ExerciseArena arena;
  DrawArea(s.ui, 3);
  SetUpTaquets(s.ui, arena, 3, kUnlit);
  // A wrong value on purpose: 159 afterwards shows that DrawOtherLines worked plan y out from
  // profile x, 479 - 320, and stored it.
  s.ui.work.sprites.crosses.planY = 0;
  s.ui.g.SetFillStyle(FillStyle::Solid, 0);
  // The bands take away the strokes, so that a gap between dots reads 0 and is not mistaken for a
  // line. The comparison picture is taken after them.
  s.ui.g.Bar(5, 140, 421, 180);   // a clean band round the plan row
  s.ui.g.Bar(300, 51, 340, 474);  // and round the profile column
  const test::Pixels before = s.Now();
  DrawOtherLines(s.ui, 320, 3);
  EXPECT_EQ(s.ui.work.sprites.crosses.planY, 159);
  EXPECT_EQ(s.Pixel(320, 159), 7);
  EXPECT_EQ(s.Pixel(320, 160), 7);
  EXPECT_EQ(s.Pixel(320, 161), 0) << "dotted";
  EXPECT_EQ(s.Pixel(320, 158), 0) << "the vertical branch goes down from the plan row";
  EXPECT_EQ(s.Pixel(320, 472), 7);
  EXPECT_EQ(s.Pixel(10, 159), 7);
  EXPECT_EQ(s.Pixel(11, 159), 7);
  EXPECT_EQ(s.Pixel(12, 159), 0);
  EXPECT_EQ(s.Pixel(321, 159), 0) << "the horizontal branch ends at the profile column";
  // Spoiled again, because erasing has to work out plan y for itself and not rely on what drawing
  // left there.
  s.ui.work.sprites.crosses.planY = 0;
  EraseOtherLines(s.ui, 320, 3);
  EXPECT_EQ(s.ui.work.sprites.crosses.planY, 159);
  EXPECT_EQ(FirstDifference(before, s.Now()), "");
}

TEST(Sprites, CrossesAndLinesComeOffInReverseOrder) {
  Screen s;
  ExerciseArena arena;  // one arena for every exercise, emptied in between
  enum class Order { CrossesFirst, LinesFirst };
  for (int arrangement = 1; arrangement <= 4; ++arrangement) {
    for (Order order : {Order::CrossesFirst, Order::LinesFirst}) {
      const std::string what = "arrangement " + std::to_string(arrangement) +
                               (order == Order::CrossesFirst ? ", crosses first" : ", lines first");
      // Eight rounds share the arena. It is emptied before SetUpTaquets gets it again, so that
      // nothing piles up from round to round.
      arena.Empty();
      DrawArea(s.ui, arrangement);
      SetUpTaquets(s.ui, arena, arrangement, kUnlit);
      // A copy, so that moving the front column leaves the sprites' own set alone.
      CrossSet c = s.ui.work.sprites.crosses;
      c.frontX = static_cast<int16_t>(c.frontX + 7);  // off the strokes' centres
      // Front and plan share their column, so both move together: in arrangement 1 from 106 to
      // 113.
      c.planX = c.frontX;
      const test::Pixels before = s.Now();
      // Whatever is drawn second saves a background that already holds the first, so it has to
      // come off first. Erasing in the order of drawing would bring back pieces of the other
      // sprite.
      if (order == Order::CrossesFirst) DrawCrosses(s.ui, c);
      DrawAllLines(s.ui, c.frontX, c.frontY, c.profileX, arrangement);
      if (order == Order::LinesFirst) DrawCrosses(s.ui, c);
      const test::Pixels drawn = s.Now();
      if (order == Order::LinesFirst) s.Look("sprites_" + std::to_string(arrangement));
      // Colour 12 is the crosses' own. More than 18 new pixels of it means over six for a cross on
      // average, even where lines run over the arms.
      EXPECT_GT(Count(drawn, 12), Count(before, 12) + 3 * 6) << what;
      EXPECT_EQ(s.Pixel(c.frontX, 55), 7) << what << ": the front column line";
      EXPECT_EQ(s.Pixel(10, c.frontY), 7) << what << ": the front row line";
      if (order == Order::CrossesFirst) {
        // Yes takes the mitre line away too, so the comparison with the earlier screen covers the
        // empty quadrant as well.
        EraseAllLines(s.ui, c.frontX, c.frontY, c.profileX, arrangement, WithMitre::Yes);
        EraseCrosses(s.ui, c);
      } else {
        EraseCrosses(s.ui, c);
        EraseAllLines(s.ui, c.frontX, c.frontY, c.profileX, arrangement, WithMitre::Yes);
      }
      EXPECT_EQ(FirstDifference(before, s.Now()), "") << what;
    }
  }
}

TEST(Sprites, HiddenCrossesAndCrossesCloseTogether) {
  Screen s;
  ExerciseArena arena;
  DrawArea(s.ui, 1);
  SetUpTaquets(s.ui, arena, 1, kUnlit);
  const test::Pixels before = s.Now();
  // Hiding goes by x alone: 999, 1000 and 5000 all count as hidden, while the y values are
  // ordinary ones.
  DrawCrosses(s.ui, 999, 159, 1000, 159, 5000, 373);
  EXPECT_EQ(FirstDifference(before, s.Now()), "") << "hidden crosses draw nothing";
  DrawCrosses(s.ui, 100, 100, 999, 159, 106, 373);
  const test::Pixels drawn = s.Now();
  // The arms reach six pixels from the centre: (94, 100) is the left tip and (100, 106) the lower
  // one.
  EXPECT_EQ(s.Pixel(94, 100), 12);
  EXPECT_EQ(s.Pixel(100, 106), 12);
  // Skipping hidden crosses must also leave the saved backgrounds usable, because the next call
  // still needs them to take the two visible crosses off.
  EraseCrosses(s.ui, 999, 100, 999, 159, 999, 373);
  EXPECT_EQ(FirstDifference(drawn, s.Now()), "") << "hidden crosses restore nothing";
  EraseCrosses(s.ui, 100, 100, 999, 159, 106, 373);
  EXPECT_EQ(FirstDifference(before, s.Now()), "");
  // Crosses whose arms overlap still come off cleanly.
  DrawCrosses(s.ui, 100, 100, 104, 103, 98, 97);
  // Both calls name the crosses in the same order. Taking overlapping ones off in the right
  // sequence is the business of EraseCrosses, not of the caller.
  EraseCrosses(s.ui, 100, 100, 104, 103, 98, 97);
  EXPECT_EQ(FirstDifference(before, s.Now()), "");
}

TEST(Sprites, TaquetWithoutSavingPutsBackTheLastSavedBackground) {
  Screen s;
  ExerciseArena arena;
  DrawArea(s.ui, 1);
  SetUpTaquets(s.ui, arena, 1, kUnlit);
  // Takes off the taquet that SetUpTaquets put at 106, so that the next picture shows the bare
  // track.
  EraseTopTaquet(s.ui, 106, 1);
  const test::Pixels clean = s.Now();
  DrawTopTaquet(s.ui, 106, 1, 1);  // saves the clean track
  EraseTopTaquet(s.ui, 106, 1);
  EXPECT_EQ(FirstDifference(clean, s.Now()), "");
  // With saving off, DrawTopTaquet keeps the background of the earlier draw. Erasing then brings
  // back the bare track and not the colour 14 that was really under the taquet.
  s.ui.work.sprites.saveTaquetBackground = false;
  s.ui.g.SetFillStyle(FillStyle::Solid, 14);
  // The bar is wider than the taquet, 100 to 112 against 102 to 110. Column 101 can thus show that
  // erasing stops at the taquet's edge.
  s.ui.g.Bar(100, 45, 112, 54);  // something else under the taquet meanwhile
  DrawTopTaquet(s.ui, 106, 1, 1);
  EraseTopTaquet(s.ui, 106, 1);
  for (int y = 45; y <= 54; ++y)
    for (int x = 102; x <= 110; ++x)
      EXPECT_EQ(s.Pixel(x, y), test::PixelOf(clean, x, y)) << x << ", " << y;
  EXPECT_EQ(s.Pixel(101, 50), 14) << "outside the taquet's rectangle";
}

}  // namespace
}  // namespace zr
