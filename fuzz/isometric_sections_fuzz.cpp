// Fuzz target for the perspective sections of the exercise file: reading, the item count, and the
// turns the perspective window makes.
#include <array>
#include <string_view>

#include "exercise/exercise_file.h"
#include "exercise/isometric_sets.h"
#include "fuzz_support.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::array<PerspectiveSet, 2> sets;
  std::array<SectionExtent, 2> extents = ParsePerspectiveSections(text, sets);
  for (int s = 0; s < 2; ++s) {
    const SectionExtent& extent = extents[static_cast<std::size_t>(s)];
    fuzz::Require(extent.overflowed == (extent.fieldCount > 4 * kPerspectiveItems),
                  "overflow flag");
    PerspectiveSet& set = sets[static_cast<std::size_t>(s)];
    int n = PerspectiveItemCount(set);
    fuzz::Require(n >= 0 && n <= kPerspectiveItems, "item count");
    for (int turn = 0; turn < 6; ++turn) TurnPerspectiveSet(set);
  }
  return 0;
}
