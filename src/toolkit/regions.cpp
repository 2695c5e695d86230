// The screen regions of the working screen.
#include "toolkit/regions.h"

#include "toolkit/sprites.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

// Fills the region table, which gives numbered screen areas their rectangles in screen pixels.
// SetRegions empties the table first, then takes the four taquets from the arrangement's initial
// cross set and the remaining areas from fixed coordinates. SetTaquetRegions writes entries 1 to 4
// only, so it can be run alone for a new cross set without disturbing the other regions.
Rect MakeRect(int x1, int y1, int x2, int y2) {
  return Rect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                static_cast<int16_t>(y2)};
}

}  // namespace

// The area is 9 pixels along the track and 10 across it, centred on position: taquet 1 at 100
// covers x 96 to 104 and y 45 to 54.
Rect TaquetRegion(int k, int position) {
  // Taquets 1 and 3 slide along the top track, 2 and 4 along the left one.
  if (k == 1 || k == 3) return MakeRect(position - 4, 45, position + 4, 54);
  return MakeRect(0, position - 4, 9, position + 4);
}

void SetTaquetRegions(RegionTable& table, const CrossSet& c) {
  table[1] = TaquetRegion(1, c.frontX);
  table[2] = TaquetRegion(2, c.frontY);
  table[3] = TaquetRegion(3, c.profileX);
  table[4] = TaquetRegion(4, c.planY);
}

void SetRegions(Ui& ui, int arrangement) {
  RegionTable& t = ui.toolkit.regions;
  for (int k = 1; k <= kRegionCount; ++k) t[static_cast<std::size_t>(k)] = Rect{};
  SetTaquetRegions(t, InitialCrossSet(arrangement));
  for (std::size_t q = 0; q < kQuadrantRects.size(); ++q)
    t[kRegionQuadrant1 + q] = kQuadrantRects[q];
  t[9] = MakeRect(432, 64, 634, 253);
  t[kRegionUndoLast] = MakeRect(430, 18, 454, 43);
  t[kRegionUndoChoice] = MakeRect(455, 18, 479, 43);
  t[kRegionPerspective] = MakeRect(561, 18, 585, 43);
  t[kRegionCheck] = MakeRect(611, 18, 635, 43);
  t[kRegionCleanDraft] = MakeRect(505, 18, 529, 43);
  t[kRegionProjectionLines] = MakeRect(530, 18, 554, 43);
  t[kRegionPause] = MakeRect(586, 18, 610, 43);
  t[kRegionUndoAll] = MakeRect(480, 18, 504, 43);
  for (int k = kRegionFirstCell; k <= kRegionLastCell; ++k) {
    // Cells run four to a row, 52 pixels apart across and 54 down: the sixth has col 1 and row 1,
    // so it spans (484, 318) to (530, 366).
    const int col = (k - kRegionFirstCell) % 4, row = (k - kRegionFirstCell) / 4;
    t[static_cast<std::size_t>(k)] =
        MakeRect(432 + 52 * col, 264 + 54 * row, 478 + 52 * col, 312 + 54 * row);
  }
  t[kRegionWindowBox] = MakeRect(1, 1, 25, 17);
  t[kRegionMenuInfo] = MakeRect(5, 24, 65, 37);
  t[kRegionMenuConfig] = MakeRect(66, 24, 141, 37);
  t[kRegionMenuGuide] = MakeRect(142, 24, 202, 37);
  t[kRegionFormName] = MakeRect(480, 51, 586, 63);
}

void ForceRegionRefresh(Ui& ui) {
  ui.toolkit.trackedRegion = 0;
}

}  // namespace zr
