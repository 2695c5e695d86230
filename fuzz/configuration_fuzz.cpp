// Fuzz target for PLANOVIA.CFG: any line applies without harm, and the settings it gives are
// written back as ten characters that read back to the same settings.
#include <string_view>

#include "fuzz_support.h"
#include "session/configuration.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  SessionSettings s;
  const bool applied = ApplyConfiguration(s, line);
  fuzz::Require(applied == !line.empty(), "only an empty line is refused");
  const std::string written = FormatConfiguration(s);
  fuzz::Require(written.size() == 10, "ten characters");
  SessionSettings again;
  ApplyConfiguration(again, written);
  // The series letter, the switches and the limits survive their own writing.
  fuzz::Require(FormatConfiguration(again) == written, "what is written reads back the same");
  return 0;
}
