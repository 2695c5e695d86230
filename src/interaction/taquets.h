// The reception point of a paste: the four taquets on the edges of the drawing area, the three
// positioning crosses they move in correspondence, and the pupil's keyboard and mouse moves.
#pragma once
#include <cstdint>

#include "interaction/planovia.h"
#include "toolkit/input.h"
#include "toolkit/rect.h"

namespace zr {

// The keyboard groups of taquets: the front view's (1 and 2, key F) and the other views' (3 and
// 4, key A), named after their first taquet.
enum class TaquetGroup : uint8_t { Front = 1, Others = 3 };

// Views as the crosses number them: cross 1 is the front view's.
inline constexpr int kFrontView = 1;
inline constexpr int kProfileView = 2;
inline constexpr int kPlanView = 3;

// How far from a cross a press grabs it, in pixels along each axis.
inline constexpr int kGrabReach = 6;

// A point in view coordinates: from the view's origin, v upwards.
struct ViewPoint {
  int u = 0;
  int v = 0;
  friend bool operator==(const ViewPoint&, const ViewPoint&) = default;
};

// Geometry, pure.
// The quadrant (region 5..8) that shows view 1..3 in arrangement 1..4.
int QuadrantOfView(int arrangement, int view);
// A screen point of quadrant 5..8 in the view coordinates of that quadrant.
ViewPoint ToViewCoordinates(int quadrant, int x, int y);
// The cross of view 1..3 on the screen.
ScreenPoint CrossOnScreen(const CrossSet& c, int view);
// The cross of view 1..3 in the view coordinates of its quadrant.
ViewPoint CrossInView(const CrossSet& c, int view, int arrangement);
// The inverse of PlanYOf: profileX from planY (planY - 53 in arrangements 1 and 4, 479 - planY
// in 2 and 3).
int ProfileXOf(int planY, int arrangement);
// The positions taquet 1..4 can take: the quadrant range of the coordinate it carries.
void TaquetRange(int taquet, int arrangement, int& low, int& high);
// The coordinate taquet 1..4 carries.
int TaquetPosition(const CrossSet& c, int taquet);
// Moves taquet 1..4 to `position`, clamped to its range; the crosses follow by the invariants.
void SetTaquetPosition(CrossSet& c, int taquet, int position, int arrangement);
// Puts the cross of view 1..3 at (x, y); the other crosses follow by the invariants.
void PlaceCross(CrossSet& c, int view, int x, int y, int arrangement);
// The first cross (1 front, 2 profile, 3 plan) within kGrabReach of (x, y); 0 when none.
int CrossNear(const CrossSet& c, int x, int y);

// Sprites of the working screen at the current positions; the caller hides the pointer. The lines
// are the correspondence lines, drawn or removed only while `linesOn`.
void RemoveTaquets(Planovia& p);
void DrawLitTaquets(Planovia& p);
void EraseCrossesAndLines(Planovia& p);
void DrawLinesAndCrosses(Planovia& p);

// Erases the crosses and lines, draws the four taquets again in their `taquetLit` colours, then
// the lines and the crosses.
void RedrawTaquets(Planovia& p);
// The keyboard moves of a group, entered from the F and A keys once the group is lit and drawn.
// Until the first move key, + and - (or CTRL with the keypad's + and -) change `accelRate`;
// the dedicated arrows move, with CTRL by `accelRate`; any other key leaves.
void KeyboardTaquetMode(Planovia& p, TaquetGroup group);
// Drags taquet 1..4 with the mouse while the left button is held.
void DragTaquet(Planovia& p, int taquet);
// Grabs the cross under the pointer and moves it while the left button is held; H, V, the arrows
// and Tab change `crossMoveMode` meanwhile.
void GrabCross(Planovia& p);

}  // namespace zr
