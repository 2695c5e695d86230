// The pure side of the perspective window: which set and colour each of the six aspects shows,
// the segments and arc chords of a set on the screen, and the counting of openings for the grade.
#pragma once
#include <array>
#include <cstdint>

#include "exercise/records.h"

namespace zr {

// Set 1 from section P, set 2 from section Q, as Exercise::perspectiveData holds them.
using PerspectiveSets = std::array<PerspectiveSet, 2>;

inline constexpr int kPerspectiveAspects = 6;        // perspectiveView runs 1..6, then 1 again
inline constexpr uint8_t kFirstPerspectiveView = 1;  // perspectiveView when the program starts
// Perspective items are relative to this screen point, wherever the window stands.
inline constexpr int kPerspectiveCentreX = 320;
inline constexpr int kPerspectiveCentreY = 240;

// What the aspect `perspectiveView` shows: odd values set 2, even ones set 1, each in the logical
// colour equal to the value.
struct PerspectiveAspect {
  int set = 1;     // 1 or 2
  int colour = 1;  // drawing colour
};
PerspectiveAspect AspectOf(int perspectiveView);

// After a display: the next aspect (after 6 comes 1) and the set just shown turned by 120 degrees,
// so that the next display of that set shows the part turned about its viewing diagonal.
void FinishPerspectiveAspect(PerspectiveSets& sets, uint8_t& perspectiveView);

// A line between two absolute screen points.
struct PerspectiveLine {
  int x1 = 0, y1 = 0;  // first end
  int x2 = 0, y2 = 0;  // second end
  friend bool operator==(const PerspectiveLine&, const PerspectiveLine&) = default;
};

// A segment item on the screen. NOTE: a segment whose ends are one pixel apart in x is drawn
// vertical, through its second end moved onto the column of the first.
PerspectiveLine SegmentLine(const PerspectiveItem& item);

// Degrees per chord of an arc of radius r: 8 above 50, 10 from 31, 15 from 21, 20 from 9, 30 from
// 1; 0 for r <= 0, which draws nothing.
int ArcStep(int radius);

// The chords of one arc, walked one at a time: the centre item gives the radius and the centre,
// the arc item the angles and the plane. A step of 0 draws nothing.
struct ArcWalk {
  int radius = 0;   // R
  int centreX = 0;  // centre relative to the screen centre
  int centreY = 0;
  int plane = 1;     // 1, 2 or 3: the ellipse turned by 0, 60 or 120 degrees
  int angle = 0;     // start of the next chord, degrees
  int endAngle = 0;  // chords start while angle < endAngle; the last may end beyond it
  int step = 0;      // degrees per chord
};

// The walk of the arc whose arc item is item k (1..100) of the set. An arc item in item 1 has no
// centre item before it: its walk has no chord.
ArcWalk StartArcWalk(const PerspectiveSet& set, int k);
// The next chord in absolute screen coordinates; false when the arc is done.
bool NextArcChord(ArcWalk& walk, PerspectiveLine& chord);

// The grade's two counters of the perspective window.
struct PerspectiveCounters {
  bool perspectiveOpened = false;  // the window was opened in this exercise
  int perspectiveCalls = 0;        // exercises of the session in which it was opened
};
// An opening: counted once per exercise.
void CountPerspectiveOpening(PerspectiveCounters& counters);

}  // namespace zr
