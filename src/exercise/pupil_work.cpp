// Pasting, taking back, turning, hit testing and judging: the pupil's operations on the model.
#include "exercise/pupil_work.h"

#include <cmath>
#include <set>

#include "exercise/canonical_order.h"
#include "exercise/drawing_difference.h"
#include "exercise/proposed_list.h"

namespace zr {

namespace {

constexpr int kDuplicateOffset = 100;  // added to the group of a card pasted a second time
constexpr int kPointerSquare = 6;      // the pointer stands for a 6×6 pixel square

// Coordinates are worked out as int and stored as 16-bit words, so every write back into a record
// is narrowed here explicitly.
int16_t Word16(int v) {
  return static_cast<int16_t>(v);
}

// Rounded to the nearest integer, halves away from zero.
int RoundHalfAway(double x) {
  return static_cast<int>(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5));
}

// Looks for a pixel of the square on the line, or for pixels on both sides of it. The ends must be
// in order: y2 <= y for a vertical segment, x <= x2 for any other. Stored the other way round, a
// segment is never hit.
bool SegmentHit(const Entity& e, int u, int v) {
  // A vertical segment has no finite slope, and the division below would be by zero.
  if (e.x() == e.x2()) {
    for (int du = 0; du < kPointerSquare; ++du)
      if (u + du == e.x() && e.y2() <= v && v <= e.y()) return true;
    return false;
  }
  const double slope = static_cast<double>(e.y2() - e.y()) / (e.x2() - e.x());
  const int vLow = std::min<int>(e.y(), e.y2()), vHigh = std::max<int>(e.y(), e.y2());
  // These flags last for the whole scan, so a line passing between pixels is still caught. For
  // (0,0)-(10,3), slope 0.3, and the pointer at (4,4), the pixels (4,4) to (4,2) lie above and
  // (4,1), at 0.25, lies below: a hit.
  bool above = false, below = false;
  for (int du = 0; du < kPointerSquare; ++du) {
    const int pu = u + du;
    if (pu == e.x()) continue;
    for (int dv = 0; dv < kPointerSquare; ++dv) {
      const int pv = v - dv;  // top to bottom: v grows upwards
      const double s = static_cast<double>(pv - e.y()) / (pu - e.x());
      if (s > slope) above = true;
      if (s < slope) below = true;
      const bool candidate = s == slope || (above && below);
      // The slope test describes an endless line; these bounds cut it to the segment.
      if (candidate && e.x() <= pu && pu <= e.x2() && vLow <= pv && pv <= vHigh) return true;
    }
  }
  return false;
}

// The angle of a pixel seen from the centre, in whole degrees, for the arc test.
int AngleFromCentre(const Entity& e, int pu, int pv, int start) {
  int a = 0;
  if (pu == e.x()) {
    a = pv > e.y() ? 90 : 270;
  } else {
    constexpr double kPi = 3.14159265358979323846;
    a = RoundHalfAway(std::atan(static_cast<double>(pv - e.y()) / (pu - e.x())) * 180.0 / kPi);
    // atan covers only the right half plane. From centre (0,0), pixel (-3,-3) gives 45 and becomes
    // 225, while (3,-3) gives -45 and becomes 315.
    if (pu < e.x()) a += 180;
    if (a < 0) a += 360;
  }
  if (a < start) a += 360;
  return a;
}

bool RoundHit(const Entity& e, int u, int v, bool arc) {
  // Squared distances are compared, so no square root or rounding enters, and 64 bits leave room
  // for the sum of two squares.
  const int64_t r2 = int64_t{e.radius()} * e.radius();
  bool inside = false, outside = false;
  const int start = e.startAngle();
  // An arc passing through 0 degrees is unrolled: 300 to 60 becomes 300 to 420, and
  // AngleFromCentre lifts a pixel at 30 degrees to 390, inside the span.
  const int end = e.endAngle() < start ? e.endAngle() + 360 : e.endAngle();
  for (int du = 0; du < kPointerSquare; ++du) {
    for (int dv = 0; dv < kPointerSquare; ++dv) {
      const int pu = u + du, pv = v - dv;
      const int64_t d2 = int64_t{pu - e.x()} * (pu - e.x()) + int64_t{pv - e.y()} * (pv - e.y());
      if (d2 < r2) inside = true;
      if (d2 > r2) outside = true;
      if (d2 != r2 && !(inside && outside)) continue;
      if (!arc) return true;
      const int a = AngleFromCentre(e, pu, pv, start);
      if (start <= a && a <= end) return true;
    }
  }
  return false;
}

}  // namespace

int RowsOfGroup(const ProposedList& list, int group) {
  int n = 0;
  for (const ProposedEntity& r : list.rows)
    if (!r.empty() && r.group() == group) ++n;
  return n;
}

int FreeSlots(const View& view) {
  // Only the empty tail counts; a gap between filled slots is not seen as room.
  int j = kViewSlots;
  while (j >= 1 && view.slot(j).empty()) --j;
  return kViewSlots - j;
}

bool PasteIntoDrawing(Exercise& ex, int group, int d, int u, int v, int pasteOrder) {
  View& view = ex.pupilDrawing.view(d);
  const int rows = RowsOfGroup(ex.proposedEntities, group);
  // A view holds at most 150 strokes: a card that does not fit whole is refused.
  if (rows == 0 || rows > FreeSlots(view)) return false;
  // With 40 strokes in the view, 110 slots are free and pasting starts at 150 - 110 + 1 = 41.
  int slot = kViewSlots - FreeSlots(view) + 1;
  // Settled before any stroke is copied, otherwise the card's own first stroke would make the rest
  // look like a duplicate.
  bool duplicate = false;
  for (const Entity& e : view.slots)
    if (!e.empty() && e.group() == group) duplicate = true;
  for (int r = 1; r <= kProposedRows; ++r) {
    ProposedEntity& row = ex.proposedEntities.row(r);
    if (row.empty() || row.group() != group) continue;
    Entity& e = view.slot(slot++);
    for (int w = 1; w <= 6; ++w) e.word(w) = row.word(w);
    // The row keeps its own coordinates and only the copy moves. With refX 20 and u 50, dx is 30,
    // so x 25 lands at 55.
    const int dx = u - row.refX(), dy = v - row.refY();
    e.x() = Word16(e.x() + dx);
    e.y() = Word16(e.y() + dy);
    // For circles and arcs these two words hold the radius and start angle, which a shift must not
    // touch.
    if (IsSegmentKind(e.kind())) {
      e.x2() = Word16(e.x2() + dx);
      e.y2() = Word16(e.y2() + dy);
    }
    e.refX() = Word16(u);
    e.refY() = Word16(v);
    e.group() = Word16(group);
    e.form() = row.form();
    if (duplicate) {
      e.group() = Word16(group + kDuplicateOffset);
      // Row and stroke change number together, say 7 to 107, so that TakeBackPaste can erase this
      // copy and leave the earlier strokes of group 7.
      row.group() = Word16(group + kDuplicateOffset);
      row.duplicatePaste = true;
    }
    row.pastedInView() = Word16(d);
    row.pasteOrder() = Word16(pasteOrder);
  }
  return true;
}

// Available rows have paste order 0, so k = 0 finds the first of those instead of a paste.
int FirstRowOfPaste(const ProposedList& list, int k) {
  for (int r = 1; r <= kProposedRows; ++r)
    if (!list.row(r).empty() && list.row(r).pasteOrder() == k) return r;
  return 0;
}

int FirstRowOfGroup(const ProposedList& list, int group) {
  for (int r = 1; r <= kProposedRows; ++r)
    if (!list.row(r).empty() && list.row(r).group() == group) return r;
  return 0;
}

TakenBack TakeBackPaste(Exercise& ex, int k, int firstRow) {
  ProposedList& list = ex.proposedEntities;
  TakenBack back;
  if (firstRow < 1 || firstRow > kProposedRows) return back;
  // View and group are read first, because the loop below clears the view number.
  const int d = list.row(firstRow).pastedInView();
  const int g = list.row(firstRow).group();
  back.view = d;
  back.group = g;
  // Stops at the first row of another paste, so the rows of a paste must be contiguous.
  for (int r = firstRow; r <= kProposedRows && list.row(r).pasteOrder() == k; ++r) {
    list.row(r).pasteOrder() = 0;
    list.row(r).pastedInView() = 0;
  }
  if (d >= 1 && d <= 3)
    for (Entity& e : ex.pupilDrawing.view(d).slots)
      if (!e.empty() && e.group() == g) e = Entity{};
  // The card's place in the grid: the groups met in row order before it.
  std::set<int> before;
  // The rows still carry the pasted number here, so g finds them. With row groups 5, 5, 9, 12,
  // taking back 12 gives position 3.
  const int first = FirstRowOfGroup(list, g);
  for (int r = 1; r < first; ++r)
    if (!list.row(r).empty()) before.insert(list.row(r).group());
  back.gridPosition = 1 + static_cast<int>(before.size());
  for (int r = first; first != 0 && r <= kProposedRows && list.row(r).group() == g; ++r) {
    ProposedEntity& row = list.row(r);
    // The flag decides, not the size of the number: decoy groups start at 201 without any
    // duplicate paste.
    if (!row.duplicatePaste) continue;
    row.group() = Word16(row.group() - kDuplicateOffset);
    row.duplicatePaste = false;
    back.group = row.group();
  }
  // Erased strokes leave gaps, which FreeSlots would not count as room.
  if (d >= 1 && d <= 3) SortView(ex.pupilDrawing.view(d));
  NormaliseLineEnds(ex.pupilDrawing);
  return back;
}

void RenumberPastesAfter(ProposedList& list, int k) {
  // Taking back paste 2 of 4 turns 3 and 4 into 2 and 3. Paste k must already be cleared, or its
  // rows would share a number with the next paste.
  for (ProposedEntity& r : list.rows)
    if (!r.empty() && r.pasteOrder() > k) r.pasteOrder() = Word16(r.pasteOrder() - 1);
}

void RotateGroupRows(ProposedList& list, int group) {
  // Strokes already pasted are separate copies and do not turn with the rows.
  for (ProposedEntity& r : list.rows)
    if (!r.empty() && r.group() == group) RotateQuarterTurns(r, 1);
  NormaliseProposedEntities(list);
}

bool HitTest(const Entity& e, int u, int v) {
  // Must come first, since kind 0 also passes IsArcKind.
  if (e.empty()) return false;
  if (IsSegmentKind(e.kind())) return SegmentHit(e, u, v);
  if (IsCircleKind(e.kind())) return RoundHit(e, u, v, false);
  if (IsArcKind(e.kind())) return RoundHit(e, u, v, true);
  return false;
}

// The solution's stroke alone selects the rule. Group and reference point are not compared.
bool EntityMatches(const Entity& s, const Entity& p) {
  const bool basic = s.kind() == p.kind() && s.x() == p.x() && s.y() == p.y();
  if (IsCircleKind(s.kind())) return basic && s.radius() == p.radius();
  // An empty solution slot is kept out of the arc rule and falls through to the last comparison,
  // so a pupil's stroke there is a mismatch.
  if (IsArcKind(s.kind()) && s.kind() != kKindEmpty) {
    // NOTE: only the centres of arcs of forms 9 and 10 are judged, and no other arc at all.
    if (s.form() == 9 || s.form() == 10) return basic;
    return true;
  }
  return basic && s.x2() == p.x2() && s.y2() == p.y2();
}

// Both drawings are rewritten in place, so slot numbers noted before the call may no longer point
// at the same strokes.
bool DrawingIsExact(Exercise& ex) {
  for (Drawing* d : {&ex.solution, &ex.pupilDrawing}) {
    NormaliseLineEnds(*d);
    for (int v = 1; v <= 3; ++v) SortView(d->view(v));
  }
  for (const ViewDifference& d : DiagnoseDrawing(ex.solution, ex.pupilDrawing))
    if (!d.empty()) return false;
  return true;
}

}  // namespace zr
