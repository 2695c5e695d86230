// Tooltips: the small yellow label that names the screen element under a resting pointer, its
// texts, the rest timer, and their suspension around the menus and the level description.
#pragma once
#include <string_view>

#include "toolkit/rect.h"
#include "workscreen/regions.h"
#include "workscreen/tracker_context.h"

namespace zr {

struct WorkUi;

inline constexpr int kTooltipRestHundredths = 50;    // rest before a tooltip, exclusive
inline constexpr int kTooltipAgainHundredths = 300;  // a still pointer's next tooltip comes later
inline constexpr int kTooltipColour = 14;

// The tooltip of a region (1..38) for the arrangement and level; "" when it has none.
std::string_view TooltipText(int region, int arrangement, int level);
// The first region 1..38 of the table whose rectangle holds (x, y), both ends included and not
// widened; 0 for none. An all-zero rectangle is an emptied region and holds nothing.
int TooltipRegionAt(const RegionTable& table, int x, int y);
// The same at the pointer's position.
int TooltipRegion(WorkUi& ui);
// The label of a text shown for a pointer at (x, y): left, top, right (left + width) and
// bottom (top + 11), kept inside the screen's margins.
Rect TooltipLabel(int x, int y, std::string_view text);
// Shows the tooltip of the region under the pointer, if it has one, until the mouse moves, a
// button goes down, a key waits, Alt is held, a command is pending or the program is asked to
// quit (the request stays set); then puts the screen back.
// When one of those already holds, nothing is shown.
void ShowTooltip(WorkUi& ui, const TrackerContext& context);
// The rest timer: a tooltip after more than half a second of rest, the next one 3 s later.
void TooltipTimer(WorkUi& ui, const TrackerContext& context);
// Suspends active tooltips, or resumes suspended ones; nothing when they are off. Either way the
// tooltip under the pointer is offered (callers set a pending command first when it must not
// wait).
void ToggleTooltipSuspension(WorkUi& ui, const TrackerContext& context);

}  // namespace zr
