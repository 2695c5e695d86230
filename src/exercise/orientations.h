// The 24 orientations of a part and the four arrangements of its three views: which section of
// the exercise file gives each view, and by how many quarter turns it is turned.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "exercise/records.h"
#include "platform/random.h"

namespace zr {

// Rows 0..23. Six pairs (section letter, turn digit d: d - 1 quarter turns anticlockwise) for the
// views seen from the front, above, left, below, right and rear in that orientation. Rows 4k..4k+3
// put the same section in front, turned by 0, 90, 180 and 270 degrees.
inline constexpr std::array<std::string_view, 24> kOrientationTable = {
    "F1O1G1U1D1A1", "F2D2O2G2U2A4", "F3U3D3O3G3A3", "F4G4U4D4O4A2", "O1A3G4F1D2U3", "O2D3A4G1F2U2",
    "O3F3D4A1G2U1", "O4G3F4D1A2U4", "D1O4F1U2A1G1", "D2A2O1F2U3G4", "D3U4A3O2F3G3", "D4F4U1A4O3G2",
    "A1O3D1U3G1F1", "A2G2O4D2U4F4", "A3U1G3O1D3F3", "A4D4U2G4O2F2", "U1F1G2A3D4O3", "U2D1F2G3A4O2",
    "U3A1D2F3G4O1", "U4G1A2D3F4O4", "G1O2A1U4F1D1", "G2F2O3A2U1D4", "G3U2F3O4A3D3", "G4A4U3F4O1D2",
};

// Whether ChooseOrientation draws the orientation and arrangement or keeps the ones set (the
// drawing viewer chooses both itself).
enum class OrientationChoice { kAtRandom, kAsGiven };

// The orientation code of a row (0..23) and an arrangement (1..4): the pairs for views 1, 2, 3.
// Arrangement 1 shows front, left, above; 2 front, right, above; 3 front, left, below; 4 front,
// right, below.
std::string OrientationCode(int orientationIndex, int arrangement);

// Draws arrangement = random(4) + 1 then orientationIndex = random(24), unless kAsGiven, and sets
// orientationCode.
void ChooseOrientation(Exercise& ex, OrientationChoice choice, Random& rnd);

// Turns a view as read from its section by the turn digit d of the orientation code: every slot,
// empty ones included. Points map by d (1 unchanged, 2 (-y, x), 3 (-x, -y), 4 (y, -x)); arc angles
// take 4, 1, 2 or 3 quarter steps, each adding 90 and then taking 360 off above 360, so every angle
// of 0..360 ends in 1..360.
void TurnSectionView(View& view, int digit);

}  // namespace zr
