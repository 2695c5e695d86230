// Fuzz target for PLANOVIA.CFG: any line is either refused, changing nothing, or is a line the
// dialog can write, and then the settings it gives are written back as the same ten characters.
#include <string_view>

#include "fuzz_support.h"
#include "session/configuration.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  SessionSettings s;
  const std::string defaults = FormatConfiguration(s);
  const bool applied = ApplyConfiguration(s, line);
  fuzz::Require(applied == ConfigurationLineValid(line), "applied exactly when valid");
  const std::string written = FormatConfiguration(s);
  fuzz::Require(written.size() == 10, "ten characters");
  if (!applied) {
    fuzz::Require(written == defaults, "a refused line changes nothing");
    return 0;
  }
  fuzz::Require(written == line.substr(0, 10), "what is written is the line read");
  SessionSettings again;
  fuzz::Require(ApplyConfiguration(again, written), "what is written reads back");
  fuzz::Require(FormatConfiguration(again) == written, "and reads back the same");
  return 0;
}
