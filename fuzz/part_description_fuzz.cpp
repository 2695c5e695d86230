// Fuzz target for the part-description parser: any text is a description or one error naming
// its line, and every number of an accepted description is finite.
#include <cmath>
#include <string>

#include "fuzz_support.h"
#include "plvmake/part_description.h"

using namespace zr;

namespace {

// std::isfinite refuses NaN as well as both infinities.
bool Finite(const tools::Vec3& v) {
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::optional<tools::PartDescription> part = tools::ParsePartDescription(text, error);
  if (!part) {
    // Searching with rfind from position 0 can match only at the start, so this is a prefix test.
    // "no stock" is the one message accepted without a line number.
    fuzz::Require(error.rfind("line ", 0) == 0 || error == "no stock", "an error names its line");
    return 0;
  }
  // Both halves count: infinity would pass the comparison with 0, and a negative scale would pass
  // isfinite.
  fuzz::Require(std::isfinite(part->scale) && part->scale > 0, "a usable scale");
  // Size, diameter and length are all checked whatever the stock is, so measures a description
  // leaves unset must be finite too.
  fuzz::Require(Finite(part->stockSize), "a finite stock");
  fuzz::Require(std::isfinite(part->stockDiameter) && std::isfinite(part->stockLength),
                "a finite stock");
  for (const tools::Feature& f : part->features) {
    fuzz::Require(f.form >= 1 && f.form <= 52, "a form code");
    fuzz::Require(std::isfinite(f.size), "a finite size");
    // The same holds for shapes: every measure is checked without regard to the kind of shape.
    for (const tools::ShapeSpec& s : f.shapes) {
      fuzz::Require(Finite(s.lo) && Finite(s.hi) && Finite(s.base), "finite shapes");
      fuzz::Require(std::isfinite(s.diameter) && std::isfinite(s.length) && std::isfinite(s.from) &&
                        std::isfinite(s.to),
                    "finite shapes");
    }
    // Checked for every feature, so one without a hole still needs finite values here.
    fuzz::Require(
        Finite(f.hole.at) && std::isfinite(f.hole.diameter) && std::isfinite(f.hole.depth),
        "a finite hole");
  }
  return 0;
}
