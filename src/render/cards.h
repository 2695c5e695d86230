// What the grid and the preparation box share about cards: finding the k-th group of the
// proposed list, a group's bounding box and centring, and the quarter scale of the grid cells.
#pragma once
#include "exercise/records.h"

namespace zr {

// Where the walk to a card stopped.
struct CardWalk {
  int row = kProposedRows;   // first row of the card, or row 150 when it was not reached
  int group = 0;             // the group found there (the last group met when not reached)
  bool reached = false;      // the card-th group was found
  bool passedEmpty = false;  // a change to group 0 (the empty rows) came first or was the card
};

// Walks the rows from row 1, counting a card each time `group` changes (the first row counts),
// until the card-th one (card = 1 for the first).
CardWalk WalkToCard(const ProposedList& proposed, int card);

// The card number a grid cell shows on a page.
constexpr int CardOfCell(int page, int cell) {
  return cell + 15 * page - 17;
}

// A group's extent in model coordinates, clamped to ±94.
struct GroupBounds {
  int minX = 100;
  int minY = 100;
  int maxX = -100;
  int maxY = -100;
};
// Segments count both ends, arcs and circles their centre ± radius.
void AddToBounds(GroupBounds& b, const ProposedEntity& row);
void ClampBounds(GroupBounds& b);
// The offset that brings the middle of [lo, hi] onto 0.
int CentringOffset(int lo, int hi);

// The grid's quarter scale, on a value taken as a signed byte. Values beyond a signed byte
// saturate at ±127 rather than wrapping round to the other side.
int QuarterH(int v);  // round(v / 4)
int QuarterQ(int v);  // 0 within ±3, round(v / 4) up to ±89, ±22 beyond

}  // namespace zr
