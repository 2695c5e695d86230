// The catalogue of exercise files: a small pattern search of the exercise folder, the shuffle, and
// the walk through it.
#include "exercise/catalogue.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>

namespace zr {

namespace {

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True for "<series>*.PLV", case aside.
bool IsExerciseName(std::string_view name, char series) {
  constexpr std::string_view kExtension = ".PLV";
  if (name.size() < 1 + kExtension.size()) return false;
  if (UpperAscii(name[0]) != UpperAscii(series)) return false;
  std::string_view tail = name.substr(name.size() - kExtension.size());
  for (std::size_t i = 0; i < kExtension.size(); ++i)
    if (UpperAscii(tail[i]) != kExtension[i]) return false;
  return true;
}

}  // namespace

std::vector<std::string> FindExerciseFiles(const std::filesystem::path& folder, char series) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return names;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::string name = it->path().filename().string();
    if (!IsExerciseName(name, series)) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || typeError) continue;
    names.push_back(std::move(name));
  }
  // Directory order depends on the file system; a fixed order makes a seeded session repeatable.
  std::sort(names.begin(), names.end());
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
  std::vector<std::string> found = FindExerciseFiles(folder, series);
  std::size_t n = std::min<std::size_t>(found.size(), kCatalogueSize);
  for (std::size_t i = 0; i < n; ++i) catalogue.names[i + 1] = std::move(found[i]);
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
