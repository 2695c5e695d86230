// plvmake: turns a part description into an exercise file, and optionally a preview picture.
//   plvmake PART.part OUT.PLV [--preview OUT.png]
#include <Standard_Failure.hxx>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/plv_file.h"
#include "common/preview.h"
#include "common/text_file.h"
#include "plvmake/isometric.h"
#include "plvmake/part_description.h"
#include "plvmake/solid_model.h"
#include "plvmake/view_drawing.h"

namespace {

// Views are centred on the part, so each size must be an even number of pixels for the view to
// keep its extent when the program turns it. A part that is its own mirror image across that size
// is exempt: the snap, symmetric about the centre, keeps every point's twin (a true hexagon).
bool CheckEvenSizes(const zr::tools::SolidModel& m, double scale, std::string& error) {
  const char* axes = "xyz";
  for (int i = 0; i < 3; ++i) {
    double px = m.size[i] * scale;
    if ((std::fabs(px - std::round(px)) > 1e-6 || static_cast<long>(std::lround(px)) % 2 != 0) &&
        !zr::tools::MirrorSymmetric(m, i)) {
      error = std::string("the part's size along ") + axes[i] + " is " + std::to_string(px) +
              " px: it must be an even number of pixels, or the part symmetric across it";
      return false;
    }
  }
  return true;
}

}  // namespace

int Run(int argc, char** argv);

// Open CASCADE reports a failed construction by throwing; it ends the run as a bad description.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const Standard_Failure& failure) {
    // The message is often empty: the kind of failure is then the reason there is.
    const char* message = failure.GetMessageString();
    std::fprintf(stderr, "%s: modelling failed: %s\n", argc > 1 ? argv[1] : "",
                 message != nullptr && *message != '\0' ? message : failure.DynamicType()->Name());
    return 1;
  }
}

int Run(int argc, char** argv) {
  using namespace zr::tools;
  if (argc < 3) {
    std::fprintf(stderr, "usage: plvmake PART.part OUT.PLV [--preview OUT.png]\n");
    return 2;
  }
  std::string input = argv[1], output = argv[2], preview;
  for (int i = 3; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--preview") preview = argv[i + 1];
  auto start = std::chrono::steady_clock::now();
  std::string text, error;
  if (!ReadText(input, text, &error)) {
    std::fprintf(stderr, "%s: cannot read: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  std::optional<PartDescription> part = ParsePartDescription(text, error);
  if (!part) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  std::optional<SolidModel> model = BuildSolid(*part, error);
  if (!model || !CheckEvenSizes(*model, part->scale, error)) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  PlvFile file;
  std::vector<std::string> problems;
  for (int v = 0; v < 6; ++v) file.views[v] = DrawView(*model, v, part->scale, problems);
  for (int s = 0; s < 2; ++s)
    file.perspectives[s] = DrawPerspective(*model, s, part->scale, problems);
  bool failed = false;
  for (const std::string& p : problems) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), p.c_str());
    if (p.rfind("warning", 0) != 0) failed = true;
  }
  if (failed) return 1;
  if (std::string why = WriteFileAtomically(output, WritePlv(file)); !why.empty()) {
    std::fprintf(stderr, "%s: cannot write: %s\n", output.c_str(), why.c_str());
    return 1;
  }
  if (!preview.empty() && !WritePreviewPng(file, preview, error)) {
    std::fprintf(stderr, "%s: %s\n", preview.c_str(), error.c_str());
    return 1;
  }
  if (std::getenv("PLVMAKE_TIMING")) {
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%s: %.1f ms\n", input.c_str(), ms);
  }
  return 0;
}
