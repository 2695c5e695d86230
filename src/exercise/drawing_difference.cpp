// The missing and the extra strokes of the pupil's views: an alignment of the two views in
// canonical order under the check's own comparison of strokes.
#include "exercise/drawing_difference.h"

#include <algorithm>

#include "exercise/pupil_work.h"

namespace zr {

namespace {

// The cost of one stroke missing or in excess; it outweighs any number of loose pairs, so the
// alignment first keeps the differences fewest, then pairs identical strokes where it can.
constexpr int kEdit = 1024;
constexpr int kLoosePair = 1;  // two strokes the check takes as equal that are not identical

bool SameStroke(const Entity& a, const Entity& b) {
  for (int w = 1; w <= 6; ++w)
    if (a.word(w) != b.word(w)) return false;
  return true;
}

// Slots 1..n up to the first empty one: a view in canonical order keeps its empty slots last.
int LeadingSlots(const View& view) {
  int n = 0;
  while (n < kViewSlots && !view.slot(n + 1).empty()) ++n;
  return n;
}

// A solution stroke that the check takes as matched by an empty slot (an arc it does not judge).
bool SatisfiedByEmpty(const Entity& s) {
  return EntityMatches(s, Entity{});
}

}  // namespace

ViewDifference DiagnoseView(const View& solution, const View& pupil) {
  const int n = LeadingSlots(solution), m = LeadingSlots(pupil);
  // Identical leading strokes pair up in some best alignment whatever follows them.
  int k = 0;
  while (k < n && k < m && SameStroke(solution.slot(k + 1), pupil.slot(k + 1))) ++k;
  const int rows = n - k, cols = m - k;
  auto sol = [&](int i) -> const Entity& { return solution.slot(k + i); };
  auto pup = [&](int j) -> const Entity& { return pupil.slot(k + j); };
  auto pairCost = [&](int i, int j) { return SameStroke(sol(i), pup(j)) ? 0 : kLoosePair; };

  // cost(i, j): the cheapest alignment of the first i solution strokes with the first j pupil
  // strokes, each stroke paired with one the check takes as equal, missing, or extra.
  std::vector<int> table(static_cast<std::size_t>((rows + 1) * (cols + 1)));
  auto cost = [&](int i, int j) -> int& {
    return table[static_cast<std::size_t>(i * (cols + 1) + j)];
  };
  for (int i = 0; i <= rows; ++i)
    for (int j = 0; j <= cols; ++j) {
      if (i == 0 && j == 0) continue;
      int best = kEdit * (rows + cols + 1);
      if (i > 0) best = std::min(best, cost(i - 1, j) + kEdit);
      if (j > 0) best = std::min(best, cost(i, j - 1) + kEdit);
      if (i > 0 && j > 0 && EntityMatches(sol(i), pup(j)))
        best = std::min(best, cost(i - 1, j - 1) + pairCost(i, j));
      cost(i, j) = best;
    }

  // The solution strokes after the last paired one face the pupil's empty slots: an arc the check
  // does not judge passes there, any other stroke is missing.
  std::vector<int> tail(static_cast<std::size_t>(rows + 1), 0);
  for (int i = rows - 1; i >= 0; --i)
    tail[static_cast<std::size_t>(i)] =
        tail[static_cast<std::size_t>(i + 1)] + (SatisfiedByEmpty(sol(i + 1)) ? kLoosePair : kEdit);
  int end = 0;
  for (int i = 1; i <= rows; ++i)
    if (cost(i, cols) + tail[static_cast<std::size_t>(i)] <
        cost(end, cols) + tail[static_cast<std::size_t>(end)])
      end = i;

  // Walked back from the end, so both lists come out last stroke first.
  ViewDifference d;
  for (int i = rows; i > end; --i)
    if (!SatisfiedByEmpty(sol(i))) d.missing.push_back(sol(i));
  int i = end, j = cols;
  while (i > 0 || j > 0) {
    if (i > 0 && j > 0 && EntityMatches(sol(i), pup(j)) &&
        cost(i, j) == cost(i - 1, j - 1) + pairCost(i, j)) {
      --i;
      --j;
    } else if (i > 0 && cost(i, j) == cost(i - 1, j) + kEdit) {
      d.missing.push_back(sol(i--));
    } else {
      d.extra.push_back(pup(j--));
    }
  }
  std::reverse(d.missing.begin(), d.missing.end());
  std::reverse(d.extra.begin(), d.extra.end());
  return d;
}

DrawingDifference DiagnoseDrawing(const Drawing& solution, const Drawing& pupil) {
  DrawingDifference d;
  for (int v = 1; v <= 3; ++v)
    d[static_cast<std::size_t>(v - 1)] = DiagnoseView(solution.view(v), pupil.view(v));
  return d;
}

}  // namespace zr
