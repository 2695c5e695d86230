// Preparation of the puzzle for the pupil's level.
#include "exercise/puzzle.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "exercise/canonical_order.h"
#include "exercise/proposed_list.h"
#include "scoring/level_rules.h"

namespace zr {

namespace {

// The distinct positive group numbers of the picked views, and the largest of them (0 if none).
std::pair<int, int> CountPickedGroups(const Exercise& ex) {
  std::vector<int16_t> groups;
  for (int v = 1; v <= 3; ++v) {
    if (!ex.viewPick.Lists(v)) continue;
    for (const Entity& e : ex.pupilDrawing.view(v).slots)
      if (!e.empty() && e.group() > 0) groups.push_back(e.group());
  }
  std::sort(groups.begin(), groups.end());
  int largest = groups.empty() ? 0 : groups.back();
  auto distinct = std::unique(groups.begin(), groups.end()) - groups.begin();
  return {static_cast<int>(distinct), largest};
}

int GroupsWanted(const GroupShare& share, int s, Random& rnd) {
  if (share.all) return s;
  return s / share.baseDivisor + rnd.Next(share.rangeTimes * (s / share.rangeDivisor)) + 1;
}

// Strokes of each group number 1..largest in each picked view (none in the others).
using GroupCounts = std::array<std::vector<uint8_t>, 3>;

GroupCounts CountStrokesByGroup(const Exercise& ex, int largest) {
  GroupCounts counts;
  for (int v = 1; v <= 3; ++v) {
    std::vector<uint8_t>& c = counts[static_cast<std::size_t>(v - 1)];
    c.assign(static_cast<std::size_t>(largest) + 1, 0);
    if (!ex.viewPick.Lists(v)) continue;
    for (const Entity& e : ex.pupilDrawing.view(v).slots)
      if (!e.empty() && e.group() > 0) ++c[static_cast<std::size_t>(e.group())];
  }
  return counts;
}

// Takes up to `wanted` groups away, highest numbers first, each from one picked view only.
// `line` is the next free row of the list.
void TakeGroupsAway(Exercise& ex, int wanted, int largest, int& line, PuzzleReport& report,
                    Random& rnd) {
  // Taking group n away changes no count of a lower number, so the counts are made once.
  GroupCounts counts = CountStrokesByGroup(ex, largest);
  auto strokes = [&counts](int v, int n) {
    return counts[static_cast<std::size_t>(v - 1)][static_cast<std::size_t>(n)];
  };
  int n = largest;
  while (report.groupsTaken < wanted) {
    while (n >= 1 && strokes(1, n) + strokes(2, n) + strokes(3, n) == 0) --n;
    if (n < 1) break;
    int v = 0;
    do {
      v = DrawPickedView(ex.viewPick, rnd);
    } while (strokes(v, n) == 0);
    if (line - 1 + strokes(v, n) > kProposedRows) {
      // A group that would not fit whole stays in the drawing; a smaller one may still fit.
      ++report.groupsTooBig;
      --n;
      continue;
    }
    View& view = ex.pupilDrawing.view(v);
    for (int j = 1; j <= kViewSlots; ++j) {
      Entity& e = view.slot(j);
      if (e.empty() || e.group() != n) continue;
      ProposedEntity& row = ex.proposedEntities.row(line++);
      row = ProposedEntity{};
      for (int w = 1; w <= 10; ++w) row.word(w) = e.word(w);
      e = Entity{};
    }
    ++report.groupsTaken;
    --n;
  }
}

int LastDecoyRecord(const DecoyTable& table) {
  int rc = kDecoyRecords;
  while (rc > 1 && table.record(rc).shapeKey() == 0) --rc;
  return rc;
}

// A record that can start the choice of a shape imitating form d.
bool IsShapeOfForm(const DecoyRecord& record, int d) {
  return record.form() == d && record.shapeKey() != 0;
}

// The feature forms 1..46 for which records 1..rc hold a shape.
std::array<bool, kLastFeatureForm + 1> FormsWithShapes(const DecoyTable& table, int rc) {
  std::array<bool, kLastFeatureForm + 1> forms{};
  for (int i = 1; i <= rc; ++i) {
    const DecoyRecord& record = table.record(i);
    if (record.shapeKey() != 0 && record.form() >= 1 && record.form() <= kLastFeatureForm)
      forms[static_cast<std::size_t>(record.form())] = true;
  }
  return forms;
}

}  // namespace

int ViewPickDraws(int level) {
  return RulesOfLevel(level).viewPicks.count;
}

int ViewPickPatternOfDraw(int level, int r) {
  const ViewPickChoices& draws = RulesOfLevel(level).viewPicks;
  assert(r >= 1 && r <= draws.count && "draw out of range");
  return draws.patterns[static_cast<std::size_t>(std::clamp(r, 1, draws.count) - 1)];
}

int DrawPickedView(const ViewPick& pick, Random& rnd) {
  return pick.at(rnd.Next(6) + 1);
}

int16_t ScaleDecoyWord(int16_t value, int factor) {
  // NOTE: the product wraps to 16 bits, as the model's arithmetic does; it is not saturated.
  return Truncate16(value * factor);
}

ViewPick ViewPickPattern(int pattern) {
  static constexpr uint8_t kPatterns[7][6] = {
      {1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {1, 2, 1, 2, 1, 2}, {3, 3, 3, 3, 3, 3},
      {1, 3, 1, 3, 1, 3}, {3, 2, 3, 2, 3, 2}, {1, 2, 3, 1, 2, 3},
  };
  assert(pattern >= 1 && pattern <= 7 && "view pattern out of range");
  ViewPick pick;
  for (int i = 1; i <= 6; ++i) pick.at(i) = kPatterns[pattern - 1][i - 1];
  return pick;
}

PuzzleReport PreparePuzzle(Exercise& ex, int level, Random& rnd) {
  const LevelRules& rules = RulesOfLevel(level);
  PuzzleReport report;
  ex.nextDecoyGroup = kFirstDecoyGroup;
  if (rules.simplified) SimplifyStrokes(ex);

  // Levels with a single pattern draw nothing.
  const int draws = rules.viewPicks.count;
  report.viewPickPattern = ViewPickPatternOfDraw(level, draws > 1 ? rnd.Next(draws) + 1 : 1);
  ex.viewPick = ViewPickPattern(report.viewPickPattern);

  auto [s, largest] = CountPickedGroups(ex);
  report.groupsCounted = s;
  report.groupsWanted = GroupsWanted(rules.groupsTaken, s, rnd);

  int line = 1;
  TakeGroupsAway(ex, report.groupsWanted, largest, line, report, rnd);
  for (View& view : ex.pupilDrawing.views) SortView(view);

  if (rules.decoys) {
    report.decoysWanted = rnd.Next(10) + 2;
    for (int k = 0; k < report.decoysWanted; ++k) {
      if (MakeDecoy(ex, line, ex.nextDecoyGroup, rnd)) ++report.decoysMade;
      ++ex.nextDecoyGroup;
    }
  }
  if (rules.groupsTurned) report.quarterTurns = TurnGroupsAtRandom(ex.proposedEntities, rnd);

  NormaliseProposedEntities(ex.proposedEntities);
  ShuffleProposals(ex.proposedEntities, rnd);
  ex.groupCount = CountGroups(ex.proposedEntities);
  return report;
}

void SimplifyStrokes(Exercise& ex) {
  for (Drawing* drawing : {&ex.solution, &ex.pupilDrawing}) {
    for (View& view : drawing->views) {
      for (int j = 1; j <= kViewSlots; ++j) {
        Entity& e = view.slot(j);
        e.form() = kBlankForm;
        bool axis = e.kind() == kArcAxis || e.kind() == kCircleAxis || e.kind() == kLineAxis;
        e.group() = e.group() != 0 && !axis ? static_cast<int16_t>(j) : int16_t{0};
        e.refX() = e.x();
        e.refY() = e.y();
      }
    }
  }
  NormaliseLineEnds(ex.solution);
  for (View& view : ex.solution.views) SortView(view);
}

bool MakeDecoy(Exercise& ex, int& line, int id, Random& rnd) {
  const DecoyTable& table = ex.decoyTable;
  const View& front = ex.solution.view(1);
  int rc = LastDecoyRecord(table);

  // The form to imitate: a feature of the front view for which the table has a shape. Without
  // one the draws below would never end.
  int f = kViewSlots;
  while (f >= 1 && front.slot(f).form() == 0) --f;
  std::array<bool, kLastFeatureForm + 1> withShapes = FormsWithShapes(table, rc);
  auto usable = [&withShapes](int d) {
    return d >= 1 && d <= kLastFeatureForm && withShapes[static_cast<std::size_t>(d)];
  };
  bool anyUsable = false;
  for (int j = 1; j <= f && !anyUsable; ++j) anyUsable = usable(front.slot(j).form());
  if (!anyUsable) return false;
  int d = 0;
  do {
    d = front.slot(rnd.Next(f) + 1).form();
  } while (!usable(d));

  // The shape: a record of that form drawn at random, then the whole run of its shape key.
  int last = 0;
  do {
    last = rnd.Next(rc) + 1;
  } while (!IsShapeOfForm(table.record(last), d));
  while (last < rc && table.record(last + 1).shapeKey() == table.record(last).shapeKey()) ++last;
  int first = last;
  while (first > 1 && table.record(first - 1).shapeKey() == table.record(first).shapeKey()) --first;
  if (line - 1 + (last - first + 1) > kProposedRows) return false;

  // Enlargement: one common factor above 100, three independent ones otherwise.
  int limit = std::max<int>(table.record(last).scaleLimit(), 1);
  int sx = 1, sy = 1, sr = 1;
  if (limit > 100) {
    sx = sy = sr = rnd.Next(limit - 100) + 1;
  } else {
    sx = rnd.Next(limit) + 1;
    sy = rnd.Next(limit) + 1;
    sr = rnd.Next(limit) + 1;
  }
  int q = rnd.Next(4) + 1;

  for (int i = last; i >= first; --i) {
    const DecoyRecord& record = table.record(i);
    ProposedEntity& row = ex.proposedEntities.row(line);
    row = ProposedEntity{};
    for (int w = 1; w <= 10; ++w) row.word(w) = record.word(w);
    row.group() = Truncate16(id);
    row.x() = ScaleDecoyWord(row.x(), sx);
    row.refX() = ScaleDecoyWord(row.refX(), sx);
    row.y() = ScaleDecoyWord(row.y(), sy);
    row.refY() = ScaleDecoyWord(row.refY(), sy);
    row.word(4) = ScaleDecoyWord(row.word(4), IsSegmentKind(row.kind()) ? sx : sr);
    if (row.kind() >= kCircleAxis) row.word(5) = ScaleDecoyWord(row.word(5), sy);
    RotateProposedEntity(ex.proposedEntities, line, q);
    ++line;
  }
  return true;
}

std::array<uint8_t, 256> TurnGroupsAtRandom(ProposedList& list, Random& rnd) {
  std::array<uint8_t, 256> turns{};
  for (int g = 255; g >= 0; --g)
    turns[static_cast<std::size_t>(g)] = static_cast<uint8_t>(rnd.Next(4) + 1);
  for (ProposedEntity& row : list.rows)
    if (row.group() >= 0 && row.group() <= 255)
      RotateQuarterTurns(row, turns[static_cast<std::size_t>(row.group())]);
  return turns;
}

void ShuffleProposals(ProposedList& list, Random& rnd) {
  for (int k = 0; k < 300; ++k) {
    int a = rnd.Next(kProposedRows) + 1;
    int b = rnd.Next(kProposedRows) + 1;
    std::swap(list.row(a), list.row(b));
  }

  // Groups in front, empty rows last: passes exchanging an empty row with the filled one after
  // it, which is a stable partition.
  std::stable_partition(list.rows.begin(), list.rows.end(),
                        [](const ProposedEntity& row) { return row.group() != 0; });

  // Gather each group behind its first row.
  int j = 1;
  int g = 0;
  do {
    g = list.row(j).group();
    while (list.row(j).group() == g && j < kProposedRows) ++j;
    for (int i = j + 1; i <= kProposedRows; ++i) {
      if (list.row(i).group() == g) std::swap(list.row(j++), list.row(i));
    }
  } while (g != 0 && j < kProposedRows);
}

uint8_t CountGroups(const ProposedList& list) {
  int count = 0;
  for (int r = 1; r <= kProposedRows; ++r) {
    int g = list.row(r).group();
    if (g != 0 && (r == 1 || g != list.row(r - 1).group())) ++count;
  }
  return static_cast<uint8_t>(count);
}

}  // namespace zr
