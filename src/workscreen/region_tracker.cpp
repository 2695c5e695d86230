// The region hit test with its pointer shapes, Alt and the tooltip timer.
#include "workscreen/region_tracker.h"

#include "scoring/level_rules.h"
#include "toolkit/input.h"
#include "workscreen/menu_bar.h"
#include "workscreen/regions.h"
#include "workscreen/tooltips.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

bool IsQuadrant(int region) {
  return region >= kRegionQuadrant1 && region < kRegionQuadrant1 + 4;
}

Rect Widened(const Rect& r, int by) {
  return Rect{static_cast<int16_t>(r.x1 - by), static_cast<int16_t>(r.y1 - by),
              static_cast<int16_t>(r.x2 + by), static_cast<int16_t>(r.y2 + by)};
}

void SetShape(WorkUi& ui, const CursorShape& shape) {
  MouseSetShape(ui, shape, CursorMode::Normal);
}

}  // namespace

const CursorShape& RegionShape(const CursorShapes& shapes, int region, int level) {
  if (region == kRegionPreparation)
    return RulesOfLevel(level).cardsTurn ? shapes.rotate : shapes.arrow;
  if (region == 1 || region == 3) return shapes.taquetH;
  if (region == 2 || region == 4) return shapes.taquetV;
  if (region >= kRegionFirstCell && region <= kRegionLastCell) return shapes.pick;
  return shapes.arrow;
}

uint8_t TrackRegion(WorkUi& ui, const TrackerContext& context) {
  ToolkitState& t = ui.toolkit;
  WorkScreenState& w = ui.work;
  MouseShow(ui, true);
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  w.pointerX = static_cast<int16_t>(x);
  w.pointerY = static_cast<int16_t>(y);

  // Alt and keys are looked at once a call, before the scan: every look is a poll of the
  // devices, which may rest a few milliseconds when nothing is new.
  if (AltDown(ui) && !context.menusLocked) RunMenuBar(ui, context);
  if (KeyPressed(ui)) return kRegionKeyWaiting;

  int found = kRegionNone;
  for (int a = 1; a <= kRegionFormName; ++a) {
    const Rect& r = w.regions[static_cast<std::size_t>(a)];
    if (r == Rect{}) continue;  // an emptied region holds nothing, not even (0, 0)
    if ((IsQuadrant(a) ? Widened(r, kQuadrantWidening) : r).Contains(x, y)) {
      found = a;
      break;
    }
  }

  if (found != kRegionNone) {
    if (!context.dragging && t.trackedRegion != found)
      SetShape(ui, RegionShape(t.shapes, found, context.level));
  } else if (!context.dragging && t.trackedRegion != kRegionNone) {
    // The arrow is set on the way out of the regions, not again at every call.
    SetShape(ui, t.shapes.arrow);
  }
  t.trackedRegion = static_cast<uint8_t>(found);

  if (w.tooltips.on) TooltipTimer(ui, context);
  return static_cast<uint8_t>(found);
}

}  // namespace zr
