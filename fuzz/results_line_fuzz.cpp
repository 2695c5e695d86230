// Fuzz target for the results file's reader: whatever it accepts is written back the same way and
// read again to the same record.
#include <string_view>

#include "fuzz_support.h"
#include "platform/cp850.h"
#include "scoring/results_file.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<SessionRecord> r = ParseResultsLine(bytes);
  if (!r) return 0;
  fuzz::Require(r->pupilName.size() + 1 + r->appreciation.size() <= kResultsTextLength,
                "text within 77 characters");
  const std::string line = FormatResultsLine(*r);
  std::optional<SessionRecord> again = ParseResultsLine(line);
  fuzz::Require(again.has_value(), "a written line is read");
  // A code page 850 text that also reads as UTF-8 is taken as UTF-8 the next time: the one text
  // whose reading is not its own fixpoint.
  const std::string text = r->pupilName + "|" + r->appreciation;
  if (StoredTextAsCp850(text) == text)
    fuzz::Require(FormatResultsLine(*again) == line, "read and written alike");
  return 0;
}
