// Writer of the decoy file: eleven fields a record, each of four significant characters written
// with leading zeros or a sign, never with blanks, since the reader skips blanks.
#include "contentmake/decoy_source.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <vector>

namespace zr::tools {
namespace {

std::string Field(int v) {
  char buf[16];
  if (v < 0) std::snprintf(buf, sizeof buf, "-%03d", -v);
  else std::snprintf(buf, sizeof buf, "%04d", v);
  return buf;
}

}  // namespace

bool MakeDecoyFile(const std::string& source, std::string& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int lineNo = 0, shape = 0, form = 0, limit = 0, records = 0;
  int refX = 0, refY = 0;
  bool first = true;
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream w(line);
    std::string key;
    if (!(w >> key)) continue;
    std::array<int, 11> r{};
    if (key == "shape") {
      if (!(w >> form >> limit)) return (error = "line " + std::to_string(lineNo) + ": shape FORM LIMIT"), false;
      ++shape;
      first = true;
      continue;
    }
    int n = key == "line" ? 5 : key == "circle" ? 4 : key == "arc" ? 6 : 0;
    if (n == 0 || shape == 0) return (error = "line " + std::to_string(lineNo) + ": unknown '" + key + "'"), false;
    for (int k = 0; k < n; ++k)
      if (!(w >> r[k])) return (error = "line " + std::to_string(lineNo) + ": missing numbers"), false;
    if (first) refX = r[1], refY = r[2], first = false;
    r[6] = refX, r[7] = refY, r[8] = shape, r[9] = form, r[10] = limit;
    for (int k = 0; k < 11; ++k) out += (k ? " " : "") + Field(r[k]);
    out += "\r\n";
    if (++records > 255) return (error = "more than 255 records"), false;
  }
  return true;
}

}  // namespace zr::tools
