// plvmake: turns a part description, or a STEP solid and its side file, into an exercise file and
// optionally a preview picture; and writes a described part out as STEP.
//   plvmake PART.part OUT.PLV [--preview OUT.png]
//   plvmake --step PART.step SIDE OUT [--preview OUT.png]   (OUT: a .PLV file, or a folder)
//   plvmake --write-step PART.part OUT.step
#include <Standard_Failure.hxx>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/plv_file.h"
#include "common/preview.h"
#include "common/text_file.h"
#include "plvmake/isometric.h"
#include "plvmake/part_description.h"
#include "plvmake/solid_model.h"
#include "plvmake/step_part.h"
#include "plvmake/view_drawing.h"

namespace {

using namespace zr::tools;

const char kUsage[] =
    "usage: plvmake PART.part OUT.PLV [--preview OUT.png]\n"
    "       plvmake --step PART.step SIDE OUT [--preview OUT.png]\n"
    "       plvmake --write-step PART.part OUT.step\n";

// Views are centred on the part, so each size must be an even number of pixels for the view to
// keep its extent when the program turns it. A part that is its own mirror image across that size
// is exempt: the snap, symmetric about the centre, keeps every point's twin (a true hexagon).
bool CheckEvenSizes(const SolidModel& m, double scale, std::string& error) {
  const char* axes = "xyz";
  for (int i = 0; i < 3; ++i) {
    double px = m.size[i] * scale;
    if ((std::fabs(px - std::round(px)) > 1e-6 || static_cast<long>(std::lround(px)) % 2 != 0) &&
        !MirrorSymmetric(m, i)) {
      error = std::string("the part's size along ") + axes[i] + " is " + std::to_string(px) +
              " px: it must be an even number of pixels, or the part symmetric across it";
      return false;
    }
  }
  return true;
}

// Every stroke stays within 90 pixels of the view's centre: a part drawn in a CAD program says
// so at once, by its size, rather than by its strokes.
constexpr double kLargestHalfView = 90;
bool CheckFitsTheViews(const SolidModel& m, double scale, std::string& error) {
  const char* axes = "xyz";
  for (int i = 0; i < 3; ++i) {
    const double px = m.size[i] * scale;
    if (px <= 2 * kLargestHalfView + 1e-6) continue;
    char text[200];
    std::snprintf(text, sizeof text,
                  "the part is %.1f mm along %c: at scale %g that is %.0f pixels, more than the "
                  "%.0f of a view; give a smaller scale",
                  m.size[i], axes[i], scale, px, 2 * kLargestHalfView);
    error = text;
    return false;
  }
  return true;
}

// The six views and both perspectives of the model into OUT, and the preview when asked for.
int WriteExercise(const SolidModel& model, double scale, const std::string& input,
                  const std::string& output, const std::string& preview) {
  std::string error;
  if (!CheckEvenSizes(model, scale, error)) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  PlvFile file;
  std::vector<std::string> problems;
  for (int v = 0; v < 6; ++v) file.views[v] = DrawView(model, v, scale, problems);
  for (int s = 0; s < 2; ++s) file.perspectives[s] = DrawPerspective(model, s, scale, problems);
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
  return 0;
}

// The description of a .part file; nullopt once the reason is said.
std::optional<PartDescription> ReadPart(const std::string& input) {
  std::string text, error;
  if (!ReadText(input, text, &error)) {
    std::fprintf(stderr, "%s: cannot read: %s\n", input.c_str(), error.c_str());
    return std::nullopt;
  }
  std::optional<PartDescription> part = ParsePartDescription(text, error);
  if (!part) std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
  return part;
}

int RunPart(const std::string& input, const std::string& output, const std::string& preview) {
  std::optional<PartDescription> part = ReadPart(input);
  if (!part) return 1;
  std::string error;
  std::optional<SolidModel> model = BuildSolid(*part, error);
  if (!model) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  return WriteExercise(*model, part->scale, input, output, preview);
}

int RunWriteStep(const std::string& input, const std::string& output) {
  std::optional<PartDescription> part = ReadPart(input);
  if (!part) return 1;
  std::string error;
  std::optional<SolidModel> model = BuildSolid(*part, error);
  if (!model) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  if (std::string why = WriteStepSolid(model->shape, output); !why.empty()) {
    std::fprintf(stderr, "%s: cannot write: %s\n", output.c_str(), why.c_str());
    return 1;
  }
  return 0;
}

int RunStep(const std::string& input, const std::string& sidePath, std::string output,
            const std::string& preview) {
  std::string text, error;
  if (!ReadText(sidePath, text, &error)) {
    std::fprintf(stderr, "%s: cannot read: %s\n", sidePath.c_str(), error.c_str());
    return 1;
  }
  std::optional<SideFile> side = ParseSideFile(text, error);
  if (!side) {
    std::fprintf(stderr, "%s: %s\n", sidePath.c_str(), error.c_str());
    return 1;
  }
  // The exercise's name is the file's: into a folder it is the one the side file gives.
  std::error_code ec;
  if (std::filesystem::is_directory(output, ec)) {
    if (side->name.empty()) {
      std::fprintf(stderr, "%s: %s is a folder: give the exercise's name (name D25)\n",
                   sidePath.c_str(), output.c_str());
      return 1;
    }
    output = (std::filesystem::path(output) / (side->name + ".PLV")).string();
  } else if (!side->name.empty() && std::filesystem::path(output).stem() != side->name) {
    std::fprintf(stderr, "%s: the exercise is named %s, not %s\n", sidePath.c_str(),
                 side->name.c_str(), output.c_str());
    return 1;
  }
  std::optional<TopoDS_Shape> solid = ReadStepSolid(input, error);
  if (!solid) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  std::optional<SolidModel> model = ModelOfStepPart(*solid, *side, error);
  if (!model) {
    std::fprintf(stderr, "%s: %s\n", sidePath.c_str(), error.c_str());
    return 1;
  }
  if (!CheckFitsTheViews(*model, side->part.scale, error)) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  return WriteExercise(*model, side->part.scale, input, output, preview);
}

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc), words;
  std::string preview;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--preview" && i + 1 < args.size())
      preview = args[++i];
    else
      words.push_back(args[i]);
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 2;
  if (words.size() == 4 && words[0] == "--step")
    status = RunStep(words[1], words[2], words[3], preview);
  else if (words.size() == 3 && words[0] == "--write-step" && preview.empty())
    status = RunWriteStep(words[1], words[2]);
  else if (words.size() == 2 && words[0].rfind("--", 0) != 0)
    status = RunPart(words[0], words[1], preview);
  else
    std::fputs(kUsage, stderr);
  if (status == 0 && std::getenv("PLVMAKE_TIMING")) {
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%s: %.1f ms\n", words[words.size() > 2 ? 1 : 0].c_str(), ms);
  }
  return status;
}

}  // namespace

// Open CASCADE reports a failed construction by throwing; it ends the run as a bad description.
int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const Standard_Failure& failure) {
    // The message is often empty: the kind of failure is then the reason there is.
    const char* message = failure.GetMessageString();
    const char* input = argc > 2 && argv[1][0] == '-' ? argv[2] : argc > 1 ? argv[1] : "";
    std::fprintf(stderr, "%s: modelling failed: %s\n", input,
                 message != nullptr && *message != '\0' ? message : failure.DynamicType()->Name());
    return 1;
  }
}
