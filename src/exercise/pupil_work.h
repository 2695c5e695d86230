// What the pupil does to the model: pasting a card into a view, taking a paste back, turning a
// card, finding the stroke under the pointer, and judging the drawing against the solution.
#pragma once
#include <cstdint>

#include "exercise/records.h"

namespace zr {

// Rows of the list with this group.
int RowsOfGroup(const ProposedList& list, int group);
// Empty slots at the end of the view (views are kept filled from slot 1).
int FreeSlots(const View& view);

// Pastes card `group` into view `d` of the pupil's drawing with its reference point at (u, v),
// view coordinates, as paste number `pasteOrder`. A view that already holds the group gets the
// copy under group + 100. False, and nothing changed, when the view has no room for every row of
// the card or the card has no row.
bool PasteIntoDrawing(Exercise& ex, int group, int d, int u, int v, int pasteOrder);

// Where a paste was taken back from: its view and the grid position (1-based) of its card.
struct TakenBack {
  int view = 0;          // view the strokes were removed from
  int group = 0;         // the card's group number as it is now (the 100 of a duplicate removed)
  int gridPosition = 0;  // 1 + the number of distinct groups before the card in row order
};
// Takes back paste `k`, whose rows start at row `firstRow`: the rows become available again, the
// view loses every stroke of the pasted group and is put back in canonical order.
TakenBack TakeBackPaste(Exercise& ex, int k, int firstRow);
// The first row with this paste order, 0 when none.
int FirstRowOfPaste(const ProposedList& list, int k);
// The first row with this group, 0 when none.
int FirstRowOfGroup(const ProposedList& list, int group);
// After paste k was taken back: every later paste moves down by one.
void RenumberPastesAfter(ProposedList& list, int k);

// Turns every row of the card a quarter turn anticlockwise about the view origin, angles of arcs
// included, then tidies the list.
void RotateGroupRows(ProposedList& list, int group);

// Whether the stroke lies under the 6×6 pixel square whose top-left pixel, in view coordinates
// (u to the right, v upwards), is (u, v).
bool HitTest(const Entity& e, int u, int v);

// Puts both drawings in canonical form and order, then compares them slot by slot with the fields
// each kind of stroke is judged on. True when the pupil's drawing is exact: no view has a missing
// or an extra stroke (DiagnoseView).
bool DrawingIsExact(Exercise& ex);
// The comparison alone, on drawings already in canonical form.
bool EntityMatches(const Entity& solution, const Entity& pupil);

}  // namespace zr
