// The grid cursor moves of the arrow keys and the page arithmetic.
#include "interaction/grid_cursor.h"

#include "render/render_state.h"
#include "toolkit/key_codes.h"

namespace zr {

namespace {

constexpr int kLastCardCell = 32;  // the fifteenth cell; 33 is "Suite"
constexpr int kTopRowEnd = 21;     // cells 18..21 form the top row
constexpr int kBottomRowStart = 30;

int SuiteIfMany(int groupCount) {
  return groupCount > kCardsPerPage ? kSuiteCell : 0;
}

// Up goes one row up, or from the top row to the bottom row of the previous column.
int UpStep(int cell) {
  return cell > kTopRowEnd ? -4 : 11;
}
// Down goes one row down, or from the bottom row to the top row of the next column.
int DownStep(int cell) {
  return cell < kBottomRowStart ? 4 : -11;
}

}  // namespace

int GridCursorTarget(int cursor, int key, int groupCount,
                     const std::function<bool(int)>& qualifies) {
  auto ok = [&](int cell) {
    return cell >= kFirstGridCell && cell <= kLastCardCell && qualifies(cell);
  };
  if (key == kKeyRight) {
    if (cursor >= kSuiteCell) return 0;
    int n = cursor + 1;
    while (n < kLastCardCell && !ok(n)) ++n;
    return ok(n) ? n : SuiteIfMany(groupCount);
  }
  if (key == kKeyLeft) {
    if (cursor <= kFirstGridCell) return 0;
    int n = cursor - 1;
    while (n > kFirstGridCell && !ok(n)) --n;
    return ok(n) ? n : 0;
  }
  if (key == kKeyUp) {
    if (cursor <= kFirstGridCell) return 0;
    int n = cursor + UpStep(cursor);
    for (int guard = 0; guard < 16 && n > kFirstGridCell && !ok(n); ++guard) n += UpStep(n);
    return ok(n) ? n : 0;
  }
  if (key == kKeyDown) {
    if (cursor >= kSuiteCell) return 0;
    int n = cursor + DownStep(cursor);
    for (int guard = 0; guard < 16 && n < kSuiteCell && !ok(n); ++guard) n += DownStep(n);
    return ok(n) ? n : SuiteIfMany(groupCount);
  }
  return 0;
}

int LastGridPage(int groupCount) {
  return groupCount > 0 ? (groupCount - 1) / kCardsPerPage : 0;
}

int NextGridPage(int page, int groupCount) {
  return page >= LastGridPage(groupCount) ? 0 : page + 1;
}

int PreviousGridPage(int page, int groupCount) {
  return page <= 0 ? LastGridPage(groupCount) : page - 1;
}

}  // namespace zr
