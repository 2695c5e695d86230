// The views of a drawing: positions by arrangement, pass order, the end of a view at its first
// empty slot, the dimmed display with the pupil's pastes in colour, the clearing of the area.
#include "render/views.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace zr {
namespace {

using test::RenderScreen;
using test::Row;
using test::Stroke;

// Strokes go into slots 1, 2, 3 and so on in list order. The slots after them stay empty, so
// DrawView stops right behind the last stroke given.
void Fill(View& view, std::initializer_list<Entity> strokes) {
  int j = 1;
  for (const Entity& e : strokes) view.slot(j++) = e;
}

// The slots are filled so that plain slot order would fail: the contour segment in slot 1 would
// end up under the thin line of slot 3, and the contour circle in slot 4 over it. Each crossing
// pixel lies on the thin line's row 159, so its colour tells which pass came last.
TEST(DrawView, PassOrderWhateverTheSlotOrder) {
  RenderScreen s;
  View view;
  Fill(view, {
                 Stroke({kLineContour, 10, 30, 10, -30}),  // crosses the thin line at x 10
                 Stroke({kCircleHidden, 0, 0, 25}),        // crosses it at x 25 (a dash at 0°)
                 Stroke({kLineThin, -30, 0, 30, 0}),       //
                 Stroke({kCircleContour, 0, 0, 20}),       // crosses it at x 20
             });
  DrawView(s.ui, s.rs, view, ProposedList{}, 1, 1);
  EXPECT_EQ(s.Pixel(106 + 20, 159), 9) << "contour circles go under everything";
  EXPECT_EQ(s.Pixel(106 + 10, 159), 15) << "contour segments go over everything";
  EXPECT_EQ(s.Pixel(106 + 25, 159), 2) << "hidden circles go over everything";
  // Nothing but the thin line passes here, which shows that the line itself was drawn and not just
  // the strokes crossing it.
  EXPECT_EQ(s.Pixel(106 - 5, 159), 9);
}

TEST(DrawView, StopsAtTheFirstEmptySlot) {
  RenderScreen s;
  View view;
  for (int j = 1; j <= 4; ++j) view.slot(j) = Stroke({kLineThin, -50, 10 * j, 50, 10 * j});
  view.slot(6) = Stroke({kLineContour, -50, 60, 50, 60});
  DrawView(s.ui, s.rs, view, ProposedList{}, 1, 1);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(s.Pixel(106, 159 - 10 * j), 9) << "slot " << j;
  EXPECT_EQ(s.Pixel(106, 159 - 60), 0) << "slot 6 comes after the empty slot 5";
  // A full view draws its slot 150.
  RenderScreen t;
  View full;
  // Every slot needs some stroke, since a single gap would end the view before the last slot is
  // reached. One-pixel-long fillers stay clear of the row that is checked.
  for (int j = 1; j <= kViewSlots; ++j) full.slot(j) = Stroke({kLineThin, 0, 0, 1, 0});
  full.slot(kViewSlots) = Stroke({kLineThin, -50, 60, 50, 60});
  DrawView(t.ui, t.rs, full, ProposedList{}, 1, 1);
  EXPECT_EQ(t.Pixel(106, 159 - 60), 9);
}

// A slot keeps its class colour when a proposed row has the same non-zero group and names this
// view as the one pasted into; otherwise it is drawn in 13. Group 5 matches row 1, while group 7
// was pasted into view 1 and stays dimmed. Group 105 is compared as it stands, without taking off
// the 100.
TEST(DrawView, DimmedExceptTheGroupsPastedIntoThisView) {
  RenderScreen s;
  View view;
  Fill(view, {
                 Stroke({kLineContour, -50, 10, 50, 10, 0, 0, 0, 3, 1}),    // given with the puzzle
                 Stroke({kLineThin, -50, 20, 50, 20, 0, 0, 0, 5, 1}),       // pasted here
                 Stroke({kLineHidden, -50, 30, 50, 30, 0, 0, 0, 7, 1}),     // pasted into view 1
                 Stroke({kLineAxis, -50, 40, 50, 40, 0, 0, 0, 0, 1}),       // never taken away
                 Stroke({kLineContour, -50, 50, 50, 50, 0, 0, 0, 105, 1}),  // pasted again, +100
             });
  ProposedList proposed;
  proposed.row(1) = Row({kLineThin, -50, 20, 50, 20, 0, 0, 0, 5, 1, 2, 1});
  proposed.row(2) = Row({kLineHidden, -50, 30, 50, 30, 0, 0, 0, 7, 1, 1, 2});
  proposed.row(3) = Row({kLineAxis, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0});  // group 0 never counts
  proposed.row(4) = Row({kLineContour, -50, 50, 50, 50, 0, 0, 0, 105, 1, 2, 3});
  s.rs.dimmed = true;
  DrawView(s.ui, s.rs, view, proposed, 1, 2);
  const int ox = 320, oy = 159;
  EXPECT_EQ(s.Pixel(ox, oy - 10), 13);
  EXPECT_EQ(s.Pixel(ox, oy - 20), 9);
  EXPECT_EQ(s.Pixel(ox + 3, oy - 30), 13);  // a dash of the pattern
  // The axis line is read at its first pixel, where its pattern is on.
  EXPECT_EQ(s.Pixel(ox - 50, oy - 40), 13);
  EXPECT_EQ(s.Pixel(ox, oy - 50), 15);
  // Counting over the whole screen catches stray pixels too: no hidden or axis stroke may show its
  // own colour here.
  EXPECT_EQ(s.CountColour(2), 0);
  EXPECT_EQ(s.CountColour(3), 0);
  // Dimming changes the class colours only while the view is drawn. If they stayed at 13, later
  // strokes drawn with the same state would come out dimmed.
  EXPECT_EQ(s.rs.contourColour, 15);
  EXPECT_EQ(s.rs.thinColour, 9);
  EXPECT_EQ(s.rs.hiddenColour, 2);
  EXPECT_EQ(s.rs.axisColour, 3);
  EXPECT_EQ(s.rs.drawTarget, 2);
}

// The state starts with 13 left in two class colours. DrawView has to set them back before its
// first stroke, not merely after the last one.
TEST(DrawView, NotDimmedPutsTheClassColoursBack) {
  RenderScreen s;
  View view;
  Fill(view, {Stroke({kLineContour, -50, 10, 50, 10}), Stroke({kLineThin, -50, 20, 50, 20})});
  s.rs.contourColour = 13;
  s.rs.thinColour = 13;
  DrawView(s.ui, s.rs, view, ProposedList{}, 1, 1);
  EXPECT_EQ(s.Pixel(106, 149), 15);
  EXPECT_EQ(s.Pixel(106, 139), 9);
}

// The slot is drawn once in its normal pass and once more for each matching row, so 1 + rows
// times. With 2 rows that makes three strokes and the pixel ends at 15; with 1 or 3 rows the count
// is even and it returns to 0.
TEST(DrawView, PastedSlotsAreDrawnAgainOncePerPastedRow) {
  // In exclusive-or mode a stroke drawn an even number of times vanishes.
  for (int rows = 0; rows <= 3; ++rows) {
    RenderScreen s;
    View view;
    view.slot(1) = Stroke({kLineContour, -50, 10, 50, 10, 0, 0, 0, 4, 1});
    ProposedList proposed;
    for (int r = 1; r <= rows; ++r)
      proposed.row(r) = Row({kLineContour, -50, 10, 50, 10, 0, 0, 0, 4, 1, 1, 1});
    // The count shows only if DrawView keeps the caller's write mode; with plain overwriting, the
    // pixel would be 15 for any number of rows.
    s.ui.g.SetWriteMode(WriteMode::Xor);
    DrawView(s.ui, s.rs, view, proposed, 1, 1);
    EXPECT_EQ(s.Pixel(106, 149), rows % 2 == 0 ? 15 : 0) << rows << " pasted rows";
  }
}

TEST(DrawDrawing, EachViewAtItsPositionForTheArrangement) {
  const int originX[5] = {0, 106, 320, 106, 320};
  const int originY[5] = {0, 159, 159, 373, 373};
  // Position of views 1, 2, 3 for arrangements 1..4 (first-angle placement).
  const int positions[5][3] = {{0, 0, 0}, {1, 2, 3}, {2, 1, 4}, {3, 4, 1}, {4, 3, 2}};
  for (int a = 1; a <= 4; ++a) {
    RenderScreen s;
    Drawing d;
    // The radius tells the views apart: 10, 20 and 30 pixels for views 1, 2 and 3, so a circle at
    // the wrong position misses the pixel checked.
    for (int v = 1; v <= 3; ++v) d.view(v).slot(1) = Stroke({kCircleContour, 0, 0, 10 * v});
    DrawDrawing(s.ui, s.rs, d, ProposedList{}, a);
    // The four positions add up to 10, so taking away the three used ones leaves the free one: 10
    // - 2 - 1 - 4 = 3 for arrangement 2.
    int empty = 10;
    for (int v = 1; v <= 3; ++v) {
      const int p = positions[a][v - 1];
      EXPECT_EQ(ViewPosition(a, v), p);
      EXPECT_EQ(s.Pixel(originX[p] + 10 * v, originY[p]), 15)
          << "arrangement " << a << " view " << v;
      empty -= p;
    }
    EXPECT_EQ(ViewPosition(a, 4), empty);
    // The square reaches 40 pixels each way, enough to hold even the largest circle of radius 30
    // had it been drawn at the free position.
    EXPECT_EQ(s.CountColour(15, originX[empty] - 40, originY[empty] - 40, originX[empty] + 40,
                            originY[empty] + 40),
              0)
        << "arrangement " << a;
    // The mapping is its own inverse, so the same function also turns a position back into a view:
    // in arrangement 3, view 1 is at position 3 and 3 gives 1 again.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(ViewPosition(a, ViewPosition(a, p)), p);
  }
}

TEST(ClearDrawingArea, FillsTheAreaAndLeavesAnEmptyFill) {
  RenderScreen s;
  ClearDrawingArea(s.ui, 11);
  // Columns 10 to 421 and rows 55 to 474, both ends included. As the count covers the whole
  // screen, it also rules out any fill outside them.
  EXPECT_EQ(s.CountColour(11), 412 * 420);
  EXPECT_EQ(s.Pixel(10, 55), 11);
  EXPECT_EQ(s.Pixel(421, 474), 11);
  EXPECT_EQ(s.Pixel(9, 55), 0);
  EXPECT_EQ(s.Pixel(422, 474), 0);
  EXPECT_EQ(s.ui.g.GetFillSettings().style, FillStyle::Empty);
  EXPECT_EQ(s.ui.g.GetFillSettings().colour, 0);
}

}  // namespace
}  // namespace zr
