// Writing and reading the fixed-field exercise format.
#include "common/plv_file.h"

#include <cstdio>
#include <cstdlib>

namespace zr::tools {
namespace {

void Field(std::string& out, int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d", v);
  out += buf;
}

// The program's field conversion: leading blanks, an optional sign, digits, nothing after.
int16_t ConvertField(const std::string& f) {
  std::size_t i = 0;
  while (i < f.size() && f[i] == ' ') ++i;
  if (i == f.size()) return 0;
  bool negative = false;
  if (f[i] == '-' || f[i] == '+') negative = f[i++] == '-';
  if (i == f.size()) return 0;
  int v = 0;
  for (; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return 0;
    v = v * 10 + (f[i] - '0');
  }
  return static_cast<int16_t>(negative ? -v : v);
}

// All numbers of the section of `letter`, read as the program reads them.
std::vector<int16_t> SectionNumbers(const std::string& bytes, char letter, std::size_t limit) {
  std::vector<int16_t> out;
  std::size_t pos = bytes.find(letter);
  if (pos == std::string::npos) return out;
  ++pos;
  auto next = [&](char& c) {
    while (pos < bytes.size() && (bytes[pos] == '\r' || bytes[pos] == '\n')) ++pos;
    if (pos >= bytes.size()) return false;
    c = bytes[pos++];
    return true;
  };
  char c;
  if (!next(c)) return out;
  while (out.size() < limit) {
    std::string f(1, c);
    for (int k = 0; k < 3; ++k) {
      char d;
      if (!next(d)) break;
      f += d;
    }
    out.push_back(ConvertField(f));
    if (!next(c) || static_cast<unsigned char>(c) > '9') break;
  }
  return out;
}

}  // namespace

std::string WritePlv(const PlvFile& file) {
  std::string out;
  for (int v = 0; v < 6; ++v) {
    out += kViewLetters[v];
    out += "\r\n";
    for (const PlvEntity& e : file.views[v]) {
      for (int16_t w : e.w) Field(out, w);
      out += "\r\n";
    }
  }
  for (int s = 0; s < 2; ++s) {
    out += kPerspectiveLetters[s];
    out += "\r\n";
    for (const PlvItem& it : file.perspectives[s]) {
      for (int16_t w : it) Field(out, w);
      out += "\r\n";
    }
  }
  return out;
}

PlvFile ReadPlv(const std::string& bytes) {
  PlvFile file;
  for (int v = 0; v < 6; ++v) {
    std::vector<int16_t> n = SectionNumbers(bytes, kViewLetters[v], 1500);
    for (std::size_t i = 0; i + 10 <= n.size(); i += 10) {
      PlvEntity e;
      for (int k = 0; k < 10; ++k) e.w[k] = n[i + k];
      if (e.w[0] == 0) break;  // the program draws and sorts nothing past an empty slot
      file.views[v].push_back(e);
    }
  }
  for (int s = 0; s < 2; ++s) {
    std::vector<int16_t> n = SectionNumbers(bytes, kPerspectiveLetters[s], 400);
    for (std::size_t i = 0; i + 4 <= n.size() && file.perspectives[s].size() < 100; i += 4) {
      PlvItem it{n[i], n[i + 1], n[i + 2], n[i + 3]};
      bool same = it[0] == it[2] && it[1] == it[3];
      bool hasZero = it[0] == 0 || it[1] == 0 || it[2] == 0 || it[3] == 0;
      if (same && (hasZero || file.perspectives[s].size() == 99)) break;
      file.perspectives[s].push_back(it);
    }
  }
  return file;
}

}  // namespace zr::tools
