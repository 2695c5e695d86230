// Fuzz target for the appreciation source: any text makes an appreciation file or one error, and
// a file made reads back to the texts it was made of.
#include <string>

#include "contentmake/appreciation_source.h"
#include "fuzz_support.h"
#include "scoring/grade.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  std::string out, error;
  if (!tools::MakeAppreciations(source, out, error)) {
    fuzz::Require(!error.empty(), "a refusal says why");
    return 0;
  }
  AppreciationTable table = ParseAppreciations(out);
  std::size_t total = 0;
  for (const auto& text : table.text) total += text.size() + 5;  // index, blank, CR LF
  fuzz::Require(total == out.size(), "every text reads back whole");
  return 0;
}
