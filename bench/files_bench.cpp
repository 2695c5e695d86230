// Benchmarks of files: loading and sorting a class's results files, and reading files whose
// names differ in case from the stored ones, in a folder of 5000.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "scoring/results_file.h"

namespace zr::bench {
namespace {

namespace fs = std::filesystem;

// A folder of `count` results files of made-up pupils, stored in lower case ("eleve0042.not"),
// that goes away with the object.
struct ClassFolder {
  explicit ClassFolder(int count)
      : path(fs::temp_directory_path() /
             ("zr-bench-class-" + std::to_string(getpid()) + "-" + std::to_string(count))) {
    fs::remove_all(path);
    fs::create_directories(path);
    for (int i = 0; i < count; ++i) {
      SessionRecord r;
      r.year = 2026;
      r.month = 3;
      r.day = static_cast<uint16_t>(1 + i % 28);
      r.seriesCode = 'F';
      r.startLevel = 1;
      r.arrivalLevel = static_cast<uint8_t>(1 + i % 7);
      r.maxLevel = r.arrivalLevel;
      r.note = static_cast<int8_t>(i % 21);
      r.pupilName = "ELEVE " + std::to_string(i);
      char name[32];
      std::snprintf(name, sizeof name, "eleve%04d.not", i);
      names.push_back(name);
      if (WriteResultsFile(path.string(), name, r) != 0) ok = false;
    }
  }
  ~ClassFolder() { fs::remove_all(path); }
  fs::path path;
  std::vector<std::string> names;  // as stored
  bool ok = true;
};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// The results files of a class found, read and sorted by pupil name, as a list of the class is.
void BM_LoadAndSortResults(benchmark::State& state) {
  ClassFolder folder(static_cast<int>(state.range(0)));
  if (!folder.ok) state.SkipWithError("the folder could not be made");
  for (auto _ : state) {
    std::vector<SessionRecord> records;
    for (const std::string& name : FindFiles(folder.path.string(), "*.NOT")) {
      ResultsRead read = ReadResultsFile(folder.path.string(), name);
      if (read.error == 0) records.push_back(std::move(read.record));
    }
    std::sort(records.begin(), records.end(), [](const SessionRecord& a, const SessionRecord& b) {
      return a.pupilName < b.pupilName;
    });
    if (records.size() != folder.names.size()) state.SkipWithError("a file was not read");
    benchmark::DoNotOptimize(records.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadAndSortResults)->Arg(1000)->Unit(benchmark::kMillisecond);

// Every file of a folder of 5000 read under its name in capitals, one lookup at a time.
void BM_ReadAllOtherCase(benchmark::State& state) {
  ClassFolder folder(5000);
  std::vector<std::string> asked;
  for (const std::string& n : folder.names) asked.push_back(Upper(n));
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const std::string& name : asked)
      bytes += ReadFileBytes(folder.path.string(), name).contents.size();
    if (bytes == 0) state.SkipWithError("nothing was read");
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadAllOtherCase)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifndef ZR_BENCH_BEFORE
// The same with one listing of the folder for the whole search.
void BM_ReadAllOtherCaseOneListing(benchmark::State& state) {
  ClassFolder folder(5000);
  std::vector<std::string> asked;
  for (const std::string& n : folder.names) asked.push_back(Upper(n));
  for (auto _ : state) {
    const FolderListing listing = ListFolder(folder.path.string());
    std::size_t bytes = 0;
    for (const std::string& name : asked) bytes += ReadFileBytes(listing, name).contents.size();
    if (bytes == 0) state.SkipWithError("nothing was read");
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadAllOtherCaseOneListing)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace zr::bench
