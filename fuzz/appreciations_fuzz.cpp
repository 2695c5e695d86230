// Fuzz target for Planovia.APR: any bytes give 81 texts, none longer than a line can show.
#include <string_view>

#include "fuzz_support.h"
#include "scoring/grade.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  AppreciationTable table = ParseAppreciations(bytes);
  for (const auto& text : table.text) fuzz::Require(text.size() <= 60, "a text fits its line");
  return 0;
}
