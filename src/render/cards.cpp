// Finding cards in the proposed list, their bounding boxes and the grid's quarter scale.
#include "render/cards.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zr {
namespace {

constexpr int kBoundLimit = 94;  // a card never reaches beyond the area of a view

int SignedByte(int v) {
  return std::clamp(v, -127, 127);
}

int RoundQuarter(int v) {
  return static_cast<int>(std::lround(v / 4.0));
}

}  // namespace

CardWalk WalkToCard(const ProposedList& proposed, int card) {
  CardWalk walk;
  int current = 255;  // no group has this number, so row 1 always starts a card
  int count = 0;
  for (int r = 1; r <= kProposedRows; ++r) {
    const int group = proposed.row(r).group();
    if (group != current) {
      current = group;
      ++count;
      if (group == 0) walk.passedEmpty = true;
    }
    if (count == card) {
      walk.row = r;
      walk.group = current;
      walk.reached = true;
      return walk;
    }
  }
  walk.group = current;
  return walk;
}

void AddToBounds(GroupBounds& b, const ProposedEntity& row) {
  auto add = [&b](int x, int y) {
    b.minX = std::min(b.minX, x);
    b.maxX = std::max(b.maxX, x);
    b.minY = std::min(b.minY, y);
    b.maxY = std::max(b.maxY, y);
  };
  if (IsSegmentKind(row.kind())) {
    add(row.x(), row.y());
    add(row.x2(), row.y2());
  } else {
    add(row.x() - row.radius(), row.y() - row.radius());
    add(row.x() + row.radius(), row.y() + row.radius());
  }
}

void ClampBounds(GroupBounds& b) {
  b.minX = std::max(b.minX, -kBoundLimit);
  b.minY = std::max(b.minY, -kBoundLimit);
  b.maxX = std::min(b.maxX, kBoundLimit);
  b.maxY = std::min(b.maxY, kBoundLimit);
}

int CentringOffset(int lo, int hi) {
  return -(lo + static_cast<int>(std::lround((hi - lo) / 2.0)));
}

int QuarterH(int v) {
  return RoundQuarter(SignedByte(v));
}

int QuarterQ(int v) {
  v = SignedByte(v);
  const int magnitude = std::abs(v);
  if (magnitude <= 3) return 0;  // small offsets vanish
  if (magnitude <= 89) return RoundQuarter(v);
  return v < 0 ? -22 : 22;  // nothing lands more than 22 pixels from the cell origin
}

}  // namespace zr
