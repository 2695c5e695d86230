// The item count and the 120-degree turn of a perspective set.
#include "exercise/isometric_sets.h"

#include <cmath>
#include <numbers>

namespace zr {

namespace {

// A point turned by 120 degrees, rounded halves away from zero, kept to 16 bits.
void TurnPoint(int16_t& x, int16_t& y) {
  const double theta = 2.0 * std::numbers::pi / 3.0;
  const double cs = std::cos(theta);
  const double sn = std::sin(theta);
  long nx = std::lround(cs * x - sn * y);
  long ny = std::lround(sn * x + cs * y);
  x = Truncate16(static_cast<int>(nx));
  y = Truncate16(static_cast<int>(ny));
}

}  // namespace

int PerspectiveItemCount(const PerspectiveSet& set) {
  for (int k = 1; k <= kPerspectiveItems; ++k) {
    const PerspectiveItem& it = set.item(k);
    bool pointLike = it.f(1) == it.f(3) && it.f(2) == it.f(4);
    bool holdsZero = it.f(1) == 0 || it.f(2) == 0;
    if (pointLike && (holdsZero || k == kPerspectiveItems)) return k - 1;
  }
  return kPerspectiveItems;
}

void TurnPerspectiveSet(PerspectiveSet& set) {
  int k = PerspectiveItemCount(set);
  while (k >= 1) {
    PerspectiveItem& it = set.item(k);
    if (it.f(1) == kArcItemMark) {
      // The three planes of an isometric drawing take each other's place; the angles follow.
      int plane = it.f(4) - 1;
      if (plane == 0) plane = 3;
      it.f(4) = Truncate16(plane);
      if (plane == 1) {
        it.f(2) = Truncate16(it.f(2) + 180);
        it.f(3) = Truncate16(it.f(3) + 180);
      } else if (plane == 2) {
        it.f(2) = Truncate16(it.f(2) - 180);
        it.f(3) = Truncate16(it.f(3) - 180);
      }
      // An arc item in item 1 has no centre item before it.
      if (k >= 2) TurnPoint(set.item(k - 1).f(3), set.item(k - 1).f(4));
      k -= 2;
    } else {
      TurnPoint(it.f(1), it.f(2));
      TurnPoint(it.f(3), it.f(4));
      k -= 1;
    }
  }
}

}  // namespace zr
