// The data side of the perspective help: the item count of a set and its turn by 120 degrees in
// the picture plane.
#pragma once
#include "exercise/records.h"

namespace zr {

// Arc items carry this in f1; the item before an arc item is its centre item.
inline constexpr int kArcItemMark = 99;

// Number of items of the set: the scan stops at the first item whose two points coincide and that
// holds a 0 (an all-zero item ends the list) or is item 100; a set with no such item has 100.
int PerspectiveItemCount(const PerspectiveSet& set);

// Turns the set by 120 degrees in the picture plane, which for an isometric drawing turns the
// part about its viewing diagonal: segments and arc centres turn, arc items change plane.
void TurnPerspectiveSet(PerspectiveSet& set);

}  // namespace zr
