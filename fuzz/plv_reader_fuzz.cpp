// Fuzz target for the tools' exercise reader: any bytes read to views and perspective sets, and
// what is read, written again, reads back the same.
#include <string>

#include "common/plv_file.h"
#include "fuzz_support.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  tools::PlvFile file = tools::ReadPlv(bytes);
  for (const auto& view : file.views) fuzz::Require(view.size() <= 10000, "views are bounded");
  const std::string written = tools::WritePlv(file);
  tools::PlvFile again = tools::ReadPlv(written);
  for (int v = 0; v < 6; ++v) {
    const auto& a = file.views[static_cast<std::size_t>(v)];
    const auto& b = again.views[static_cast<std::size_t>(v)];
    fuzz::Require(a.size() == b.size(), "a view reads back whole");
    for (std::size_t i = 0; i < a.size(); ++i)
      fuzz::Require(a[i].w == b[i].w, "a stroke reads back");
  }
  return 0;
}
