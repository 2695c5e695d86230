// The entity grid: sixteen cells at the bottom right, one card of the proposed list a cell at a
// quarter of the scale, fifteen a page, the sixteenth cell "Suite"; the highlight of the
// selected cell.
#pragma once
#include "exercise/records.h"
#include "render/render_state.h"
#include "workscreen/screen_layout.h"
#include "workscreen/work_ui.h"

namespace zr {

// Whether a cell is filled over its whole rectangle or inside its frame only.
enum class CellFill : uint8_t { Whole, Inside };

// One card, centred at a quarter of the scale on the cell's background (10 once it is used,
// `cellColour` otherwise), or an empty cell in colour 10. A drawn card leaves the solid line
// style; the rest of the painter state is given back, as by every routine below.
void DrawGridCell(WorkUi& ui, RenderState& rs, const Exercise& ex, const WorkSettings& ws, int page,
                  int cell, CellFill fill);
// The "Suite" cell: colour 10, with "Suite" when there are more than 15 cards.
void DrawSuiteCell(WorkUi& ui, const Exercise& ex);
// Cells 18..32 of a page, then the "Suite" cell.
void DrawGrid(WorkUi& ui, RenderState& rs, const Exercise& ex, const WorkSettings& ws, int page);

// Moves the highlight to the cell, shows its card in the preparation box (or clears the box for
// the "Suite" cell), waits for the left button to be up and sets `nothingSelected`.
void SelectGridCell(WorkUi& ui, RenderState& rs, const Exercise& ex, const WorkSettings& ws,
                    int page, int cell);
// Whether the cell holds a card that can still be pasted; if so `selectedGroup` becomes its group.
bool CardAvailable(RenderState& rs, const ProposedList& proposed, int page, int cell);
// The group of the card a cell of the page holds while it can still be pasted; 0 otherwise.
int AvailableCardGroup(const ProposedList& proposed, int page, int cell);

}  // namespace zr
