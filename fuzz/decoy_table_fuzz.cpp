// Fuzz target for the decoy file: reading, and making decoys from whatever was read for a front
// view that holds every feature form.
#include <memory>
#include <string_view>

#include "exercise/decoy_file.h"
#include "exercise/puzzle.h"
#include "fuzz_support.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  static auto ex = std::make_unique<Exercise>();
  *ex = Exercise{};
  DecoyFileExtent extent = ParseDecoyTable(text, ex->decoyTable);
  fuzz::Require(extent.fieldCount <= 11 * kDecoyRecords, "field count");
  for (int j = 1; j <= kLastFeatureForm; ++j) {
    Entity& e = ex->solution.view(1).slot(j);
    e.kind() = kLineContour;
    e.x2() = static_cast<int16_t>(j);
    e.group() = static_cast<int16_t>(j);
    e.form() = static_cast<int16_t>(j);
  }
  Random rnd(fuzz::SeedOf(data, size));
  int line = 1;
  for (int id = kFirstDecoyGroup; id < kFirstDecoyGroup + 40; ++id) {
    int before = line;
    bool made = MakeDecoy(*ex, line, id, rnd);
    fuzz::Require(made == (line > before), "a decoy made takes rows");
    fuzz::Require(line <= kProposedRows + 1, "rows past the list");
  }
  return 0;
}
