// contentmake: the shared data files from their sources.
//   contentmake usi DECOYS.txt OUT.usi       decoy shapes in fixed four-character fields
//   contentmake apr TEXTS.txt OUT.APR        appreciation texts, UTF-8 to code page 850, CR LF
//   contentmake title EXERCISE.PLV OUT.ppm PALETTE.ppm   the title picture, drawn by palette index
//   contentmake plv JOBS PLVMAKE OUT_DIR PART...    every exercise, JOBS authoring runs at once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "contentmake/decoy_source.h"
#include "contentmake/parallel_parts.h"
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
  if (argc >= 5 && std::string(argv[1]) == "plv") {
    const int jobs = std::atoi(argv[2]);
    const std::vector<std::string> parts(argv + 5, argv + argc);
    const std::vector<std::string> failed = zr::tools::MakeParts(jobs, argv[3], argv[4], parts);
    for (const std::string& part : failed)
      std::fprintf(stderr, "%s: plvmake failed\n", part.c_str());
    return failed.empty() ? 0 : 1;
  }
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: contentmake usi|apr|title SOURCE OUT [PALETTE]\n"
                 "       contentmake plv JOBS PLVMAKE OUT_DIR PART...\n");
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
