// Preparation of the puzzle for the pupil's level: whole groups leave the pupil's drawing for the
// proposed list, decoys join them, groups are turned, strokes made single, the list shuffled.
#pragma once
#include <array>
#include <cstdint>

#include "exercise/records.h"
#include "platform/random.h"

namespace zr {

// What a preparation did, for tests and checks; the program itself needs only the exercise.
struct PuzzleReport {
  int viewPickPattern = 0;  // pattern 1..7 of the views groups were taken from
  int groupsCounted = 0;    // groups present in those views
  int groupsWanted = 0;     // groups the level asked for
  int groupsTaken = 0;      // groups moved into the proposed list
  int groupsTooBig = 0;     // groups that would not have fitted whole and stayed in the drawing
  int decoysWanted = 0;     // decoys the level asked for
  int decoysMade = 0;       // decoys added
  // Quarter turns TurnGroupsAtRandom gave each group number (4 is a full turn); 0 when the level
  // turns no group.
  std::array<uint8_t, 256> quarterTurns{};
};

// The view pattern `pattern` (1..7): 1 front only, 2 view 2 only, 3 front and view 2, 4 view 3
// only, 5 front and view 3, 6 views 2 and 3, 7 all three views.
ViewPick ViewPickPattern(int pattern);

// Builds the puzzle for `level` (1..7) from pupilDrawing, which equals the solution after
// LoadExercise. Nothing is ever written past row 150 of the proposed list.
// The view-pick pattern (1..7) of a level: one draw r = random(ViewPickDraws(level)) + 1, mapped
// by ViewPickPatternOfDraw; the higher levels favour the patterns of two or three views.
int ViewPickDraws(int level);
int ViewPickPatternOfDraw(int level, int r);
// One of the six entries of the pick, equally likely: the view a group is taken from.
int DrawPickedView(const ViewPick& pick, Random& rnd);
// A word of a decoy enlarged by a factor, cut to 16 bits.
int16_t ScaleDecoyWord(int16_t value, int factor);

PuzzleReport PreparePuzzle(Exercise& ex, int level, Random& rnd);

// Levels 6 and 7: every stroke of both drawings becomes its own group (axes none), with no form
// name and its first point as reference; then the solution is put back in canonical order.
void SimplifyStrokes(Exercise& ex);

// Adds one decoy shape with group `id` at row `line` onwards and advances `line` past it. The
// shape imitates a form of the front view that the decoy table holds; when the front view has no
// such form, or the shape would not fit in the list, nothing is added and false is returned.
bool MakeDecoy(Exercise& ex, int& line, int id, Random& rnd);

// For group numbers 255 down to 0, one draw q = random(4) + 1 each, whether the group exists or
// not, and every row of the group is turned by q quarter turns. Returns q for each group number.
std::array<uint8_t, 256> TurnGroupsAtRandom(ProposedList& list, Random& rnd);

// Random order of the groups and of the rows within each group; the rows of a group end up
// contiguous and the empty rows last.
void ShuffleProposals(ProposedList& list, Random& rnd);

// Number of groups of the list, i.e. of entity cards: the runs of rows with the same non-zero
// group. A list of 150 full rows counts its last group too.
uint8_t CountGroups(const ProposedList& list);

}  // namespace zr
