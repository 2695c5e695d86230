// Orientation codes and the turn of a view read from its section.
#include "exercise/orientations.h"

#include <cassert>

namespace zr {

namespace {

// (x, y) mapped by the turn digit.
void TurnPoint(int16_t& x, int16_t& y, int digit) {
  int16_t ox = x;
  int16_t oy = y;
  switch (digit) {
    case 2:
      x = Truncate16(-oy);
      y = ox;
      break;
    case 3:
      x = Truncate16(-ox);
      y = Truncate16(-oy);
      break;
    case 4:
      x = oy;
      y = Truncate16(-ox);
      break;
    default:
      break;
  }
}

// NOTE: the load turns take 360 off only above 360, so that 0 becomes 360 even when the view is
// not turned at all; the quarter turns of the proposed list keep angles in 0..359 instead.
int16_t StepAngle(int16_t angle, int steps) {
  int a = angle;
  for (int k = 0; k < steps; ++k) {
    a += 90;
    if (a > 360) a -= 360;
  }
  return Truncate16(a);
}

}  // namespace

std::string OrientationCode(int orientationIndex, int arrangement) {
  assert(orientationIndex >= 0 && orientationIndex < 24 && "orientation out of range");
  assert(arrangement >= 1 && arrangement <= 4 && "arrangement out of range");
  if (orientationIndex < 0 || orientationIndex >= 24) orientationIndex = 0;
  if (arrangement < 1 || arrangement > 4) arrangement = 1;
  std::string_view row = kOrientationTable[static_cast<std::size_t>(orientationIndex)];
  bool left = arrangement == 1 || arrangement == 3;
  bool above = arrangement == 1 || arrangement == 2;
  std::string code;
  code += row.substr(0, 2);              // front
  code += row.substr(left ? 4 : 8, 2);   // left or right
  code += row.substr(above ? 2 : 6, 2);  // above or below
  return code;
}

void ChooseOrientation(Exercise& ex, OrientationChoice choice, Random& rnd) {
  if (choice == OrientationChoice::kAtRandom) {
    ex.arrangement = static_cast<uint8_t>(rnd.Next(4) + 1);
    ex.orientationIndex = static_cast<uint8_t>(rnd.Next(24));
  }
  ex.orientationCode = OrientationCode(ex.orientationIndex, ex.arrangement);
}

void TurnSectionView(View& view, int digit) {
  static constexpr int kAngleSteps[5] = {0, 4, 1, 2, 3};
  int steps = digit >= 1 && digit <= 4 ? kAngleSteps[digit] : 0;
  for (Entity& e : view.slots) {
    TurnPoint(e.x(), e.y(), digit);
    TurnPoint(e.refX(), e.refY(), digit);
    if (IsSegmentKind(e.kind())) TurnPoint(e.x2(), e.y2(), digit);
    if (IsArcKind(e.kind())) {
      e.startAngle() = StepAngle(e.startAngle(), steps);
      e.endAngle() = StepAngle(e.endAngle(), steps);
    }
  }
}

}  // namespace zr
