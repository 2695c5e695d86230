// The precision correction after a paste: a card pasted one or two pixels away from its place in
// the solution is moved onto it, silently at one pixel, after asking at two (levels 1 and 2).
#pragma once
#include <cstdint>
#include <optional>

#include "exercise/records.h"
#include "interaction/planovia.h"
#include "toolkit/input.h"

namespace zr {

// Whether the crosses move with the corrected card: they do when the card was pasted at the
// cross (C key, drag), not after a special placement.
enum class CrossesFollow : uint8_t { No, Yes };
// Whether the paste put the card a second time into the same view.
enum class PasteKind : uint8_t { First, Duplicate };

// The displacement of the pasted card from its place in the solution, view coordinates (y up).
struct PrecisionOffset {
  int dx = 0;
  int dy = 0;
  friend bool operator==(const PrecisionOffset&, const PrecisionOffset&) = default;
};

// How far off a card may be and still be corrected: 2 pixels at levels 1 and 2, 1 above.
int PrecisionTolerance(int level);

// The offset of the reference stroke from the solution stroke it stands for: among the solution's
// strokes of the same kind (and radius for arcs and circles; for segments the other end displaced
// alike) lying within `tolerance` on both axes, the nearest by |dx| + |dy|, the first in slot
// order among equals. None when no stroke of the view qualifies.
std::optional<PrecisionOffset> FindPrecisionOffset(const View& solution, const Entity& reference,
                                                   int tolerance);

// Run right after a paste of `group` into view 1..3: corrects the pasted strokes of that view
// (and the crosses when they follow) onto the solution, with the beeps, waits and boxes of the
// level. `from` tells how the paste was started, for the end of the line switches.
void CorrectPrecision(Planovia& p, int view, int group, int arrangement, StartedFrom from,
                      CrossesFollow follow, PasteKind kind);

}  // namespace zr
