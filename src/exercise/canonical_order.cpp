// Canonical form of segments and canonical order of a view.
#include "exercise/canonical_order.h"

#include <algorithm>
#include <utility>

namespace zr {

namespace {

void Exchange(View& view, int i, int j) {
  std::swap(view.slot(i), view.slot(j));
}

// A pass sort of slots first..last by a key, largest first: passes exchanging neighbours whose
// keys are in the wrong order, repeated until one exchanges nothing. Its result is exactly that of
// a stable sort (equal keys keep their order), which is what is run here.
template <typename Key>
void PassSortDescending(View& view, int first, int last, Key key) {
  if (first >= last) return;
  auto begin = view.slots.begin() + (first - 1);
  auto end = view.slots.begin() + last;
  std::stable_sort(begin, end,
                   [&key](const Entity& a, const Entity& b) { return key(a) > key(b); });
}

// Shell sort of slots 1..n by kind, largest first, with alternating passes at each gap.
void ShellSortByKind(View& view, int n) {
  for (int gap = n / 2; gap >= 1; gap /= 2) {
    auto pass = [&](bool forward) {
      bool exchanged = false;
      for (int k = 1; k <= n - gap; ++k) {
        int i = forward ? k : n - gap + 1 - k;
        if (view.slot(i).kind() < view.slot(i + gap).kind()) {
          Exchange(view, i, i + gap);
          exchanged = true;
        }
      }
      return exchanged;
    };
    for (;;) {
      if (!pass(true)) break;
      if (!pass(false)) break;
    }
  }
}

}  // namespace

void NormaliseLineEnds(View& view) {
  for (Entity& e : view.slots) {
    if (!IsSegmentKind(e.kind())) continue;
    if (e.y() == e.y2() && e.x() > e.x2()) std::swap(e.x(), e.x2());
    if (e.x() == e.x2() && e.y() < e.y2()) std::swap(e.y(), e.y2());
    if (e.y() != e.y2() && e.x() > e.x2()) {
      std::swap(e.x(), e.x2());
      std::swap(e.y(), e.y2());
    }
  }
}

void NormaliseLineEnds(Drawing& drawing) {
  for (View& view : drawing.views) NormaliseLineEnds(view);
}

void SortView(View& view) {
  int n = kViewSlots;
  while (n >= 1 && view.slot(n).empty()) --n;
  if (n == 0) return;

  // First by kind, largest first.
  ShellSortByKind(view, n);

  // Then the leading segments by their extent in x, then in y, largest first.
  int m = 0;
  while (m < n && IsSegmentKind(view.slot(m + 1).kind())) ++m;
  if (m >= 2) {
    PassSortDescending(view, 1, m, [](const Entity& e) { return e.x2() - e.x(); });
    PassSortDescending(view, 1, m, [](const Entity& e) { return e.y2() - e.y(); });
  }

  // Then the other strokes by words 6, 5 and 4, largest first.
  int f = m + 1;
  if (f < n) {
    PassSortDescending(view, f, n, [](const Entity& e) { return e.word(6); });
    PassSortDescending(view, f, n, [](const Entity& e) { return e.word(5); });
    PassSortDescending(view, f, n, [](const Entity& e) { return e.word(4); });
  }

  // Last the whole view by y largest first, then x smallest first, then kind largest first: the
  // last of these passes decides.
  PassSortDescending(view, 1, n, [](const Entity& e) { return e.y(); });
  PassSortDescending(view, 1, n, [](const Entity& e) { return -e.x(); });
  PassSortDescending(view, 1, n, [](const Entity& e) { return e.kind(); });

  // Empty slots keep only words 7 to 10.
  for (Entity& e : view.slots) {
    if (!e.empty()) continue;
    for (int w = 1; w <= 6; ++w) e.word(w) = 0;
  }
}

}  // namespace zr
