// Writer of the decoy file: eleven fields a record, each of four significant characters written
// with leading zeros or a sign, never with blanks, since the reader skips blanks.
#include "contentmake/decoy_source.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <system_error>
#include <vector>

namespace zr::tools {
namespace {

// What a four-character field can hold: a sign takes one of the four.
constexpr int kFieldMin = -999;
constexpr int kFieldMax = 9999;

std::string Field(int v) {
  char buf[16];
  if (v < 0)
    std::snprintf(buf, sizeof buf, "-%03d", -v);
  else
    std::snprintf(buf, sizeof buf, "%04d", v);
  return buf;
}

// A whole word as a number that fits a field; false for "12x", "1e3", "99999" ...
bool FieldNumber(const std::string& word, int& v) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, v);
  return ec == std::errc() && ptr == end && v >= kFieldMin && v <= kFieldMax;
}

std::string LineError(int lineNo, const std::string& what) {
  return "line " + std::to_string(lineNo) + ": " + what;
}

// Reads `n` numbers of a statement into r[0..n-1]; nothing may follow them.
bool ReadNumbers(std::istringstream& w, int n, int* r, int lineNo, std::string& error) {
  std::string word;
  for (int k = 0; k < n; ++k) {
    if (!(w >> word)) return (error = LineError(lineNo, "missing numbers")), false;
    if (!FieldNumber(word, r[k]))
      return (error = LineError(lineNo, "'" + word + "' is not a whole number from -999 to 9999")),
             false;
  }
  if (w >> word) return (error = LineError(lineNo, "more numbers than the statement takes")), false;
  return true;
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
      int fields[2] = {};
      if (!ReadNumbers(w, 2, fields, lineNo, error)) {
        error += " (shape FORM LIMIT)";
        return false;
      }
      form = fields[0];
      limit = fields[1];
      if (shape == kFieldMax) return (error = LineError(lineNo, "too many shapes")), false;
      ++shape;
      first = true;
      continue;
    }
    int n = key == "line" ? 5 : key == "circle" ? 4 : key == "arc" ? 6 : 0;
    if (n == 0 || shape == 0) return (error = LineError(lineNo, "unknown '" + key + "'")), false;
    if (!ReadNumbers(w, n, r.data(), lineNo, error)) return false;
    if (first) refX = r[1], refY = r[2], first = false;
    r[6] = refX, r[7] = refY, r[8] = shape, r[9] = form, r[10] = limit;
    if (++records > 255) return (error = LineError(lineNo, "more than 255 records")), false;
    for (int k = 0; k < 11; ++k) out += (k ? " " : "") + Field(r[k]);
    out += "\r\n";
  }
  return true;
}

}  // namespace zr::tools
