// The table of numbered screen regions that the exercise loop dispatches on, and its filling for
// each arrangement of the views.
#pragma once
#include <array>
#include <cstdint>

#include "toolkit/rect.h"

namespace zr {

struct WorkUi;
struct CrossSet;

inline constexpr int kRegionCount = 40;

// Rect numbers.
inline constexpr int kRegionCross = 0;        // the cross in the preparation box (set by the box)
inline constexpr int kRegionTaquet1 = 1;      // taquets 1..4 are regions 1..4
inline constexpr int kRegionQuadrant1 = 5;    // quadrants top left, top right, bottom left, right
inline constexpr int kRegionPreparation = 9;  // the preparation box
inline constexpr int kRegionUndoLast = 10;    // the tool buttons, 10..17
inline constexpr int kRegionUndoChoice = 11;
inline constexpr int kRegionPerspective = 12;
inline constexpr int kRegionCheck = 13;
inline constexpr int kRegionCleanDraft = 14;
inline constexpr int kRegionProjectionLines = 15;
inline constexpr int kRegionPause = 16;
inline constexpr int kRegionUndoAll = 17;
inline constexpr int kRegionFirstCell = 18;  // grid cells 18..33, row by row
inline constexpr int kRegionLastCell = 33;   // also the "Suite" cell
inline constexpr int kRegionWindowBox = 34;
inline constexpr int kRegionMenuInfo = 35;  // menu titles 35..37
inline constexpr int kRegionMenuConfig = 36;
inline constexpr int kRegionMenuGuide = 37;
inline constexpr int kRegionFormName = 38;
inline constexpr int kRegionNone = 40;  // the pointer is over no region

// Regions 0..40; 39 and 40 cover nothing.
using RegionTable = std::array<Rect, kRegionCount + 1>;

// Clears regions 1..40 and fills 1..38 for the arrangement; region 0 is left as it is.
void SetRegions(WorkUi& ui, int arrangement);
// Regions 1..4 from the taquets' positions.
void SetTaquetRegions(RegionTable& table, const CrossSet& crosses);

}  // namespace zr
