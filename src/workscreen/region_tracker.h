// The region tracker the exercise loop calls over and over while it waits: the screen region
// under the pointer, the pointer shape that goes with it, the menus on Alt, tooltips at rest.
#pragma once
#include <cstdint>

#include "workscreen/tracker_context.h"

namespace zr {

struct WorkUi;
struct CursorShape;
struct CursorShapes;

inline constexpr int kRegionKeyWaiting = 255;  // TrackRegion: a key waits (it is not read)
inline constexpr int kQuadrantWidening = 6;    // quadrants count this far beyond their borders

// Shows the pointer (and leaves it shown), stores its position in ui.work.pointerX/Y, and
// answers kRegionKeyWaiting when a key waits, else the region 1..38 under the pointer, or
// kRegionNone. On the way it runs the menu bar while Alt is held (unless the menus are locked),
// sets the pointer shape when the region changes (unless a drag is under way) and, when tooltips
// are on, runs their rest timer.
uint8_t TrackRegion(WorkUi& ui, const TrackerContext& context);
// The pointer shape of a region at a level.
const CursorShape& RegionShape(const CursorShapes& shapes, int region, int level);

}  // namespace zr
