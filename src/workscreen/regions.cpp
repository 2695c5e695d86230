// The screen regions of the working screen.
#include "workscreen/regions.h"

#include "workscreen/menu_table.h"
#include "workscreen/screen_layout.h"
#include "workscreen/sprites.h"
#include "workscreen/work_ui.h"

namespace zr {

// Touches only entries 1 to 4, so moved taquets can be updated without a full SetRegions. Each
// rectangle reaches 4 pixels either side of its position.
void SetTaquetRegions(RegionTable& table, const CrossSet& c) {
  table[1] = TaquetRect(1, c.frontX);
  table[2] = TaquetRect(2, c.frontY);
  table[3] = TaquetRect(3, c.profileX);
  table[4] = TaquetRect(4, c.planY);
}

void SetRegions(WorkUi& ui, int arrangement) {
  RegionTable& t = ui.work.regions;
  // Starts at 1 to keep the cross in region 0. TrackRegion skips a zeroed rectangle.
  for (int k = 1; k <= kRegionCount; ++k) t[static_cast<std::size_t>(k)] = Rect{};
  SetTaquetRegions(t, InitialCrossSet(arrangement));
  for (int q = 5; q <= 8; ++q) t[static_cast<std::size_t>(q)] = QuadrantRect(q);
  t[kRegionPreparation] = kPreparationBoxRect;
  // Indexed by the button's own region, since screen order differs: the third button, UndoAll, is
  // region 17.
  for (const ToolButtonLayout& b : kToolButtons) t[b.region] = ToolButtonRect(b);
  for (int k = kRegionFirstCell; k <= kRegionLastCell; ++k)
    t[static_cast<std::size_t>(k)] = GridCellRect(k);
  t[kRegionWindowBox] = kWindowBoxRect;
  for (int m = 1; m <= kMenuCount; ++m)
    t[static_cast<std::size_t>(kRegionMenuInfo + m - 1)] =
        kMenuTitles[static_cast<std::size_t>(m)].region;
  // Filled without consulting the form-names setting.
  t[kRegionFormName] = kFormNameRect;
}

}  // namespace zr
