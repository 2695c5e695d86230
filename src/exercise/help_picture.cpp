// The aspects of the perspective window, the screen lines of its segments and arc chords, and the
// counting of its openings.
#include "exercise/help_picture.h"

#include <cmath>
#include <numbers>

#include "exercise/isometric_sets.h"

namespace zr {

namespace {

// The minor axis of the ellipse that an isometric drawing makes of a circle, over the major axis.
constexpr double kIsometricSquash = 0.58;

// A radius and the degrees of its chords: the first row whose radius covers it.
struct ArcStepRow {
  int fromRadius;  // smallest radius of the row
  int step;        // degrees per chord
};
constexpr ArcStepRow kArcSteps[] = {{51, 8}, {31, 10}, {21, 15}, {9, 20}, {4, 30}, {1, 30}};

double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

// One point of the arc's ellipse at angle a, turned into its plane, relative to the arc's centre.
void EllipsePoint(const ArcWalk& w, int a, int& x, int& y) {
  x = Round(w.radius * std::cos(Radians(a)));
  y = Round(kIsometricSquash * w.radius * std::sin(Radians(a)));
  if (w.plane == 2 || w.plane == 3) {
    const double phi = w.plane == 2 ? std::numbers::pi / 3.0 : 2.0 * std::numbers::pi / 3.0;
    const int tx = Round(x * std::cos(phi) - y * std::sin(phi));
    const int ty = Round(x * std::sin(phi) + y * std::cos(phi));
    x = tx;
    y = ty;
  }
}

}  // namespace

PerspectiveAspect AspectOf(int perspectiveView) {
  return {perspectiveView % 2 != 0 ? 2 : 1, perspectiveView};
}

void FinishPerspectiveAspect(PerspectiveSets& sets, uint8_t& perspectiveView) {
  const int shown = AspectOf(perspectiveView).set;
  perspectiveView = perspectiveView >= kPerspectiveAspects
                        ? kFirstPerspectiveView
                        : static_cast<uint8_t>(perspectiveView + 1);
  TurnPerspectiveSet(sets[static_cast<std::size_t>(shown - 1)]);
}

PerspectiveLine SegmentLine(const PerspectiveItem& item) {
  const int f1 = item.f(1), f2 = item.f(2), f3 = item.f(3), f4 = item.f(4);
  const int e = f1 == f3 + 1 ? 1 : f1 == f3 - 1 ? -1 : 0;
  return {kPerspectiveCentreX + f1, kPerspectiveCentreY + f2, kPerspectiveCentreX + f3 + e,
          kPerspectiveCentreY + f4};
}

int ArcStep(int radius) {
  for (const ArcStepRow& row : kArcSteps)
    if (radius >= row.fromRadius) return row.step;
  return 0;
}

ArcWalk StartArcWalk(const PerspectiveSet& set, int k) {
  ArcWalk w;
  if (k < 2 || k > kPerspectiveItems) return w;  // no centre item: step 0, no chord
  const PerspectiveItem& centre = set.item(k - 1);
  const PerspectiveItem& arc = set.item(k);
  w.radius = centre.f(2);
  w.centreX = centre.f(3);
  w.centreY = centre.f(4);
  w.angle = arc.f(2);
  w.endAngle = arc.f(3);
  w.plane = arc.f(4);
  w.step = ArcStep(w.radius);
  return w;
}

bool NextArcChord(ArcWalk& w, PerspectiveLine& chord) {
  // Without a step the angle would never reach the end.
  if (w.step <= 0 || w.angle >= w.endAngle) return false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  EllipsePoint(w, w.angle, x1, y1);
  EllipsePoint(w, w.angle + w.step, x2, y2);
  const int cx = kPerspectiveCentreX + w.centreX, cy = kPerspectiveCentreY + w.centreY;
  chord = {cx + x1, cy + y1, cx + x2, cy + y2};
  w.angle += w.step;
  return true;
}

void CountPerspectiveOpening(PerspectiveCounters& counters) {
  if (counters.perspectiveOpened) return;
  ++counters.perspectiveCalls;
  counters.perspectiveOpened = true;
}

}  // namespace zr
