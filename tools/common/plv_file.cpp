// Writing the fixed-field exercise format, and reading it through the program's own reader.
#include "common/plv_file.h"

#include <cstdio>

#include "exercise/exercise_file.h"
#include "exercise/isometric_sets.h"

namespace zr::tools {
namespace {

void Field(std::string& out, int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d", v);
  out += buf;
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
  View view;
  for (int v = 0; v < 6; ++v) {
    ParseViewSection(bytes, kViewLetters[v], view);
    // Every slot the program fills, an empty one amid the strokes included: the program sorts
    // the strokes after it into place, and the checks must see what it does.
    int last = kViewSlots;
    while (last > 0 && view.slot(last).empty()) --last;
    for (int j = 1; j <= last; ++j) {
      PlvEntity e;
      for (int k = 0; k < 10; ++k) e.w[static_cast<std::size_t>(k)] = view.slot(j).word(k + 1);
      file.views[static_cast<std::size_t>(v)].push_back(e);
    }
  }
  PerspectiveSet set;
  for (int s = 0; s < 2; ++s) {
    ParsePerspectiveSection(bytes, kPerspectiveLetters[s], set);
    const int items = PerspectiveItemCount(set);
    for (int k = 1; k <= items; ++k)
      file.perspectives[static_cast<std::size_t>(s)].push_back(set.item(k).values);
  }
  return file;
}

}  // namespace zr::tools
