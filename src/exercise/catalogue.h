// The catalogue of the exercise files of a series, in random order, and the choice of the next
// exercise from it.
#pragma once
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace zr {

inline constexpr int kCatalogueSize = 99;

// The exercise files of the series found in the exercise folder, numbered 1..99.
struct Catalogue {
  std::array<std::string, kCatalogueSize + 1> names;  // names 1..count as stored; 0 unused
  uint8_t count = 0;                                  // names held
  uint8_t taken = 0;                  // names already given out since the last shuffle
  char series = ' ';                  // series letter the catalogue was built for
  std::vector<std::string> unusable;  // files of the series left out: nothing to complete in them
};

// Names of the regular files of `folder` that begin with the series letter and end with ".PLV",
// both compared without regard to case, as stored, in byte order of the names.
std::vector<std::string> FindExerciseFiles(const std::filesystem::path& folder, char series);

// Random order: count times, two names drawn at random exchange places.
void ShuffleCatalogue(Catalogue& catalogue, Random& rnd);

// Fills the catalogue with the first 99 names FindExerciseFiles gives whose file holds an entity
// to complete, then shuffles it. A file read whole that holds none (empty, cut short, not an
// exercise) is left out and named in `unusable`, for the caller to report; a file that cannot be
// read stays in, and its loading reports the error. A folder that cannot be read gives an empty
// catalogue.
void BuildCatalogue(Catalogue& catalogue, const std::filesystem::path& folder, char series,
                    Random& rnd);

// The next exercise: the names are given out in catalogue order; when all have been, the catalogue
// is shuffled again so that the name given last does not come first. Empty when the catalogue is:
// the session cannot run, and the caller says so naming the series.
std::optional<std::string> NextExerciseName(Catalogue& catalogue, Random& rnd);

}  // namespace zr
