// plvcheck: the content checker. Checks every exercise file of a data folder and the decoy,
// appreciation and title files beside them; prints each problem and a closing count.
//   plvcheck DATA_DIR [--seeds N]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "common/text_file.h"
#include "exercise/decoy_file.h"
#include "plvcheck/content_checks.h"
#ifdef ZR_PLVCHECK_MODEL
#include <Standard_Failure.hxx>

#include "plvcheck/model_checks.h"
#endif

namespace {

bool ReadBytes(const std::filesystem::path& p, std::string& out) {
  return zr::tools::ReadText(p.string(), out);
}

// `text` as a whole number from `low` to `high`.
bool WholeNumber(const std::string& text, int low, int high, int& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() && out >= low &&
         out <= high;
}

bool IsExerciseName(const std::string& name) {
  if (name.size() < 5 || name.size() > 12) return false;
  char s = name[0];
  return (s == 'F' || s == 'M' || s == 'D') && name.substr(name.size() - 4) == ".PLV";
}

#ifdef ZR_PLVCHECK_MODEL
// The checks of meaning, on the solid made again from the exercise's part description.
zr::tools::Problems CheckPart(
    const std::filesystem::path& partPath, const std::string& plvText,
    std::vector<std::pair<std::string, zr::tools::SolidSignature>>& solids) {
  using namespace zr::tools;
  std::string text, error;
  if (!ReadBytes(partPath, text)) return {"no part description " + partPath.filename().string()};
  std::optional<PartDescription> part = ParsePartDescription(text, error);
  if (!part) return {"part description: " + error};
  try {
    std::optional<SolidModel> m = BuildSolid(*part, error);
    if (!m) return {"part description: " + error};
    Problems all = CheckHoles(*part, *m);
    for (const Problems& more : {CheckNearTangentEdges(*part, *m), CheckDovetails(*part, *m),
                                 CheckInsideOutline(*m, ReadPlv(plvText), part->scale)})
      all.insert(all.end(), more.begin(), more.end());
    solids.push_back({partPath.stem().string(), SignatureOf(*m)});
    return all;
  } catch (const Standard_Failure& failure) {
    const char* message = failure.GetMessageString();
    return {std::string("modelling failed: ") +
            (message != nullptr && *message != '\0' ? message : failure.DynamicType()->Name())};
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  using namespace zr::tools;
  if (argc < 2) {
    std::fprintf(stderr, "usage: plvcheck DATA_DIR [--seeds N]\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  int seeds = 2;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg != "--seeds") {
      std::fprintf(stderr, "plvcheck: unknown argument '%s'\n", arg.c_str());
      return 2;
    }
    if (i + 1 >= argc || !WholeNumber(argv[i + 1], 1, 1000, seeds)) {
      std::fprintf(stderr, "plvcheck: --seeds wants a whole number from 1 to 1000, not '%s'\n",
                   i + 1 < argc ? argv[i + 1] : "");
      return 2;
    }
    ++i;
  }
  // A folder that is not there or cannot be listed is said, not thrown.
  std::error_code folderError;
  std::filesystem::directory_iterator listing(dir, folderError);
  if (folderError) {
    std::fprintf(stderr, "%s: cannot read the folder: %s\n", dir.c_str(),
                 folderError.message().c_str());
    return 1;
  }
  int passed = 0, failed = 0;
  auto report = [&](const std::string& what, const Problems& problems) {
    for (const std::string& p : problems) std::printf("%s: %s\n", what.c_str(), p.c_str());
    problems.empty() ? ++passed : ++failed;
  };

  std::string usi, apr, pcx;
  zr::DecoyTable decoys;
  if (!ReadBytes(dir / "planovia.usi", usi)) {
    report("planovia.usi", {"missing"});
  } else {
    const zr::DecoyFileExtent extent = zr::ParseDecoyTable(usi, decoys);
    Problems problems = CheckDecoys(decoys);
    if (extent.overflowed)
      problems.push_back("more than 255 records: the program ignores the rest");
    if (extent.endedInField)
      problems.push_back("the file ends inside a field: the program drops that record");
    report("planovia.usi", problems);
  }
  report("Planovia.APR",
         ReadBytes(dir / "Planovia.APR", apr) ? CheckAppreciations(apr) : Problems{"missing"});
  report("planovia.pcx",
         ReadBytes(dir / "planovia.pcx", pcx) ? CheckTitlePicture(pcx) : Problems{"missing"});

  std::vector<std::filesystem::path> files;
  for (auto it = listing; it != std::filesystem::directory_iterator(); it.increment(folderError)) {
    if (folderError) break;
    if (IsExerciseName(it->path().filename().string())) files.push_back(it->path());
  }
  if (folderError) {
    std::fprintf(stderr, "%s: cannot read the folder: %s\n", dir.c_str(),
                 folderError.message().c_str());
    return 1;
  }
  std::sort(files.begin(), files.end());
  int series[3] = {0, 0, 0};
#ifdef ZR_PLVCHECK_MODEL
  std::vector<std::pair<std::string, SolidSignature>> solids;
  const bool haveParts = std::filesystem::is_directory(dir / "parts");
#endif
  for (const auto& path : files) {
    std::string name = path.filename().string(), text;
    ++series[name[0] == 'F' ? 0 : name[0] == 'M' ? 1 : 2];
    if (!ReadBytes(path, text)) {
      report(name, {"cannot be read"});
      continue;
    }
    auto start = std::chrono::steady_clock::now();
    Problems all = CheckSections(text, decoys);
    for (const Problems& more :
         {CheckLegibility(text), CheckCorrespondence(text), CheckPerspectives(text)})
      all.insert(all.end(), more.begin(), more.end());
    int worstRows = 0;
    Problems puzzles = CheckPuzzles(text, decoys, seeds, worstRows);
    all.insert(all.end(), puzzles.begin(), puzzles.end());
#ifdef ZR_PLVCHECK_MODEL
    if (haveParts) {
      Problems meaning = CheckPart(dir / "parts" / (path.stem().string() + ".part"), text, solids);
      all.insert(all.end(), meaning.begin(), meaning.end());
    }
#endif
    report(name, all);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (std::getenv("PLVCHECK_VERBOSE"))
      std::printf("%s: at most %d proposed rows, %.0f ms\n", name.c_str(), worstRows, ms);
  }
#ifdef ZR_PLVCHECK_MODEL
  if (haveParts) report("parts", CheckDistinctSolids(solids));
#endif
  const char* letters = "FMD";
  for (int s = 0; s < 3; ++s)
    report(std::string("series ") + letters[s],
           series[s] >= 20 ? Problems{}
                           : Problems{std::to_string(series[s]) + " exercises, fewer than 20"});
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
