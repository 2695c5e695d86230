// contentmake: the shared data files from their sources.
//   contentmake usi DECOYS.txt OUT.usi       decoy shapes in fixed four-character fields
//   contentmake apr TEXTS.txt OUT.APR        appreciation texts, UTF-8 to code page 850, CR LF
//   contentmake title EXERCISE.PLV OUT.ppm PALETTE.ppm   the title picture, drawn by palette index
//   contentmake plv JOBS PLVMAKE OUT_DIR PART...    every exercise, JOBS authoring runs at once
// Every output is put in place atomically: a failed run leaves the old files as they were.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "contentmake/appreciation_source.h"
#include "contentmake/decoy_source.h"
#include "contentmake/parallel_parts.h"
#include "contentmake/title_picture.h"

namespace {

// Writes `bytes` to `path`; on failure says so, naming the file written.
bool Write(const std::string& path, const std::string& bytes) {
  const std::string error = zr::tools::WriteFileAtomically(path, bytes);
  if (error.empty()) return true;
  std::fprintf(stderr, "%s: cannot write: %s\n", path.c_str(), error.c_str());
  return false;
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
  if (what != "usi" && what != "apr" && !(what == "title" && argc >= 5)) {
    std::fprintf(stderr, "usage: contentmake usi|apr|title SOURCE OUT [PALETTE]\n");
    return 2;
  }
  if (!zr::tools::ReadText(argv[2], source, &error)) {
    std::fprintf(stderr, "%s: cannot read: %s\n", argv[2], error.c_str());
    return 1;
  }
  bool ok = false;
  std::string palette;
  if (what == "usi") {
    ok = zr::tools::MakeDecoyFile(source, out, error);
  } else if (what == "apr") {
    ok = zr::tools::MakeAppreciations(source, out, error);
  } else {
    ok = zr::tools::MakeTitlePicture(source, out, palette, error);
  }
  if (!ok) {
    std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
    return 1;
  }
  if (what == "title" && !Write(argv[4], palette)) return 1;
  return Write(argv[3], out) ? 0 : 1;
}
