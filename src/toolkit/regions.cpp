// The screen regions of the working screen.
#include "toolkit/regions.h"

#include "toolkit/screen_layout.h"
#include "toolkit/sprites.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

Rect MakeRect(int x1, int y1, int x2, int y2) {
  return Rect{static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
              static_cast<int16_t>(y2)};
}

}  // namespace

void SetTaquetRegions(RegionTable& table, const CrossSet& c) {
  table[1] = TaquetRect(1, c.frontX);
  table[2] = TaquetRect(2, c.frontY);
  table[3] = TaquetRect(3, c.profileX);
  table[4] = TaquetRect(4, c.planY);
}

void SetRegions(Ui& ui, int arrangement) {
  RegionTable& t = ui.toolkit.regions;
  for (int k = 1; k <= kRegionCount; ++k) t[static_cast<std::size_t>(k)] = Rect{};
  SetTaquetRegions(t, InitialCrossSet(arrangement));
  for (int q = 5; q <= 8; ++q) t[static_cast<std::size_t>(q)] = QuadrantRect(q);
  t[kRegionPreparation] = kPreparationBoxRect;
  for (const ToolButtonLayout& b : kToolButtons) t[b.region] = ToolButtonRect(b);
  for (int k = kRegionFirstCell; k <= kRegionLastCell; ++k)
    t[static_cast<std::size_t>(k)] = GridCellRect(k);
  t[kRegionWindowBox] = kWindowBoxRect;
  t[kRegionMenuInfo] = MakeRect(5, 24, 65, 37);
  t[kRegionMenuConfig] = MakeRect(66, 24, 141, 37);
  t[kRegionMenuGuide] = MakeRect(142, 24, 202, 37);
  t[kRegionFormName] = kFormNameRect;
}

void ForceRegionRefresh(Ui& ui) {
  ui.toolkit.trackedRegion = 0;
}

}  // namespace zr
