// Fuzz target for the view sections of the exercise file: reading, loading in an orientation, the
// canonical order, and the puzzle preparation of every level on whatever was read.
#include <memory>
#include <string_view>

#include "exercise/canonical_order.h"
#include "exercise/decoy_file.h"
#include "exercise/exercise_file.h"
#include "exercise/exercise_loader.h"
#include "exercise/puzzle.h"
#include "fuzz_support.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (char letter : std::string_view("FOGUDA")) {
    View view;
    SectionExtent extent = ParseViewSection(text, letter, view);
    fuzz::Require(extent.overflowed == (extent.fieldCount > 10 * kViewSlots), "overflow flag");
    NormaliseLineEnds(view);
    SortView(view);
    View sorted = view;
    SortView(view);
    fuzz::Require(view == sorted, "sorting a sorted view changes nothing");
  }

  // The same bytes as an exercise and as a decoy file, in an orientation the input chooses.
  static auto loaded = std::make_unique<Exercise>();
  static auto ex = std::make_unique<Exercise>();
  *loaded = Exercise{};
  ParseDecoyTable(text, loaded->decoyTable);
  uint8_t pick = size > 0 ? data[0] : 0;
  loaded->orientationIndex = static_cast<uint8_t>(pick % 24);
  loaded->arrangement = static_cast<uint8_t>(pick / 24 % 4 + 1);
  Random rnd(fuzz::SeedOf(data, size));
  LoadExerciseText(*loaded, text, OrientationChoice::kAsGiven, rnd);
  for (int level = 1; level <= 7; ++level) {
    *ex = *loaded;
    PuzzleReport report = PreparePuzzle(*ex, level, rnd);
    fuzz::Require(report.groupsTaken <= report.groupsWanted, "groups taken");
    fuzz::Require(ex->groupCount <= kProposedRows, "group count");
    // Empty rows last.
    bool emptySeen = false;
    for (const ProposedEntity& row : ex->proposedEntities.rows) {
      if (row.group() == 0)
        emptySeen = true;
      else
        fuzz::Require(!emptySeen, "a group after an empty row");
    }
  }
  return 0;
}
