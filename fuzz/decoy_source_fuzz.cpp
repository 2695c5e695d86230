// Fuzz target for the decoy source: any text makes a decoy file or one error, and a file made is
// one the program reads back record for record, every field in its four characters.
#include <string>

#include "contentmake/decoy_source.h"
#include "exercise/decoy_file.h"
#include "fuzz_support.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  std::string out, error;
  if (!tools::MakeDecoyFile(source, out, error)) {
    fuzz::Require(!error.empty(), "a refusal says why");
    return 0;
  }
  std::size_t lines = 0;
  for (char c : out) lines += c == '\n';
  fuzz::Require(out.size() == lines * (11 * 5 + 1), "eleven fields of four characters a line");
  DecoyTable table;
  DecoyFileExtent extent = ParseDecoyTable(out, table);
  fuzz::Require(!extent.overflowed && extent.fieldCount == static_cast<int>(lines) * 11,
                "every field reads back");
  return 0;
}
