// The records of the exercise model: strokes, views, drawings, the proposed list, the decoy table,
// the perspective sets, and the exercise state that holds them all.
#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zr {

// Kind codes of word 1. Three tests on the code give the classes used everywhere: 249 or more is a
// segment, 244 or less an arc (so an empty slot, kind 0, counts as an arc), 245..248 a circle.
enum EntityKind : int16_t {
  kKindEmpty = 0,
  kArcAxis = 241,
  kArcHidden = 242,
  kArcThin = 243,
  kArcContour = 244,
  kCircleAxis = 245,
  kCircleHidden = 246,
  kCircleThin = 247,
  kCircleContour = 248,
  kLineAxis = 249,
  kLineHidden = 250,
  kLineThin = 251,
  kLineContour = 252,
};

// A value cut to its low 16 bits, as the 16-bit arithmetic of the model wraps.
constexpr int16_t Truncate16(int v) {
  return static_cast<int16_t>(static_cast<uint16_t>(v));
}

constexpr bool IsSegmentKind(int kind) {
  return kind >= kLineAxis;
}
constexpr bool IsArcKind(int kind) {
  return kind <= kArcContour;
}
constexpr bool IsCircleKind(int kind) {
  return kind >= kCircleAxis && kind <= kCircleContour;
}

// Form codes with a meaning of their own to the model.
// Forms 1..46 are machining features, the ones decoys imitate; 52 shows no name (single strokes
// at levels 6 and 7).
inline constexpr int kLastFeatureForm = 46;
inline constexpr int kBlankForm = 52;

inline constexpr int kViewSlots = 150;         // slots of a view, numbered 1..150
inline constexpr int kProposedRows = 150;      // rows of the proposed list, numbered 1..150
inline constexpr int kDecoyRecords = 255;      // records of the decoy table, numbered 1..255
inline constexpr int kPerspectiveItems = 100;  // items of a perspective set, numbered 1..100
inline constexpr int kFirstDecoyGroup = 201;   // group of the first decoy of a preparation

// N signed 16-bit words numbered 1..N; words 1..10 are those of a stroke, with named accessors.
// Operations that address words by number use word(n).
template <std::size_t N>
struct EntityWords {
  static_assert(N >= 10);
  std::array<int16_t, N> words{};  // word n at index n - 1

  int16_t& word(int n) {
    assert(n >= 1 && n <= static_cast<int>(N) && "word number out of range");
    return words[static_cast<std::size_t>(n - 1)];
  }
  int16_t word(int n) const {
    assert(n >= 1 && n <= static_cast<int>(N) && "word number out of range");
    return words[static_cast<std::size_t>(n - 1)];
  }

  int16_t& kind() { return words[0]; }
  int16_t& x() { return words[1]; }
  int16_t& y() { return words[2]; }
  int16_t& x2() { return words[3]; }
  int16_t& radius() { return words[3]; }
  int16_t& y2() { return words[4]; }
  int16_t& startAngle() { return words[4]; }
  int16_t& endAngle() { return words[5]; }
  int16_t& refX() { return words[6]; }
  int16_t& refY() { return words[7]; }
  int16_t& group() { return words[8]; }
  int16_t& form() { return words[9]; }

  int16_t kind() const { return words[0]; }
  int16_t x() const { return words[1]; }
  int16_t y() const { return words[2]; }
  int16_t x2() const { return words[3]; }
  int16_t radius() const { return words[3]; }
  int16_t y2() const { return words[4]; }
  int16_t startAngle() const { return words[4]; }
  int16_t endAngle() const { return words[5]; }
  int16_t refX() const { return words[6]; }
  int16_t refY() const { return words[7]; }
  int16_t group() const { return words[8]; }
  int16_t form() const { return words[9]; }

  bool empty() const { return words[0] == kKindEmpty; }
  bool operator==(const EntityWords&) const = default;
};

// One stroke of a view: kind, first point or centre, second point or radius and angles, reference
// point, group and form. Model coordinates: pixels at scale 1, x right, y up, degrees
// anticlockwise.
struct Entity : EntityWords<10> {
  bool operator==(const Entity&) const = default;
};

// One view: 150 slots numbered 1..150, filled from slot 1; kind 0 marks an empty slot.
struct View {
  std::array<Entity, kViewSlots> slots{};  // slot j at index j - 1

  Entity& slot(int j) {
    assert(j >= 1 && j <= kViewSlots && "slot out of range");
    return slots[static_cast<std::size_t>(j - 1)];
  }
  const Entity& slot(int j) const {
    assert(j >= 1 && j <= kViewSlots && "slot out of range");
    return slots[static_cast<std::size_t>(j - 1)];
  }
  bool operator==(const View&) const = default;
};

// Three views numbered 1..3: 1 the front view, 2 the left or right view, 3 the top or bottom view.
struct Drawing {
  std::array<View, 3> views{};  // view v at index v - 1

  View& view(int v) {
    assert(v >= 1 && v <= 3 && "view out of range");
    return views[static_cast<std::size_t>(v - 1)];
  }
  const View& view(int v) const {
    assert(v >= 1 && v <= 3 && "view out of range");
    return views[static_cast<std::size_t>(v - 1)];
  }
  bool operator==(const Drawing&) const = default;
};

// One row of the proposed list: a stroke taken from the pupil's drawing (coordinates still those
// of the view it came from) or a stroke of a decoy, plus what the pupil did with it.
struct ProposedEntity : EntityWords<12> {
  int16_t& pastedInView() { return words[10]; }  // 0 while available, else the view 1..3 it went to
  int16_t& pasteOrder() { return words[11]; }    // number of the paste that used it
  int16_t pastedInView() const { return words[10]; }
  int16_t pasteOrder() const { return words[11]; }
  // Set while the row is pasted into a view that already held its group, and so carries group +
  // 100: taking the paste back subtracts the 100 from these rows only.
  bool duplicatePaste = false;

  // Words 1..10, the stroke itself.
  Entity stroke() const {
    Entity e;
    for (int n = 1; n <= 10; ++n) e.word(n) = word(n);
    return e;
  }
  bool operator==(const ProposedEntity&) const = default;
};

// The proposed list, rows numbered 1..150; after preparation the rows of one group are
// contiguous, the groups in random order, the empty rows last.
struct ProposedList {
  std::array<ProposedEntity, kProposedRows> rows{};  // row r at index r - 1

  ProposedEntity& row(int r) {
    assert(r >= 1 && r <= kProposedRows && "row out of range");
    return rows[static_cast<std::size_t>(r - 1)];
  }
  const ProposedEntity& row(int r) const {
    assert(r >= 1 && r <= kProposedRows && "row out of range");
    return rows[static_cast<std::size_t>(r - 1)];
  }
  bool operator==(const ProposedList&) const = default;
};

// One record of the decoy file: a stroke of a decoy shape. Consecutive records with the same
// shape key (word 9) form one shape; word 10 is the form the shape imitates; word 11 bounds its
// random enlargement (up to 100: three factors 1..limit; above: one common factor 1..limit - 100).
struct DecoyRecord : EntityWords<11> {
  int16_t& shapeKey() { return words[8]; }
  int16_t& scaleLimit() { return words[10]; }
  int16_t shapeKey() const { return words[8]; }
  int16_t scaleLimit() const { return words[10]; }
  bool operator==(const DecoyRecord&) const = default;
};

// The decoy file's records 1..255; records beyond the end of the file are zero.
struct DecoyTable {
  std::array<DecoyRecord, kDecoyRecords> records{};  // record i at index i - 1

  DecoyRecord& record(int i) {
    assert(i >= 1 && i <= kDecoyRecords && "record out of range");
    return records[static_cast<std::size_t>(i - 1)];
  }
  const DecoyRecord& record(int i) const {
    assert(i >= 1 && i <= kDecoyRecords && "record out of range");
    return records[static_cast<std::size_t>(i - 1)];
  }
  bool operator==(const DecoyTable&) const = default;
};

// One item of a perspective set: four values f1..f4 (a segment, or the centre or arc half of an
// elliptic arc), screen pixels relative to the centre of the screen, y down.
struct PerspectiveItem {
  std::array<int16_t, 4> values{};  // f(n) at index n - 1

  int16_t& f(int n) {
    assert(n >= 1 && n <= 4 && "value out of range");
    return values[static_cast<std::size_t>(n - 1)];
  }
  int16_t f(int n) const {
    assert(n >= 1 && n <= 4 && "value out of range");
    return values[static_cast<std::size_t>(n - 1)];
  }
  bool operator==(const PerspectiveItem&) const = default;
};

// One perspective line drawing, items 1..100.
struct PerspectiveSet {
  std::array<PerspectiveItem, kPerspectiveItems> items{};  // item k at index k - 1

  PerspectiveItem& item(int k) {
    assert(k >= 1 && k <= kPerspectiveItems && "item out of range");
    return items[static_cast<std::size_t>(k - 1)];
  }
  const PerspectiveItem& item(int k) const {
    assert(k >= 1 && k <= kPerspectiveItems && "item out of range");
    return items[static_cast<std::size_t>(k - 1)];
  }
  bool operator==(const PerspectiveSet&) const = default;
};

// The view patterns a group may be taken from, six entries numbered 1..6, each a view 1..3.
struct ViewPick {
  std::array<uint8_t, 6> views{};  // entry i at index i - 1

  uint8_t& at(int i) {
    assert(i >= 1 && i <= 6 && "entry out of range");
    return views[static_cast<std::size_t>(i - 1)];
  }
  uint8_t at(int i) const {
    assert(i >= 1 && i <= 6 && "entry out of range");
    return views[static_cast<std::size_t>(i - 1)];
  }
  bool Lists(int v) const {
    for (uint8_t p : views)
      if (p == v) return true;
    return false;
  }
  bool operator==(const ViewPick&) const = default;
};

// The state of the exercise under way: one instance for the run of the program.
struct Exercise {
  std::string exerciseFileName;   // file to load (at most 12 characters); empty: next of the series
  Drawing solution;               // the complete three views, canonical form and order
  Drawing pupilDrawing;           // what the pupil has: the solution less the proposed groups
  View readBuffer;                // one view section as read from the file
  ProposedList proposedEntities;  // the strokes offered in the entity grid
  uint8_t groupCount = 0;         // number of groups in the proposed list, i.e. of entity cards
  uint8_t nextDecoyGroup = 0;     // group number of the next decoy; 201 at each preparation
  uint8_t orientationIndex = 0;   // row 0..23 of the orientation table
  uint8_t arrangement = 1;        // 1..4: which three views are shown, and where
  std::string orientationCode;    // three pairs (section letter, turn digit) for views 1, 2, 3
  ViewPick viewPick;              // the views groups are taken from at this level
  DecoyTable decoyTable;          // contents of the decoy file, read once per run
  std::array<PerspectiveSet, 2> perspectiveData{};  // set 1 from section P, set 2 from section Q

  PerspectiveSet& perspectiveSet(int s) {
    assert(s >= 1 && s <= 2 && "perspective set out of range");
    return perspectiveData[static_cast<std::size_t>(s - 1)];
  }
  const PerspectiveSet& perspectiveSet(int s) const {
    assert(s >= 1 && s <= 2 && "perspective set out of range");
    return perspectiveData[static_cast<std::size_t>(s - 1)];
  }
};

// Zeroes the solution, the pupil's drawing and the proposed list, as before every exercise.
inline void ClearExerciseDrawings(Exercise& ex) {
  ex.solution = Drawing{};
  ex.pupilDrawing = Drawing{};
  ex.proposedEntities = ProposedList{};
}

}  // namespace zr
