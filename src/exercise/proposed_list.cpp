// Tidying and quarter turns of the proposed list.
#include "exercise/proposed_list.h"

#include <utility>

namespace zr {

namespace {

// (x, y) turned a quarter turn anticlockwise, y up: (-y, x), in 16-bit arithmetic.
void QuarterTurn(int16_t& x, int16_t& y) {
  // Kept because x is overwritten before y takes its old value.
  int16_t oldX = x;
  x = Truncate16(-y);
  y = oldX;
}

int16_t TurnAngle(int16_t angle) {
  int a = angle + 90;
  // One subtraction is enough for angles of 0..359: 270 becomes 360 and then 0.
  if (a >= 360) a -= 360;
  return Truncate16(a);
}

}  // namespace

void NormaliseProposedEntities(ProposedList& list) {
  for (ProposedEntity& e : list.rows) {
    if (!IsSegmentKind(e.kind())) continue;
    // Horizontal segments end up running from smaller to larger x, vertical ones from larger to
    // smaller y.
    if (e.y() == e.y2() && e.x() > e.x2()) std::swap(e.x(), e.x2());
    if (e.x() == e.x2() && e.y() < e.y2()) std::swap(e.y(), e.y2());
  }
  // Passes repeat until none swaps. Only an empty row trades places with a filled one below it, so
  // filled rows never overtake each other: kinds 0, 5, 0, 7 become 5, 0, 7, 0, then 5, 7, 0, 0.
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (int i = 1; i < kProposedRows; ++i) {
      if (list.row(i).kind() == 0 && list.row(i + 1).kind() > 0) {
        std::swap(list.row(i), list.row(i + 1));
        exchanged = true;
      }
    }
  }
}

void RotateQuarterTurns(ProposedEntity& row, int q) {
  for (int turn = 0; turn < q; ++turn) {
    QuarterTurn(row.x(), row.y());
    if (IsSegmentKind(row.kind())) QuarterTurn(row.x2(), row.y2());
    if (IsArcKind(row.kind())) {
      row.startAngle() = TurnAngle(row.startAngle());
      row.endAngle() = TurnAngle(row.endAngle());
    }
    QuarterTurn(row.refX(), row.refY());
  }
}

void RotateProposedEntity(ProposedList& list, int r, int q) {
  RotateQuarterTurns(list.row(r), q);
}

}  // namespace zr
