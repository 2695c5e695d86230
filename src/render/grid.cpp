// The entity grid: cards at a quarter of the scale, pages, the "Suite" cell and the highlight.
#include "render/grid.h"

#include <cassert>

#include "render/cards.h"
#include "render/preparation_box.h"
#include "render/primitives.h"
#include "toolkit/input.h"

namespace zr {
namespace {

constexpr int kUsedColour = 10;  // background of a used card and of an empty cell

void FillRect(Graphics& g, const Rect& r, int colour) {
  g.SetFillStyle(FillStyle::Solid, colour);
  g.Bar(r.x1, r.y1, r.x2, r.y2);
}

// The relief around a cell: `light` on the top and left, `dark` on the bottom and right, `outer`
// as the shadow one pixel further out.
void FrameCell(Graphics& g, int cell, int light, int dark, int outer) {
  // The light lines own the top right and bottom left corners, since the dark ones start at x1 and
  // y1. Colour and line style stay changed; SelectGridCell calls this under its PainterSave.
  const Rect r = GridCellRect(cell);
  g.SetLineStyle(LineStyle::Solid);
  g.SetColor(light);
  g.Line(r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y1 - 1);
  g.Line(r.x1 - 1, r.y1 - 1, r.x1 - 1, r.y2 + 1);
  g.SetColor(dark);
  g.Line(r.x1, r.y2 + 1, r.x2 + 1, r.y2 + 1);
  g.Line(r.x2 + 1, r.y1, r.x2 + 1, r.y2 + 1);
  g.SetColor(outer);
  g.Line(r.x1 + 1, r.y2 + 2, r.x2 + 2, r.y2 + 2);
  g.Line(r.x2 + 2, r.y1 + 1, r.x2 + 2, r.y2 + 2);
}

bool HasSuite(const Exercise& ex) {
  // Depends on the total alone, not on the page, so the last page of a long list has its "Suite"
  // cell too.
  return ex.groupCount > kCardsPerPage;
}

// The "Suite" cell when there is a next page, any other cell as a card.
void DrawAnyCell(WorkUi& ui, RenderState& rs, const Exercise& ex, const WorkSettings& ws, int page,
                 int cell) {
  // Without "Suite", cell 33 on page 0 asks for card 33 + 0 - 17 = 16, which a list of at most 15
  // groups lacks, so DrawGridCell paints it as empty.
  if (cell == kSuiteCell && HasSuite(ex))
    DrawSuiteCell(ui, ex);
  else
    DrawGridCell(ui, rs, ex, ws, page, cell, CellFill::Whole);
}

}  // namespace

void DrawGridCell(WorkUi& ui, RenderState& rs, const Exercise& ex, const WorkSettings& ws, int page,
                  int cell, CellFill fill) {
  Graphics& g = ui.g;
  const ProposedList& proposed = ex.proposedEntities;
  rs.drawTarget = static_cast<uint8_t>(cell);
  rs.colourByKind = true;
  const bool thick = rs.thickContours;
  MouseShow(ui, false);
  PainterSave save(g);
  const Rect rect = GridCellRect(cell);

  // Pages count from 0 here: cell 18 is card 1 on page 0 and card 16 on page 1.
  const CardWalk walk = WalkToCard(proposed, CardOfCell(page, cell));
  if (!walk.reached || walk.passedEmpty) {
    FillRect(g, rect, kUsedColour);
    rs.colourByKind = !ws.fairCopyOn;  // not left on in "Mise au net"
    return;
  }
  const int first = walk.row;
  // A card is a run of adjacent rows with one group number. The bound is tested before row last +
  // 1 is read, so the walk stops at the list's end.
  int last = first;
  while (last < kProposedRows && proposed.row(last + 1).group() == walk.group) ++last;

  GroupBounds b;
  for (int r = first; r <= last; ++r) AddToBounds(b, proposed.row(r));
  ClampBounds(b);
  // The centring is scaled like the points, then moved one pixel back. A segment from x 0 to 40
  // has offset -20, scaled to -5, so dxq is -6 and its ends land at -6 and 4.
  const int dxq = QuarterQ(CentringOffset(b.minX, b.maxX)) - 1;
  const int dyq = QuarterQ(CentringOffset(b.minY, b.maxY)) - 1;

  const int background = proposed.row(first).pastedInView() != 0 ? kUsedColour : rs.cellColour;
  if (fill == CellFill::Whole)
    FillRect(g, rect, background);
  else
    FillRect(g,
             {static_cast<int16_t>(rect.x1 + 1), static_cast<int16_t>(rect.y1 + 1),
              static_cast<int16_t>(rect.x2 - 2), static_cast<int16_t>(rect.y2 - 2)},
             background);

  // Changed only after the early return above, which therefore has nothing to restore; the
  // caller's value comes back once the strokes are done.
  rs.thickContours = false;
  for (int r = first; r <= last; ++r) {
    const ProposedEntity& e = proposed.row(r);
    const int kind = e.kind();
    // Segments and circles use QuarterQ, which drops offsets up to 3 and stops at 22; the other
    // kinds use QuarterH, which does neither: 3 gives 0 against 1, and 100 gives 22 against 25.
    if (IsSegmentKind(kind))
      DrawStroke(ui, rs, kind, QuarterQ(e.x()) + dxq, QuarterQ(e.y()) + dyq, QuarterQ(e.x2()) + dxq,
                 QuarterQ(e.y2()) + dyq, 0);
    else if (IsCircleKind(kind))
      DrawStroke(ui, rs, kind, QuarterQ(e.x()) + dxq, QuarterQ(e.y()) + dyq, QuarterQ(e.radius()),
                 0, 0);
    else
      DrawStroke(ui, rs, kind, QuarterH(e.x()) + dxq, QuarterH(e.y()) + dyq, QuarterH(e.radius()),
                 e.startAngle(), e.endAngle());
  }
  rs.colourByKind = !ws.fairCopyOn;
  // NOTE: a drawn card leaves the solid line style, whatever the caller had.
  save.Keep(PainterPart::Line);
  g.SetLineStyle(LineStyle::Solid);
  rs.thickContours = thick;
}

void DrawSuiteCell(WorkUi& ui, const Exercise& ex) {
  Graphics& g = ui.g;
  MouseShow(ui, false);
  PainterSave save(g);
  FillRect(g, GridCellRect(kSuiteCell), kUsedColour);
  if (!HasSuite(ex)) return;
  g.SetColor(3);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.OutTextXY(611, 450, "Suite");
}

void DrawGrid(WorkUi& ui, RenderState& rs, const Exercise& ex, const WorkSettings& ws, int page) {
  // Each drawn card leaves the solid line style behind; this outer save gives the caller's style
  // back after the whole grid.
  PainterSave save(ui.g);
  for (int cell = kFirstGridCell; cell < kSuiteCell; ++cell)
    DrawGridCell(ui, rs, ex, ws, page, cell, CellFill::Whole);
  DrawSuiteCell(ui, ex);
}

void SelectGridCell(WorkUi& ui, RenderState& rs, const Exercise& ex, const WorkSettings& ws,
                    int page, int cell) {
  assert(cell >= kFirstGridCell && cell <= kSuiteCell && "not a grid cell");
  Graphics& g = ui.g;
  PainterSave save(g);
  const ProposedList& proposed = ex.proposedEntities;
  rs.nothingSelected = false;
  CardWalk walk;
  if (cell != kSuiteCell) {
    walk = WalkToCard(proposed, CardOfCell(page, cell));
    // A cell past the last card of a full list shows nothing rather than the last card.
    rs.selectedGroup = static_cast<int16_t>(walk.reached ? walk.group : 0);
    DrawPreparationBox(ui, rs, proposed, ws, rs.selectedGroup, NameLabel::Show);
  } else {
    ClearPreparationBox(ui, rs);
  }

  MouseShow(ui, false);
  // The old cell is raised before the new one is sunk, so choosing the same cell again ends with
  // it highlighted. gridCursor must still name the old cell here.
  FrameCell(g, rs.gridCursor, 15, 7, 0);
  rs.cellColour = 13;
  DrawAnyCell(ui, rs, ex, ws, page, rs.gridCursor);

  FrameCell(g, cell, 0, 15, 8);
  // DrawGridCell reads cellColour for a card not yet pasted: 0 marks the selected cell, and 13 is
  // put back at once for later draws.
  rs.cellColour = 0;
  DrawAnyCell(ui, rs, ex, ws, page, cell);
  rs.cellColour = 13;

  WaitUntil(ui.platform, [&] { return !MouseLeftDown(ui); });

  rs.gridCursor = static_cast<uint8_t>(cell);
  // For the "Suite" cell the walk was never made and its row is still the default last one, a
  // valid index; the first test below then decides alone.
  const ProposedEntity& r = proposed.row(walk.row);
  const bool nothing =
      cell == kSuiteCell || !walk.reached || r.pastedInView() != 0 || r.group() == 0;
  rs.nothingSelected = nothing;
  // Matches the cell's usual background: 10 for a used card, an empty cell or "Suite", 13 for a
  // card that can be pasted.
  rs.cursorCellColour = nothing ? 10 : 13;
  rs.lastSelectedCell = static_cast<uint8_t>(cell);
}

// 0 is also the group number of the empty rows, so it covers a card not reached, one already
// pasted and an empty row alike.
int AvailableCardGroup(const ProposedList& proposed, int page, int cell) {
  const CardWalk walk = WalkToCard(proposed, CardOfCell(page, cell));
  if (!walk.reached) return 0;
  const ProposedEntity& r = proposed.row(walk.row);
  return r.pastedInView() != 0 ? 0 : r.group();
}

bool CardAvailable(RenderState& rs, const ProposedList& proposed, int page, int cell) {
  const int group = AvailableCardGroup(proposed, page, cell);
  // On failure selectedGroup keeps its earlier value.
  if (group == 0) return false;
  rs.selectedGroup = static_cast<int16_t>(group);
  return true;
}

}  // namespace zr
