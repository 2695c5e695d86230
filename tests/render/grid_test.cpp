// The entity grid: cell rectangles, the quarter scale, centring in a cell, pages and "Suite",
// used cards, the highlight of the selected cell and which cells offer a card.
#include "render/grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "render/cards.h"
#include "render_fixture.h"

namespace zr {
namespace {

using test::RenderScreen;
using test::Row;

TEST(GridCells, Rectangles) {
  EXPECT_EQ(GridCellRect(18), (Rect{432, 264, 478, 312}));
  EXPECT_EQ(GridCellRect(21), (Rect{588, 264, 634, 312}));
  EXPECT_EQ(GridCellRect(22), (Rect{432, 318, 478, 366}));
  EXPECT_EQ(GridCellRect(33), (Rect{588, 426, 634, 474}));
}

TEST(QuarterScale, HAndQ) {
  struct Case {
    int v, h, q;
  };
  const Case cases[] = {
      {0, 0, 0},
      {2, 1, 0},
      {3, 1, 0},
      {-3, -1, 0},
      {4, 1, 1},
      {-4, -1, -1},
      {6, 2, 2},
      {-6, -2, -2},
      {10, 3, 3},
      {-10, -3, -3},
      {89, 22, 22},
      {90, 23, 22},
      {95, 24, 22},
      {103, 26, 22},
      {-103, -26, -22},
      {127, 32, 22},
      {-128, -32, -22},
      // Beyond a signed byte the value saturates instead of wrapping to the other side
      // (200 would wrap to -56, -200 to 56).
      {200, 32, 22},
      {-200, -32, -22},
      {1000, 32, 22},
      {-32768, -32, -22},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuarterH(c.v), c.h) << "H(" << c.v << ")";
    EXPECT_EQ(QuarterQ(c.v), c.q) << "Q(" << c.v << ")";
  }
}

TEST(Cards, WalkCountsGroupChanges) {
  ProposedList p;
  p.row(1) = Row({kLineThin, 0, 0, 1, 0, 0, 0, 0, 4});
  p.row(2) = Row({kLineThin, 0, 0, 1, 0, 0, 0, 0, 4});
  p.row(3) = Row({kLineThin, 0, 0, 1, 0, 0, 0, 0, 9});
  p.row(4) = Row({kLineThin, 0, 0, 1, 0, 0, 0, 0, 4});  // a group met again is a new card
  struct Case {
    int card, row, group;
    bool reached, passedEmpty;
  };
  const Case cases[] = {{1, 1, 4, true, false}, {2, 3, 9, true, false},   {3, 4, 4, true, false},
                        {4, 5, 0, true, true},  {5, 150, 0, false, true}, {0, 150, 0, false, true}};
  for (const Case& c : cases) {
    const CardWalk w = WalkToCard(p, c.card);
    EXPECT_EQ(w.row, c.row) << "card " << c.card;
    EXPECT_EQ(w.group, c.group) << "card " << c.card;
    EXPECT_EQ(w.reached, c.reached) << "card " << c.card;
    EXPECT_EQ(w.passedEmpty, c.passedEmpty) << "card " << c.card;
  }
}

// Cell 18 has its origin at (454, 288).
constexpr int kCx = 454, kCy = 288;

TEST(GridCell, GroupIsCentredOnePixelLeftAndBelowTheOrigin) {
  RenderScreen s;
  Exercise ex;
  // A frame x 0..40, y 0..20: offsets -20, -10 give Q -5 and -3 (-2.5 away from zero), less 1.
  test::SetRows(ex, {Row({kLineContour, 0, 20, 40, 20, 0, 0, 0, 1, 1}),
                     Row({kLineContour, 0, 0, 40, 0, 0, 0, 0, 1, 1}),
                     Row({kLineContour, 0, 20, 0, 0, 0, 0, 0, 1, 1}),
                     Row({kLineContour, 40, 20, 40, 0, 0, 0, 0, 1, 1})});
  DrawGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 18, CellFill::Whole);
  // x 0..40 → -6..4, y 0..20 → -4..1: screen (448, 287)–(458, 292).
  EXPECT_EQ(s.CountColour(15), 2 * 11 + 2 * 4);
  for (auto [x, y] : {std::pair{448, 287}, {458, 287}, {448, 292}, {458, 292}})
    EXPECT_EQ(s.Pixel(x, y), 15) << x << ", " << y;
  EXPECT_EQ(s.Pixel(453, 289), 13);  // inside the frame, the card's background
  // The drawn frame's middle: one pixel left of the origin, one below.
  int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (s.Pixel(x, y) == 15) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ((left + right) / 2, kCx - 1);
  EXPECT_EQ((top + bottom) / 2, kCy + 1);
  EXPECT_EQ(s.CountColour(13) + s.CountColour(15), 47 * 49);
}

TEST(GridCell, RoundingOfTwoNinetyFiveAndHundredThree) {
  RenderScreen s;
  Exercise ex;
  // Symmetric about the origin after the ±94 clamp, so both offsets are 0 and dxq = dyq = -1.
  test::SetRows(ex, {Row({kLineThin, 2, 40, 2, -40, 0, 0, 0, 1, 1}),
                     Row({kLineContour, 95, 40, 95, 0, 0, 0, 0, 1, 1}),
                     Row({kLineContour, 103, 0, 103, -40, 0, 0, 0, 1, 1}),
                     Row({kLineContour, -95, 40, -95, -40, 0, 0, 0, 1, 1})});
  DrawGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 18, CellFill::Whole);
  // 2 → 0: the thin line lies on column 454 - 1.
  EXPECT_EQ(s.Pixel(kCx - 1, kCy), 9);
  EXPECT_EQ(s.CountColour(9, kCx, 0, kCx, 479), 0);
  // 95 → 22 and 103 → 22: both on column 454 + 21, rows 279..289 and 289..299.
  EXPECT_EQ(s.Column(kCx + 21, 278, 300, 15), ".XXXXXXXXXXXXXXXXXXXXX.");
  EXPECT_EQ(s.CountColour(15, kCx + 22, 0, 639, 479), 0);
  // -95 → -22.
  EXPECT_EQ(s.Pixel(kCx - 23, kCy), 15);
}

TEST(GridCell, ArcsUseHAndCirclesQ) {
  RenderScreen s;
  Exercise ex;
  // Centre ±80 in x keeps the box symmetric; the arc's centre 40 → H 10, radius 20 → H 5;
  // the circle's centre -40 → Q -10, radius 3 → Q 0 (one pixel).
  test::SetRows(ex, {Row({kArcThin, 40, 0, 20, 0, 180, 0, 0, 1, 1}),
                     Row({kCircleThin, -40, 0, 3, 0, 0, 0, 0, 1, 1}),
                     Row({kLineThin, -80, 0, 80, 0, 0, 0, 0, 2, 1})});
  DrawGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 18, CellFill::Whole);
  // Box x 20..60 and -43..-37 → -43..60: dx = -(-43 + 52) = -9 → Q -2 - 1 = -3; y -20..20
  // → 0 → -1.
  const int ox = kCx - 3, oy = kCy + 1;
  EXPECT_EQ(s.Pixel(ox + 10 + 5, oy), 9);   // the arc at 0°
  EXPECT_EQ(s.Pixel(ox + 10, oy - 5), 9);   // and at 90°
  EXPECT_EQ(s.Pixel(ox + 10, oy + 5), 13);  // not below
  EXPECT_EQ(s.Pixel(ox - 10, oy), 9);       // the circle of radius 0
  EXPECT_EQ(s.CountColour(9), 1 + s.CountColour(9, ox, 0, 639, 479));
}

TEST(GridCell, BackgroundsAndTheEmptyCell) {
  struct Case {
    const char* what;
    int pastedInView, cellColour;
    CellFill fill;
    int corner, inside;  // colour at the cell's top-left corner and just inside it
  };
  const Case cases[] = {
      {"available", 0, 13, CellFill::Whole, 13, 13},
      {"highlighted", 0, 0, CellFill::Whole, 0, 0},
      {"used", 2, 13, CellFill::Whole, 10, 10},
      {"used, highlighted", 1, 0, CellFill::Whole, 10, 10},
      {"inside only", 0, 13, CellFill::Inside, 7, 13},
  };
  for (const Case& c : cases) {
    RenderScreen s;
    s.ui.g.SetFillStyle(FillStyle::Solid, 7);
    s.ui.g.Bar(0, 0, 639, 479);
    Exercise ex;
    test::SetRows(ex, {Row({kLineContour, -20, 0, 20, 0, 0, 0, 0, 1, 1, c.pastedInView, 1})});
    s.rs.cellColour = static_cast<uint8_t>(c.cellColour);
    DrawGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 18, c.fill);
    EXPECT_EQ(s.Pixel(432, 264), c.corner) << c.what;
    EXPECT_EQ(s.Pixel(433, 265), c.inside) << c.what;
    EXPECT_EQ(s.Pixel(kCx, kCy + 1), 15) << c.what << ": the strokes stay";
    if (c.fill == CellFill::Inside) {
      EXPECT_EQ(s.Pixel(477, 311), 7) << c.what;
      EXPECT_EQ(s.Pixel(476, 310), 13) << c.what;
    } else {
      EXPECT_EQ(s.Pixel(478, 312), c.corner) << c.what;
    }
  }
  // A cell with no card: colour 10 all over.
  RenderScreen e;
  Exercise ex;
  test::SetRows(ex, {Row({kLineContour, -20, 0, 20, 0, 0, 0, 0, 1, 1})});
  DrawGridCell(e.ui, e.rs, ex, WorkSettings{}, 0, 19, CellFill::Whole);
  EXPECT_EQ(e.CountColour(10, 484, 264, 530, 312), 47 * 49);
  EXPECT_EQ(e.Inked().size(), 47u * 49u);
}

TEST(GridCell, FlagsAfterwards) {
  for (bool fairCopy : {false, true}) {
    for (int cell : {18, 19}) {  // a card, and an empty cell
      RenderScreen s;
      Exercise ex;
      test::SetRows(ex, {Row({kLineContour, -20, 0, 20, 0, 0, 0, 0, 1, 1})});
      s.rs.thickContours = fairCopy;
      s.rs.colourByKind = !fairCopy;
      s.ui.g.SetLineStyle(LineStyle::Dotted);
      DrawGridCell(s.ui, s.rs, ex, WorkSettings{fairCopy, 1, true}, 0, cell, CellFill::Whole);
      EXPECT_EQ(s.rs.colourByKind, !fairCopy) << fairCopy << " cell " << cell;
      EXPECT_EQ(s.rs.thickContours, fairCopy) << fairCopy << " cell " << cell;
      EXPECT_EQ(s.rs.drawTarget, cell);
      if (cell == 18) {
        EXPECT_EQ(s.ui.g.GetLineSettings().style, LineStyle::Solid);
        // Cards are drawn thin and by class whatever the display.
        EXPECT_EQ(s.CountColour(15), 11) << fairCopy;
      }
    }
  }
}

bool CellHasInk(const RenderScreen& s, int cell, int colour) {
  const Rect r = GridCellRect(cell);
  return s.CountColour(colour, r.x1, r.y1, r.x2, r.y2) > 0;
}

TEST(DrawGrid, FifteenCardsAPageAndSuite) {
  {
    RenderScreen s;
    Exercise ex;
    test::SetSimpleGroups(ex, 15);
    DrawGrid(s.ui, s.rs, ex, WorkSettings{}, 0);
    for (int cell = 18; cell <= 32; ++cell) EXPECT_TRUE(CellHasInk(s, cell, 15)) << cell;
    const Rect r = GridCellRect(33);
    EXPECT_EQ(s.CountColour(10, r.x1, r.y1, r.x2, r.y2), 47 * 49) << "no Suite with 15 cards";
  }
  {
    RenderScreen s;
    Exercise ex;
    test::SetSimpleGroups(ex, 16);
    DrawGrid(s.ui, s.rs, ex, WorkSettings{}, 0);
    EXPECT_TRUE(CellHasInk(s, 33, 3)) << "Suite";
    EXPECT_FALSE(CellHasInk(s, 33, 15));
    // "Suite" centred on (611, 450) in the 8×8 font: 40 pixels wide, rows 446..453.
    EXPECT_EQ(s.CountColour(3, 591, 446, 630, 453), s.CountColour(3));
    EXPECT_GT(s.CountColour(3, 591, 446, 610, 453), 0);
    EXPECT_GT(s.CountColour(3, 611, 446, 630, 453), 0);
    RenderScreen t;
    DrawGrid(t.ui, t.rs, ex, WorkSettings{}, 1);
    EXPECT_TRUE(CellHasInk(t, 18, 15)) << "card 16 on page 1";
    EXPECT_TRUE(CellHasInk(t, 18, 13));
    for (int cell = 19; cell <= 32; ++cell) EXPECT_FALSE(CellHasInk(t, cell, 15)) << cell;
    EXPECT_TRUE(CellHasInk(t, 33, 3));
    // Card 16 is drawn as on page 0 card 1 would be: same height offset apart.
    EXPECT_EQ(t.ui.g.GetTextSettings().font, Font::Default8x8);  // the settings are kept
  }
}

TEST(DrawGrid, KeepsTheTextSettings) {
  RenderScreen s;
  Exercise ex;
  test::SetSimpleGroups(ex, 20);
  s.ui.g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  DrawGrid(s.ui, s.rs, ex, WorkSettings{}, 0);
  EXPECT_EQ(s.ui.g.GetTextSettings().font, Font::Small);
  EXPECT_EQ(s.ui.g.GetTextSettings().size, 4);
}

// The frame colours around a cell: top and left, bottom and right, outer shadow.
struct Frame {
  int top, bottom, shadow;
};
Frame FrameOf(const RenderScreen& s, int cell) {
  const Rect r = GridCellRect(cell);
  return {s.Pixel(r.x1 + 5, r.y1 - 1), s.Pixel(r.x1 + 5, r.y2 + 1), s.Pixel(r.x1 + 5, r.y2 + 2)};
}

TEST(SelectGridCell, FramesColoursAndState) {
  RenderScreen s;
  Exercise ex;
  test::SetSimpleGroups(ex, 3);
  ex.proposedEntities.row(2).pastedInView() = 1;  // card 2 is used
  s.ui.g.SetFillStyle(FillStyle::Solid, 7);
  s.ui.g.Bar(0, 0, 639, 479);
  DrawGrid(s.ui, s.rs, ex, WorkSettings{}, 0);
  s.rs.gridCursor = 18;
  SelectGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 18);
  EXPECT_EQ(s.rs.selectedGroup, 1);
  EXPECT_FALSE(s.rs.nothingSelected);
  EXPECT_EQ(s.rs.cursorCellColour, 13);
  Frame f = FrameOf(s, 18);
  EXPECT_EQ(f.top, 0);
  EXPECT_EQ(f.bottom, 15);
  EXPECT_EQ(f.shadow, 8);
  EXPECT_EQ(s.Pixel(433, 265), 0) << "the highlighted card is on colour 0";
  EXPECT_EQ(s.rs.cellColour, 13);

  SelectGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 20);
  EXPECT_EQ(s.rs.gridCursor, 20);
  EXPECT_EQ(s.rs.lastSelectedCell, 20);
  EXPECT_EQ(s.rs.selectedGroup, 3);
  f = FrameOf(s, 18);
  EXPECT_EQ(f.top, 15);
  EXPECT_EQ(f.bottom, 7);
  EXPECT_EQ(f.shadow, 0);
  EXPECT_EQ(s.Pixel(433, 265), 13) << "the previous cell is redrawn as available";
  const Rect r18 = GridCellRect(18);
  EXPECT_EQ(s.Pixel(r18.x2 + 1, r18.y1 + 5), 7);
  EXPECT_EQ(s.Pixel(r18.x2 + 2, r18.y1 + 5), 0);
  EXPECT_EQ(s.Pixel(r18.x1 - 1, r18.y1 + 5), 15);

  // A used card: its cell stays cream, the box is empty and grey, nothing is selected.
  SelectGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 19);
  EXPECT_TRUE(s.rs.nothingSelected);
  EXPECT_EQ(s.rs.cursorCellColour, 10);
  EXPECT_EQ(s.Pixel(GridCellRect(19).x1 + 1, GridCellRect(19).y1 + 1), 10);
  EXPECT_EQ(s.CountColour(13, 432, 51, 634, 253), 203 * 203);
  EXPECT_EQ(s.rs.crossZone, kOffScreen);

  // An empty cell: nothing selected either.
  SelectGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 25);
  EXPECT_TRUE(s.rs.nothingSelected);
  EXPECT_EQ(s.rs.selectedGroup, 0);

  // The "Suite" cell clears the box in colour 10.
  SelectGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 33);
  EXPECT_TRUE(s.rs.nothingSelected);
  EXPECT_EQ(s.CountColour(10, 432, 51, 634, 253), 203 * 203);
  f = FrameOf(s, 33);
  EXPECT_EQ(f.top, 0);
  EXPECT_EQ(f.bottom, 15);
  s.Look("select_grid_cell");
}

TEST(SelectGridCell, WaitsForTheLeftButton) {
  RenderScreen s("move 450 280\npress left\nwait 300\nrelease left\n");
  Exercise ex;
  test::SetSimpleGroups(ex, 2);
  StartMouse(s.ui);
  // Let the press arrive, then select while it is held.
  while (!MouseLeftDown(s.ui)) {
  }
  const uint64_t before = s.backend->TicksMs();
  SelectGridCell(s.ui, s.rs, ex, WorkSettings{}, 0, 19);
  EXPECT_FALSE(MouseLeftDown(s.ui));
  EXPECT_GE(s.backend->TicksMs() - before, 250u);
  EXPECT_EQ(s.rs.selectedGroup, 2);
}

TEST(CardAvailable, OnlyCardsThatCanStillBePasted) {
  Exercise ex;
  test::SetSimpleGroups(ex, 17);
  ex.proposedEntities.row(2).pastedInView() = 3;
  struct Case {
    int page, cell;
    bool available;
    int group;
  };
  const Case cases[] = {{0, 18, true, 1},  {0, 19, false, 0}, {0, 32, true, 15}, {1, 18, true, 16},
                        {1, 19, true, 17}, {1, 20, false, 0}, {0, 33, true, 16}};
  for (const Case& c : cases) {
    RenderState rs;
    rs.selectedGroup = 99;
    EXPECT_EQ(CardAvailable(rs, ex.proposedEntities, c.page, c.cell), c.available)
        << "page " << c.page << " cell " << c.cell;
    EXPECT_EQ(rs.selectedGroup, c.available ? c.group : 99);
  }
  // A full list with fewer cards than a page has cells: the cells after the last card hold
  // nothing (the walk ends at row 150 without reaching them).
  Exercise full;
  for (int r = 1; r <= kProposedRows; ++r)
    full.proposedEntities.row(r) = Row({kLineContour, 0, 0, 5, 0, 0, 0, 0, (r + 9) / 10, 1});
  RenderState rs;
  EXPECT_TRUE(CardAvailable(rs, full.proposedEntities, 0, 32));
  EXPECT_EQ(rs.selectedGroup, 15);
  EXPECT_FALSE(CardAvailable(rs, full.proposedEntities, 1, 18));
}

TEST(SelectGridCell, PastTheLastCardOfAFullList) {
  RenderScreen s;
  Exercise full;
  for (int r = 1; r <= kProposedRows; ++r)
    full.proposedEntities.row(r) = Row({kLineContour, 0, 0, 5, 0, 0, 0, 0, (r + 9) / 10, 1});
  full.groupCount = 15;
  SelectGridCell(s.ui, s.rs, full, WorkSettings{}, 1, 18);
  EXPECT_TRUE(s.rs.nothingSelected);
  EXPECT_EQ(s.rs.selectedGroup, 0);
  EXPECT_EQ(s.CountColour(13, 432, 51, 634, 253), 203 * 203) << "an empty box";
}

}  // namespace
}  // namespace zr
