// Checks of the shipped content against what the program relies on.
#include "plvcheck/content_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "common/plv_file.h"
#include "exercise/canonical_order.h"
#include "exercise/exercise_loader.h"
#include "exercise/isometric_sets.h"
#include "exercise/orientations.h"
#include "exercise/proposed_list.h"
#include "exercise/puzzle.h"
#include "platform/random.h"

namespace zr::tools {
namespace {

// Holds the content against the program's rules; each check returns its complaints as text, and an
// empty list means it passed. CheckSections, CheckLegibility and MeasureExercise work on the
// strokes as ReadPlv gives them, while the correspondence, puzzle and perspective checks run the
// text through the exercise loader and examine what comes out. The others take decoy records, raw
// file bytes or finished measures. The checks share no state, and their random generators start
// from fixed seeds.
constexpr int kBound = 90;

std::string Words(const PlvEntity& e) {
  std::string s;
  for (int16_t w : e.w) s += " " + std::to_string(w);
  return s;
}

// Records with shape key 0 are unused and do not count as an imitation.
bool DecoyHasForm(const DecoyTable& t, int form) {
  for (const DecoyRecord& r : t.records)
    if (r.shapeKey() != 0 && r.form() == form) return true;
  return false;
}

// Extent of the drawn points of a stroke: segment ends, or the arc's ends and the quadrant points
// its span passes.
struct Box {
  // Starts inside out, so the first Add sets all four sides and Empty can tell an untouched box by
  // x0 > x1.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -(1 << 20), y1 = -(1 << 20);
  void Add(int x, int y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  bool Empty() const { return x0 > x1; }
};

// Takes an Entity, so checks that hold a PlvEntity first copy its ten words into one.
void AddStroke(Box& b, const Entity& e) {
  if (IsSegmentKind(e.kind())) {
    b.Add(e.x(), e.y());
    b.Add(e.x2(), e.y2());
    return;
  }
  int r = e.radius();
  if (IsCircleKind(e.kind())) {
    b.Add(e.x() - r, e.y() - r);
    b.Add(e.x() + r, e.y() + r);
    return;
  }
  int a1 = e.startAngle() % 360, a2 = e.endAngle() % 360;
  // The end is put after the start: 270 to 90 becomes 270 to 450.
  if (a2 <= a1) a2 += 360;
  auto at = [&](int a) {
    double t = a * M_PI / 180;
    b.Add(e.x() + int(std::lround(r * std::cos(t))), e.y() + int(std::lround(r * std::sin(t))));
  };
  at(a1);
  at(a2);
  // The end can reach 719, so the quadrants of a second turn are tried too: for 270 to 450, q =
  // 360 adds the rightmost point, which neither end gives.
  for (int q = 0; q <= 720; q += 90)
    if (q > a1 && q < a2) at(q);
}

// Extent of a view without its centre lines, which run past the outline by convention.
Box OutlineExtent(const View& v) {
  Box b;
  for (const Entity& e : v.slots) {
    // Free slots hold no stroke and would pull the extent towards whatever their words contain.
    if (e.empty()) continue;
    int k = e.kind();
    if (k == kLineAxis || k == kCircleAxis || k == kArcAxis) continue;
    AddStroke(b, e);
  }
  return b;
}

// The drawing check's comparison: the fields compared depend on the solution's kind.
bool SameDrawing(const Drawing& pupil, const Drawing& solution, std::string& where) {
  for (int v = 1; v <= 3; ++v) {
    for (int j = 1; j <= kViewSlots; ++j) {
      const Entity &p = pupil.view(v).slot(j), &s = solution.view(v).slot(j);
      // Number of leading words that must agree: kind and four coordinates for a segment, kind,
      // centre and radius for a circle, kind and centre for arcs of form 9 or 10, none for other
      // arcs. An empty solution slot also compares five, so a surplus pupil stroke there shows up.
      int n = IsSegmentKind(s.kind()) || s.empty() ? 5
              : IsCircleKind(s.kind())             ? 4
              : (s.form() == 9 || s.form() == 10)  ? 3
                                                   : 0;
      for (int w = 1; w <= n; ++w) {
        // Slots are compared by position, so both drawings must have been normalised and sorted in
        // the same way beforehand.
        if (p.word(w) != s.word(w)) {
          where = "view " + std::to_string(v) + " slot " + std::to_string(j);
          return false;
        }
      }
    }
  }
  return true;
}

bool IsAxisKind(int k) {
  return k == kLineAxis || k == kCircleAxis || k == kArcAxis;
}
bool IsHiddenKind(int k) {
  return k == kLineHidden || k == kCircleHidden || k == kArcHidden;
}

// Degrees an arc or circle covers, from its start angle.
void ArcSpan(const PlvEntity& e, double& a1, double& a2) {
  if (e.IsCircle()) {
    a1 = 0, a2 = 360;
    return;
  }
  // The double remainder brings negative angles into 0..359 as well: -90 becomes 270.
  a1 = ((e.w[4] % 360) + 360) % 360;
  a2 = ((e.w[5] % 360) + 360) % 360;
  if (a2 <= a1) a2 += 360;
}

// Angular overlap of two arcs of one centre, in degrees.
double ArcOverlap(const PlvEntity& a, const PlvEntity& b) {
  double a1, a2, b1, b2;
  ArcSpan(a, a1, a2);
  ArcSpan(b, b1, b2);
  double best = 0;
  // A span may run past 360, so b is also tried one turn earlier and later. For a = 300..420 and b
  // = 10..50 the shift of 360 finds 370..410, an overlap of 40. The longest single overlap counts,
  // and 0 stands for none.
  for (double shift : {-360.0, 0.0, 360.0})
    best = std::max(best, std::min(a2, b2 + shift) - std::max(a1, b1 + shift));
  return best;
}

// Two segments on parallel lines: their distance apart and the length along which they run side
// by side. False when they are not parallel.
bool ParallelPair(const PlvEntity& a, const PlvEntity& b, double& apart, double& alongside) {
  const double ax = a.w[3] - a.w[1], ay = a.w[4] - a.w[2];
  const double bx = b.w[3] - b.w[1], by = b.w[4] - b.w[2];
  // The coordinates are whole numbers, so the cross product is exact and can be compared with 0.
  if (ax * by - ay * bx != 0) return false;
  const double len = std::hypot(ax, ay);
  const double ux = ax / len, uy = ay / len;
  // Distance of b's first end from the line through a, measured at right angles to it.
  apart = std::fabs((b.w[1] - a.w[1]) * uy - (b.w[2] - a.w[2]) * ux);
  double t1 = (b.w[1] - a.w[1]) * ux + (b.w[2] - a.w[2]) * uy;
  double t2 = (b.w[3] - a.w[1]) * ux + (b.w[4] - a.w[2]) * uy;
  // b's ends projected on a and cut to a's length; 0 or less means they do not run side by side.
  // For a from (0,0) to (10,0) and b from (4,3) to (20,3), apart is 3 and alongside is 10 - 4 = 6.
  alongside = std::min(len, std::max(t1, t2)) - std::max(0.0, std::min(t1, t2));
  return true;
}

}  // namespace

Problems CheckSections(const std::string& text, const DecoyTable& decoys) {
  Problems out;
  PlvFile file = ReadPlv(text);
  for (int v = 0; v < 6; ++v) {
    const std::string name = std::string("section ") + kViewLetters[v];
    const auto& es = file.views[v];
    if (es.empty()) out.push_back(name + ": empty");
    if (es.size() > 150) out.push_back(name + ": more than 150 strokes");
    // The first stroke of each group, against which the later ones are held. The pointers go into
    // `file`, which outlives the map.
    std::map<int, const PlvEntity*> groups;
    std::vector<Entity> seen;
    for (const PlvEntity& e : es) {
      if (e.kind() < 241 || e.kind() > 252) out.push_back(name + ": kind" + Words(e));
      Box b;
      Entity m;
      for (int k = 0; k < 10; ++k) m.words[k] = e.w[k];
      AddStroke(b, m);
      // An arc is held to the extent of its full circle, not just to the part drawn.
      if (!e.IsLine())
        b.Add(e.w[1] - e.w[3], e.w[2] - e.w[3]), b.Add(e.w[1] + e.w[3], e.w[2] + e.w[3]);
      if (b.x0 < -kBound || b.y0 < -kBound || b.x1 > kBound || b.y1 > kBound)
        out.push_back(name + ": stroke beyond +-90:" + Words(e));
      if (std::abs(e.w[6]) > kBound || std::abs(e.w[7]) > kBound)
        out.push_back(name + ": reference point beyond +-90:" + Words(e));
      if (e.group() < 1 || e.group() > 200)
        out.push_back(name + ": group outside 1..200:" + Words(e));
      if (e.form() < 1 || e.form() > 46)
        out.push_back(name + ": form outside 1..46:" + Words(e));
      else if (!DecoyHasForm(decoys, e.form()))
        out.push_back(name + ": no decoy imitates form " + std::to_string(e.form()));
      // emplace leaves an existing entry alone, so `it` points to the group's first stroke, and
      // `fresh` is false from the second stroke on.
      auto [it, fresh] = groups.emplace(e.group(), &e);
      if (!fresh && (it->second->w[6] != e.w[6] || it->second->w[7] != e.w[7] ||
                     it->second->form() != e.form()))
        out.push_back(name + ": group " + std::to_string(e.group()) +
                      " has two reference points or forms");
      // Same stroke twice: compare in canonical form, words 1..6.
      View one;
      // A view with this single stroke lets the program's own routine order the line ends, so a
      // line drawn backwards still counts as the same stroke.
      one.slot(1) = m;
      NormaliseLineEnds(one);
      Entity c = one.slot(1);
      int words = IsSegmentKind(c.kind()) ? 5 : IsCircleKind(c.kind()) ? 4 : 6;
      for (const Entity& o : seen) {
        // Word 1 is the kind, so the loop below starts at word 2 and stops at the first
        // difference.
        bool same = o.kind() == c.kind();
        for (int w = 2; w <= words && same; ++w) same = o.word(w) == c.word(w);
        if (same) out.push_back(name + ": stroke twice:" + Words(e));
      }
      // Added after the comparison, otherwise the stroke would match itself.
      seen.push_back(c);
    }
    if (groups.size() < 3) out.push_back(name + ": fewer than three groups");
  }
  return out;
}

Problems CheckLegibility(const std::string& text) {
  Problems out;
  PlvFile file = ReadPlv(text);
  constexpr double kMin = 2;  // pixels: closer lines, or shorter strokes, read as one blot
  constexpr double kApartFeatures = 4;  // pixels between strokes of two features
  constexpr double kApartThread = 3;    // pixels between a tapped hole's drill and thread lines
  constexpr int kAxisPast = 6;          // pixels a centre line may run past the outline
  for (int v = 0; v < 6; ++v) {
    const std::string name = std::string("section ") + kViewLetters[v] + ": ";
    const auto& es = file.views[v];
    // Centre lines stop a few pixels past the outline: farther, they point at nothing.
    Box outline, axes;
    for (const PlvEntity& e : es) {
      Entity m;
      for (int k = 0; k < 10; ++k) m.words[k] = e.w[k];
      AddStroke(IsAxisKind(e.kind()) ? axes : outline, m);
    }
    // A view without centre lines, or with nothing else, has no two extents to compare. An outline
    // that ends at x = 40 lets a centre line reach 46.
    if (!outline.Empty() && !axes.Empty() &&
        (axes.x0 < outline.x0 - kAxisPast || axes.x1 > outline.x1 + kAxisPast ||
         axes.y0 < outline.y0 - kAxisPast || axes.y1 > outline.y1 + kAxisPast))
      out.push_back(name + "a centre line runs more than " + std::to_string(kAxisPast) +
                    " px past the outline");
    for (std::size_t i = 0; i < es.size(); ++i) {
      const PlvEntity& a = es[i];
      if (IsAxisKind(a.kind())) continue;
      double length = a.IsLine() ? std::hypot(a.w[3] - a.w[1], a.w[4] - a.w[2]) : 0;
      if (a.IsArc()) {
        double a1, a2;
        ArcSpan(a, a1, a2);
        // Arc length from the angle: radius 5 over 20 degrees gives 1.7 px and is reported.
        length = (a2 - a1) * M_PI / 180 * a.w[3];
      }
      if (!a.IsCircle() && length < kMin)
        out.push_back(name + "stroke shorter than 2 px:" + Words(a));
      // Starting behind i takes each pair once.
      for (std::size_t j = i + 1; j < es.size(); ++j) {
        const PlvEntity& b = es[j];
        // Lines are held against lines, and arcs and circles against each other; a line near an
        // arc is not measured.
        if (IsAxisKind(b.kind()) || a.IsLine() != b.IsLine()) continue;
        double apart = 0, alongside = 0;
        if (a.IsLine()) {
          // Segments that merely meet end to end have alongside 0 and are no pair.
          if (!ParallelPair(a, b, apart, alongside) || alongside <= 0) continue;
        } else {
          // Curves are compared when they share a centre; their distance is then the difference of
          // the radii.
          if (a.w[1] != b.w[1] || a.w[2] != b.w[2]) continue;
          apart = std::abs(a.w[3] - b.w[3]);
          // The overlap in degrees becomes a length on the smaller circle.
          alongside = ArcOverlap(a, b) * M_PI / 180 * std::min(a.w[3], b.w[3]);
          if (alongside <= 0) continue;
        }
        // Strokes of two features must read as two lines; within one feature the convention
        // sets them (a counterbore's step), and a tapped hole's drill and thread lines need a
        // blank pixel and more between them.
        // An external thread's root line stands as close to the outline it is cut on, though
        // the stud is another feature.
        const bool tapped = a.form() == 6 || a.form() == 7;
        const bool external = a.form() == 10 || b.form() == 10;
        // The external case is tested first because it holds across groups. The tapped case can go
        // by a's form alone, since it is reached within one group and CheckSections reports a
        // group with two forms.
        const double least = external                 ? kApartThread
                             : a.group() != b.group() ? kApartFeatures
                             : tapped                 ? kApartThread
                                                      : kMin;
        // A distance equal to the limit passes. Strokes that coincide have apart 0 and go to the
        // branch below, which objects when just one of them is hidden.
        if (apart > 0 && apart < least) {
          out.push_back(name + "two strokes " + std::to_string(apart).substr(0, 4) +
                        " px apart:" + Words(a) + " /" + Words(b));
        } else if (apart == 0 && IsHiddenKind(a.kind()) != IsHiddenKind(b.kind())) {
          out.push_back(name + "a hidden stroke on a visible one:" + Words(a) + " /" + Words(b));
        }
      }
    }
  }
  return out;
}

Problems CheckCorrespondence(const std::string& text) {
  Problems out;
  Random rnd(1);
  // 24 orientations by 4 arrangements make 96 loads of the same text.
  for (int o = 0; o < 24; ++o) {
    for (int a = 1; a <= 4; ++a) {
      // A new exercise for each load, so nothing is left from the one before; orientation and
      // arrangement must be set before the loader runs.
      Exercise ex;
      ex.orientationIndex = static_cast<uint8_t>(o);
      ex.arrangement = static_cast<uint8_t>(a);
      LoadExerciseText(ex, text, OrientationChoice::kAsGiven, rnd);
      Box f = OutlineExtent(ex.solution.view(1)), s = OutlineExtent(ex.solution.view(2)),
          p = OutlineExtent(ex.solution.view(3));
      std::string at = "orientation " + std::to_string(o) + " arrangement " + std::to_string(a) +
                       " (" + ex.orientationCode + "): ";
      // Empty views come first because their boxes still hold the start values. The chain reports
      // one problem for each combination.
      if (f.Empty() || s.Empty() || p.Empty()) {
        out.push_back(at + "a view is empty");
      } else if (f.y0 != s.y0 || f.y1 != s.y1) {
        // Height and width must agree in position as well as size, so both limits are compared;
        // the last rule below compares sizes only.
        out.push_back(at + "front and side views differ in height");
      } else if (f.x0 != p.x0 || f.x1 != p.x1) {
        out.push_back(at + "front and plan views differ in width");
      } else if (s.x1 - s.x0 != p.y1 - p.y0) {
        out.push_back(at + "the side view's width is not the plan view's height");
      }
      // One wrong stroke can fail in many combinations, so the check stops at the sixth problem.
      if (out.size() > 5) return out;
    }
  }
  return out;
}

Problems CheckPuzzles(const std::string& text, const DecoyTable& decoys, int seedCount,
                      int& worstRows) {
  Problems out;
  worstRows = 0;
  for (int o = 0; o < 24; ++o) {
    for (int a = 1; a <= 4; ++a) {
      for (int level = 1; level <= 7; ++level) {
        for (int seed = 1; seed <= seedCount; ++seed) {
          // The seed is unique to seed, orientation and arrangement: 2, 3 and 4 give 2034. The
          // level is left out, so all seven levels of a combination start from the same random
          // sequence.
          Random rnd(static_cast<uint64_t>(seed * 1000 + o * 10 + a));
          Exercise ex;
          ex.decoyTable = decoys;
          ex.orientationIndex = static_cast<uint8_t>(o);
          ex.arrangement = static_cast<uint8_t>(a);
          LoadExerciseText(ex, text, OrientationChoice::kAsGiven, rnd);
          // Takes groups out of the pupil's drawing into the proposed list, among decoys. The rest
          // of the loop undoes this and expects the solution again.
          PuzzleReport r = PreparePuzzle(ex, level, rnd);
          std::string at = "level " + std::to_string(level) + ", orientation " + std::to_string(o) +
                           ", arrangement " + std::to_string(a) + ", seed " + std::to_string(seed) +
                           ": ";
          if (r.groupsTooBig > 0) out.push_back(at + "a group did not fit the proposed list");
          if (r.decoysMade != r.decoysWanted) out.push_back(at + "fewer decoys than wanted");
          int rows = 0;
          for (const ProposedEntity& row : ex.proposedEntities.rows) rows += row.empty() ? 0 : 1;
          // The highest number of filled rows over all the runs, handed back to the caller.
          worstRows = std::max(worstRows, rows);
          // Put every exercise group back where it came from.
          Drawing pupil = ex.pupilDrawing;
          std::set<int> groups;
          // Decoy groups are numbered from kFirstDecoyGroup and have no place in the solution.
          for (const ProposedEntity& row : ex.proposedEntities.rows)
            if (!row.empty() && row.group() < kFirstDecoyGroup) groups.insert(row.group());
          for (int g : groups) {
            int source = 0;
            // The group's home is the first view where the pupil's drawing has fewer of its
            // strokes than the solution.
            for (int v = 1; v <= 3 && source == 0; ++v) {
              int inSolution = 0, inPupil = 0;
              for (const Entity& e : ex.solution.view(v).slots)
                inSolution += !e.empty() && e.group() == g;
              for (const Entity& e : pupil.view(v).slots) inPupil += !e.empty() && e.group() == g;
              if (inPupil < inSolution) source = v;
            }
            if (source == 0) {
              out.push_back(at + "group " + std::to_string(g) + " comes from no view");
              continue;
            }
            // The turns that complete a full circle: 1 needs 3 more, 3 needs 1. The outer % 4
            // turns the 4 that comes from 0 back into 0.
            int back = (4 - r.quarterTurns[static_cast<std::size_t>(g)] % 4) % 4;
            int slot = 1;
            // `row` is a copy, so the turn back leaves the proposed list as it was.
            for (ProposedEntity row : ex.proposedEntities.rows) {
              if (row.empty() || row.group() != g) continue;
              if (back > 0) RotateQuarterTurns(row, back);
              while (slot <= kViewSlots && !pupil.view(source).slot(slot).empty()) ++slot;
              if (slot > kViewSlots) break;
              Entity e = row.stroke();  // pasted at its own reference point: no shift
              pupil.view(source).slot(slot) = e;
            }
          }
          // The strokes went into whatever slots were free, so both drawings get canonical line
          // ends and then a canonical order before SameDrawing goes slot by slot.
          NormaliseLineEnds(pupil);
          for (int v = 1; v <= 3; ++v) SortView(pupil.view(v));
          Drawing solution = ex.solution;
          NormaliseLineEnds(solution);
          for (int v = 1; v <= 3; ++v) SortView(solution.view(v));
          std::string where;
          if (!SameDrawing(pupil, solution, where))
            out.push_back(at + "groups put back do not give the solution (" + where + ")");
          if (out.size() > 5) return out;
        }
      }
    }
  }
  return out;
}

Problems CheckPerspectives(const std::string& text) {
  Problems out;
  Random rnd(1);
  Exercise ex;
  LoadExerciseText(ex, text, OrientationChoice::kAsGiven, rnd);
  PlvFile file = ReadPlv(text);
  for (int s = 1; s <= 2; ++s) {
    const std::string name = s == 1 ? "set P" : "set Q";
    // A copy, which the turns below change while the exercise keeps its own set.
    PerspectiveSet set = ex.perspectiveSet(s);
    int n = PerspectiveItemCount(set);
    if (n == 0) out.push_back(name + ": empty");
    // The program's count is held against the file's, so items that it would not read are noticed.
    if (static_cast<std::size_t>(n) != file.perspectives[s - 1].size())
      out.push_back(name + ": the program reads " + std::to_string(n) + " items of " +
                    std::to_string(file.perspectives[s - 1].size()));
    // Turn 0 examines the set as loaded, turns 1 and 2 after each rotation; after the third
    // rotation just the number of items is checked.
    for (int turn = 0; turn < 3; ++turn) {
      for (int k = 1; k <= n; ++k) {
        const PerspectiveItem& it = set.item(k);
        int x0, y0, x1, y1;
        // The fields count from 1 here: an arc item has 99, start, end and plane, and the item
        // before it has the radius in f(2) and the centre in f(3) and f(4).
        if (it.f(1) == 99) {
          if (k == 1) {
            out.push_back(name + ": arc item without its centre");
            continue;
          }
          const PerspectiveItem& c = set.item(k - 1);
          if (c.f(2) < 4 || c.f(2) > 90) out.push_back(name + ": arc radius outside 4..90");
          if (it.f(4) < 1 || it.f(4) > 3) out.push_back(name + ": arc plane outside 1..3");
          if (it.f(3) <= it.f(2)) out.push_back(name + ": arc angles not increasing");
          // The whole circle's box stands for the arc; the flattened curve lies inside it.
          x0 = c.f(3) - c.f(2), x1 = c.f(3) + c.f(2), y0 = c.f(4) - c.f(2), y1 = c.f(4) + c.f(2);
        } else if (k < n && set.item(k + 1).f(1) == 99) {
          continue;  // a centre item, checked with its arc
        } else {
          x0 = std::min(it.f(1), it.f(3)), x1 = std::max(it.f(1), it.f(3));
          y0 = std::min(it.f(2), it.f(4)), y1 = std::max(it.f(2), it.f(4));
        }
        // The limits differ from side to side: 130 left but 128 right, 110 up but 128 down.
        if (x0 < -130 || x1 > 128 || y0 < -110 || y1 > 128) {
          out.push_back(name + ": item " + std::to_string(k) + " leaves the window after " +
                        std::to_string(turn) + " turns");
          // One item outside is enough for this turn, so the other items are not listed.
          break;
        }
      }
      TurnPerspectiveSet(set);
      if (PerspectiveItemCount(set) != n)
        out.push_back(name + ": a turn changes the number of items the program reads");
    }
  }
  return out;
}

ExerciseMeasure MeasureExercise(const std::string& text) {
  ExerciseMeasure m;
  std::set<int> features;
  for (const auto& view : ReadPlv(text).views) {
    for (const PlvEntity& e : view) {
      ++m.strokes;
      m.hidden += IsHiddenKind(e.kind());
      // Groups 1 to 3 are not counted as features. The set takes a group once even if it has
      // strokes in several views.
      if (e.group() > 3) features.insert(e.group());
    }
  }
  m.features = static_cast<int>(features.size());
  return m;
}

Problems CheckSeriesMeans(const std::vector<std::pair<char, ExerciseMeasure>>& series) {
  const std::string letters = "FMD";
  double sum[3][3] = {};
  int count[3] = {};
  for (const auto& [letter, m] : series) {
    const std::size_t s = letters.find(letter);
    // Exercises of other letters take no part in the means.
    if (s == std::string::npos) continue;
    ++count[s];
    sum[s][0] += m.strokes, sum[s][1] += m.hidden, sum[s][2] += m.features;
  }
  Problems out;
  const char* measures[3] = {"strokes", "hidden strokes", "features"};
  for (int k = 0; k < 3; ++k) {
    // The means of the series that have exercises, in order; each must exceed the one before.
    std::string said;
    double previous = -1;
    char previousLetter = 0;
    bool rising = true;
    for (int s = 0; s < 3; ++s) {
      // A series without exercises is left out, which also avoids dividing by zero; F is then held
      // directly against D if M is missing.
      if (count[s] == 0) continue;
      const double mean = sum[s][k] / count[s];
      char text[32];
      std::snprintf(text, sizeof text, "%s%c %.1f", said.empty() ? "" : ", ", letters[s], mean);
      said += text;
      // Equal means fail too. The first series present has nothing before it, which previousLetter
      // = 0 marks.
      if (previousLetter != 0 && mean <= previous) rising = false;
      previous = mean, previousLetter = letters[s];
    }
    if (!rising)
      out.push_back(std::string("the mean of ") + measures[k] +
                    " does not rise from F to M to D (" + said + ")");
  }
  return out;
}

Problems CheckDecoys(const DecoyTable& t) {
  Problems out;
  // Finds the last used record, so the unused tail of the table is not examined.
  int last = 0;
  for (int i = 1; i <= kDecoyRecords; ++i)
    if (t.record(i).shapeKey() != 0) last = i;
  if (last == 0) out.push_back("planovia.usi: no decoy shape");
  for (int i = 1; i <= last; ++i) {
    const DecoyRecord& r = t.record(i);
    std::string at = "planovia.usi record " + std::to_string(i) + ": ";
    if (r.shapeKey() == 0) continue;
    if (r.kind() < 241 || r.kind() > 252) out.push_back(at + "kind");
    if (r.form() < 1 || r.form() > 46) out.push_back(at + "form outside 1..46");
    // The shape's last record carries the limit the program reads.
    int j = i;
    while (j < last && t.record(j + 1).shapeKey() == r.shapeKey()) ++j;
    int s = t.record(j).scaleLimit();
    // A limit above 100 stands for the factor less 100: 103 enlarges by 3.
    int fx = s > 100 ? s - 100 : s, fy = fx, fr = fx;
    if (s < 1) out.push_back(at + "scale limit below 1");
    // x and y share one range because both have the same bound. With x = 25 and a factor of 4, hi
    // becomes 100 and the record is reported.
    int lo = 0, hi = 0;
    auto add = [&](int v) { lo = std::min(lo, v), hi = std::max(hi, v); };
    if (IsSegmentKind(r.kind())) {
      add(r.x() * fx), add(r.y() * fy), add(r.x2() * fx), add(r.y2() * fy);
    } else {
      int rr = r.radius() * fr;
      add(r.x() * fx - rr), add(r.x() * fx + rr), add(r.y() * fy - rr), add(r.y() * fy + rr);
    }
    // The reference point is enlarged with the stroke and must stay inside as well.
    add(r.refX() * fx), add(r.refY() * fy);
    if (lo < -kBound || hi > kBound)
      out.push_back(at + "enlarged up to " + std::to_string(std::max(-lo, hi)) + ", beyond 90");
  }
  return out;
}

Problems CheckAppreciations(const std::string& bytes) {
  Problems out;
  int lines = 0;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    // Only the pair CR LF ends a line here, so a lone CR or LF stays inside `line` and is caught
    // below.
    std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) {
      out.push_back("Planovia.APR: last line without CR LF");
      // The unfinished rest is not counted, so the line total below may be reported as well.
      break;
    }
    std::string line = bytes.substr(pos, end - pos);
    ++lines;
    if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos)
      out.push_back("Planovia.APR line " + std::to_string(lines) + ": stray line end");
    // 63 is the index and blank, three characters, plus 60 of text; a line of 3 or fewer has no
    // text at all.
    if (line.size() > 63)
      out.push_back("Planovia.APR line " + std::to_string(lines) + ": more than 60 characters");
    if (line.size() <= 3 && lines > 0)
      out.push_back("Planovia.APR line " + std::to_string(lines) + ": no text");
    pos = end + 2;
  }
  if (lines != 81) out.push_back("Planovia.APR: " + std::to_string(lines) + " lines, not 81");
  return out;
}

Problems CheckTitlePicture(const std::string& b) {
  Problems out;
  // Reads a 16-bit header value, low byte first; -1 when it lies past the end.
  auto word = [&](std::size_t at) {
    return at + 1 < b.size() ? int(uint8_t(b[at])) | (int(uint8_t(b[at + 1])) << 8) : -1;
  };
  // Returns at once, because the reads below need the 128 header bytes.
  if (b.size() < 128) return {"planovia.pcx: shorter than its header"};
  if (uint8_t(b[0]) != 10 || b[2] != 1) out.push_back("planovia.pcx: not a run-length PCX file");
  if (b[3] != 1) out.push_back("planovia.pcx: not 1 bit per pixel per plane");
  if (b[65] != 4) out.push_back("planovia.pcx: not 4 planes");
  if (word(66) != 80) out.push_back("planovia.pcx: not 80 bytes per plane line");
  // The header gives the first and last column and row inclusively, so 0 to 639 is a width of 640.
  if (word(8) - word(4) + 1 != 640 || word(10) - word(6) + 1 != 480)
    out.push_back("planovia.pcx: not 640 x 480");
  // The picture itself: run-length data for 480 lines of four planes of 80 bytes. A file that
  // ends sooner shows the rest of the screen as whatever was there.
  constexpr long kPictureBytes = 480L * 4 * 80;
  long made = 0;
  std::size_t at = 128;
  while (made < kPictureBytes && at < b.size()) {
    const uint8_t c = uint8_t(b[at++]);
    // Two high bits set mean a run: the low six bits are the count and the next byte the value, so
    // C5 FF makes 5 bytes. Any other byte stands for itself.
    if ((c & 0xC0) == 0xC0) {
      // A count at the very end has no value to repeat and adds nothing.
      if (at >= b.size()) break;
      ++at;
      made += c & 0x3F;
    } else {
      ++made;
    }
  }
  // 320 bytes make one line of four planes, so the message gives the number of complete lines.
  if (made < kPictureBytes)
    out.push_back("planovia.pcx: the picture data ends after " + std::to_string(made / (4 * 80)) +
                  " of 480 lines");
  return out;
}

}  // namespace zr::tools
