// contentmake: the shared data files from their sources.
//   contentmake usi DECOYS.txt OUT.usi       decoy shapes in fixed four-character fields
//   contentmake apr TEXTS.txt OUT.APR        appreciation texts, UTF-8 to code page 850, CR LF
//   contentmake title EXERCISE.PLV OUT.ppm PALETTE.ppm   the title picture, drawn by palette index
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text_file.h"
#include "contentmake/decoy_source.h"
#include "contentmake/title_picture.h"
#include "platform/cp850.h"

namespace {

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

// One text a line in the source; '#' lines are comments. Each line of the file starts with its
// index and a blank, the three characters the program drops.
bool MakeAppreciations(const std::string& source, std::string& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int index = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string text = zr::Utf8ToCp850(line);
    if (text.size() > 60) {
      error = "text " + std::to_string(index) + " is longer than 60 characters";
      return false;
    }
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d ", index);
    out += prefix + text + "\r\n";
    ++index;
  }
  if (index != 81) {
    error = std::to_string(index) + " texts, 81 expected";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: contentmake usi|apr|title SOURCE OUT [PALETTE]\n");
    return 2;
  }
  std::string what = argv[1], source, out, error;
  if (!zr::tools::ReadText(argv[2], source)) {
    std::fprintf(stderr, "%s: cannot read\n", argv[2]);
    return 1;
  }
  bool ok = false;
  if (what == "usi") {
    ok = zr::tools::MakeDecoyFile(source, out, error);
  } else if (what == "apr") {
    ok = MakeAppreciations(source, out, error);
  } else if (what == "title" && argc >= 5) {
    std::string palette;
    ok = zr::tools::MakeTitlePicture(source, out, palette, error) && WriteBytes(argv[4], palette);
  } else {
    error = "unknown file kind";
  }
  if (!ok || !WriteBytes(argv[3], out)) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.empty() ? "cannot write" : error.c_str());
    return 1;
  }
  return 0;
}
