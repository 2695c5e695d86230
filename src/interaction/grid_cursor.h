// Where the arrow keys take the highlighted cell of the entity grid, and the grid's pages.
#pragma once
#include <functional>

namespace zr {

// The cell (18..33) an arrow key moves the cursor to, or 0 when it stays. `qualifies(cell)` tells
// whether a cell of the page shown holds a card still available; "Suite" (33) is reached only when
// more than 15 cards are offered.
int GridCursorTarget(int cursor, int key, int groupCount,
                     const std::function<bool(int)>& qualifies);
// The last page of the grid: (groupCount - 1) div 15, page 0 when there is no card.
int LastGridPage(int groupCount);
// The page after or before, wrapping round.
int NextGridPage(int page, int groupCount);
int PreviousGridPage(int page, int groupCount);

}  // namespace zr
