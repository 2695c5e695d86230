// The catalogue of exercise files: the series' files of the exercise folder, the shuffle, and the
// walk through it.
#include "exercise/catalogue.h"

#include <utility>

#include "exercise/data_file.h"
#include "exercise/exercise_file.h"
#include "platform/ascii.h"
#include "platform/files.h"

namespace zr {

std::vector<std::string> FindExerciseFiles(const std::filesystem::path& folder, char series) {
  // The series letter is compared as a letter, never as a wildcard.
  std::vector<std::string> names = FindFiles(folder.string(), "*.PLV");
  std::erase_if(names, [series](const std::string& name) {
    return AsciiLower(name[0]) != AsciiLower(series);
  });
  return names;
}

void ShuffleCatalogue(Catalogue& catalogue, Random& rnd) {
  int n = catalogue.count;
  for (int k = 0; k < n; ++k) {
    int a = rnd.Next(n) + 1;
    int b = rnd.Next(n) + 1;
    std::swap(catalogue.names[static_cast<std::size_t>(a)],
              catalogue.names[static_cast<std::size_t>(b)]);
  }
}

void BuildCatalogue(Catalogue& catalogue, const std::filesystem::path& folder, char series,
                    Random& rnd) {
  catalogue = Catalogue{};
  catalogue.series = series;
  int n = 0;
  for (std::string& name : FindExerciseFiles(folder, series)) {
    if (n == kCatalogueSize) break;
    DataFileText file = ReadDataFile(folder / name);
    if (file.status.ok() && !HoldsEntityToComplete(file.bytes)) {
      catalogue.unusable.push_back(std::move(name));
      continue;
    }
    catalogue.names[static_cast<std::size_t>(++n)] = std::move(name);
  }
  catalogue.count = static_cast<uint8_t>(n);
  ShuffleCatalogue(catalogue, rnd);
}

std::optional<std::string> NextExerciseName(Catalogue& catalogue, Random& rnd) {
  int n = catalogue.count;
  if (n == 0) return std::nullopt;
  if (catalogue.taken >= n) {
    std::string last = catalogue.names[static_cast<std::size_t>(n)];
    ShuffleCatalogue(catalogue, rnd);
    if (n >= 2 && catalogue.names[1] == last) {
      // Put it anywhere else, so the pupil never gets the same exercise twice in a row.
      int other = rnd.Next(n - 1) + 2;
      std::swap(catalogue.names[1], catalogue.names[static_cast<std::size_t>(other)]);
    }
    catalogue.taken = 0;
  }
  ++catalogue.taken;
  return catalogue.names[catalogue.taken];
}

}  // namespace zr
