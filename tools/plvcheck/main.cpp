// plvcheck: the content checker. Checks every exercise file of a data folder and the decoy,
// appreciation and title files beside them; prints each problem and a closing count.
//   plvcheck DATA_DIR [--seeds N] [--only F|M|D|shared]
// --only splits the work so that the parts can run at once: a series letter checks that series'
// exercises and their count; "shared" the decoy, appreciation and title files, that the series'
// means rise from F to M to D and that no two parts of the folder are one solid. The four
// together check what the whole run checks.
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
// The checks of meaning, on the solid made again from the exercise's part description; with
// `meaning` false only the solid's signature is taken (the check of distinct solids).
zr::tools::Problems CheckPart(
    const std::filesystem::path& partPath, const std::string& plvText,
    std::vector<std::pair<std::string, zr::tools::SolidSignature>>& solids, bool meaning = true) {
  using namespace zr::tools;
  std::string text, error;
  if (!ReadBytes(partPath, text)) return {"no part description " + partPath.filename().string()};
  std::optional<PartDescription> part = ParsePartDescription(text, error);
  if (!part) return {"part description: " + error};
  try {
    std::optional<SolidModel> m = BuildSolid(*part, error);
    if (!m) return {"part description: " + error};
    if (!meaning) {
      solids.push_back({partPath.stem().string(), SignatureOf(*m)});
      return {};
    }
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

// The problems of each file checked, printed with its name, and how many passed and failed.
struct Tally {
  int passed = 0, failed = 0;
  void Report(const std::string& what, const zr::tools::Problems& problems) {
    for (const std::string& p : problems) std::printf("%s: %s\n", what.c_str(), p.c_str());
    problems.empty() ? ++passed : ++failed;
  }
};

// Which part of the folder a run checks: everything, one series, or the shared files.
struct Part {
  std::string only;  // empty: everything; else F, M, D or shared
  bool Shared() const { return only.empty() || only == "shared"; }
  bool Series(char letter) const { return only.empty() || only == std::string(1, letter); }
};

// The options after the folder; false, said on stderr, for one that is not known or not valid.
bool ReadOptions(int argc, char** argv, int& seeds, Part& part) {
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--only") {
      const std::string what = i + 1 < argc ? argv[i + 1] : "";
      if (what != "F" && what != "M" && what != "D" && what != "shared") {
        std::fprintf(stderr, "plvcheck: --only wants F, M, D or shared, not '%s'\n", what.c_str());
        return false;
      }
      part.only = what;
      ++i;
      continue;
    }
    if (arg != "--seeds") {
      std::fprintf(stderr, "plvcheck: unknown argument '%s'\n", arg.c_str());
      return false;
    }
    if (i + 1 >= argc || !WholeNumber(argv[i + 1], 1, 1000, seeds)) {
      std::fprintf(stderr, "plvcheck: --seeds wants a whole number from 1 to 1000, not '%s'\n",
                   i + 1 < argc ? argv[i + 1] : "");
      return false;
    }
    ++i;
  }
  return true;
}

void SayFolderError(const std::filesystem::path& dir, const std::error_code& error) {
  std::fprintf(stderr, "%s: cannot read the folder: %s\n", dir.c_str(), error.message().c_str());
}

// The decoy, appreciation and title files, reported when the run checks the shared part; returns
// the decoys the exercises are checked against, read whatever is reported.
zr::DecoyTable CheckSharedFiles(const std::filesystem::path& dir, const Part& part, Tally& tally) {
  using namespace zr::tools;
  std::string usi, apr, pcx;
  zr::DecoyTable decoys;
  if (!ReadBytes(dir / "planovia.usi", usi)) {
    if (part.Shared()) tally.Report("planovia.usi", {"missing"});
  } else {
    const zr::DecoyFileExtent extent = zr::ParseDecoyTable(usi, decoys);
    Problems problems = CheckDecoys(decoys);
    if (extent.overflowed)
      problems.push_back("more than 255 records: the program ignores the rest");
    if (extent.endedInField)
      problems.push_back("the file ends inside a field: the program drops that record");
    if (part.Shared()) tally.Report("planovia.usi", problems);
  }
  if (!part.Shared()) return decoys;
  tally.Report("Planovia.APR", ReadBytes(dir / "Planovia.APR", apr) ? CheckAppreciations(apr)
                                                                    : Problems{"missing"});
  tally.Report("planovia.pcx",
               ReadBytes(dir / "planovia.pcx", pcx) ? CheckTitlePicture(pcx) : Problems{"missing"});
  return decoys;
}

// The exercise files of the listing, in name order; false when the listing broke off.
bool ListExercises(std::filesystem::directory_iterator listing,
                   std::vector<std::filesystem::path>& files, std::error_code& folderError) {
  for (auto it = listing; it != std::filesystem::directory_iterator(); it.increment(folderError)) {
    if (folderError) break;
    if (IsExerciseName(it->path().filename().string())) files.push_back(it->path());
  }
  if (folderError) return false;
  std::sort(files.begin(), files.end());
  return true;
}

// The checks of one exercise file as written; worstRows receives the most puzzle rows used.
zr::tools::Problems CheckExerciseText(const std::string& text, const zr::DecoyTable& decoys,
                                      int seeds, int& worstRows) {
  using namespace zr::tools;
  Problems all = CheckSections(text, decoys);
  for (const Problems& more :
       {CheckLegibility(text), CheckCorrespondence(text), CheckPerspectives(text)})
    all.insert(all.end(), more.begin(), more.end());
  Problems puzzles = CheckPuzzles(text, decoys, seeds, worstRows);
  all.insert(all.end(), puzzles.begin(), puzzles.end());
  return all;
}

// Every exercise file, and with part descriptions beside them their meaning and that no two
// parts are one solid.
void CheckExercises([[maybe_unused]] const std::filesystem::path& dir,
                    const std::vector<std::filesystem::path>& files, const zr::DecoyTable& decoys,
                    int seeds, const Part& part, Tally& tally) {
  using namespace zr::tools;
#ifdef ZR_PLVCHECK_MODEL
  std::vector<std::pair<std::string, SolidSignature>> solids;
  const bool haveParts = std::filesystem::is_directory(dir / "parts");
#endif
  std::vector<std::pair<char, ExerciseMeasure>> measures;
  for (const auto& path : files) {
    std::string name = path.filename().string(), text;
    // The shared part weighs every series against the others.
    if (part.Shared() && ReadBytes(path, text))
      measures.push_back({name[0], MeasureExercise(text)});
    if (!part.Series(name[0])) {
#ifdef ZR_PLVCHECK_MODEL
      // The shared part needs every solid; a part that cannot be made is its series' problem.
      if (part.Shared() && haveParts && ReadBytes(path, text))
        CheckPart(dir / "parts" / (path.stem().string() + ".part"), text, solids, false);
#endif
      continue;
    }
    if (!ReadBytes(path, text)) {
      tally.Report(name, {"cannot be read"});
      continue;
    }
    auto start = std::chrono::steady_clock::now();
    int worstRows = 0;
    Problems all = CheckExerciseText(text, decoys, seeds, worstRows);
#ifdef ZR_PLVCHECK_MODEL
    if (haveParts) {
      Problems meaning = CheckPart(dir / "parts" / (path.stem().string() + ".part"), text, solids);
      all.insert(all.end(), meaning.begin(), meaning.end());
    }
#endif
    tally.Report(name, all);
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (std::getenv("PLVCHECK_VERBOSE"))
      std::printf("%s: at most %d proposed rows, %.0f ms\n", name.c_str(), worstRows, ms);
  }
  if (part.Shared()) tally.Report("series means", CheckSeriesMeans(measures));
#ifdef ZR_PLVCHECK_MODEL
  if (part.Shared() && haveParts) tally.Report("parts", CheckDistinctSolids(solids));
#endif
}

// Each series holds a year's exercises: twenty-four or more.
constexpr int kExercisesPerSeries = 24;

void CheckSeriesSizes(const std::vector<std::filesystem::path>& files, const Part& part,
                      Tally& tally) {
  using namespace zr::tools;
  int series[3] = {0, 0, 0};
  for (const auto& path : files) {
    const std::string name = path.filename().string();
    ++series[name[0] == 'F' ? 0 : name[0] == 'M' ? 1 : 2];
  }
  const char* letters = "FMD";
  for (int s = 0; s < 3; ++s)
    if (part.Series(letters[s]))
      tally.Report(std::string("series ") + letters[s],
                   series[s] >= kExercisesPerSeries
                       ? Problems{}
                       : Problems{std::to_string(series[s]) + " exercises, fewer than " +
                                  std::to_string(kExercisesPerSeries)});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: plvcheck DATA_DIR [--seeds N] [--only F|M|D|shared]\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  int seeds = 2;
  Part part;
  if (!ReadOptions(argc, argv, seeds, part)) return 2;
  // A folder that is not there or cannot be listed is said, not thrown.
  std::error_code folderError;
  std::filesystem::directory_iterator listing(dir, folderError);
  if (folderError) {
    SayFolderError(dir, folderError);
    return 1;
  }
  Tally tally;
  const zr::DecoyTable decoys = CheckSharedFiles(dir, part, tally);
  std::vector<std::filesystem::path> files;
  if (!ListExercises(listing, files, folderError)) {
    SayFolderError(dir, folderError);
    return 1;
  }
  CheckExercises(dir, files, decoys, seeds, part, tally);
  CheckSeriesSizes(files, part, tally);
  std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}
