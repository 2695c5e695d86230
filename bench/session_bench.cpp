// A headless PLANOVIA session of 1000 exercises on the shipped series F, from the start dialog to
// the report: each exercise is checked twice as it stands, shown corrected and left, so the whole
// road of an exercise (loading, puzzle, drawing, check, grade, results file) runs 1000 times.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/headless_backend.h"
#include "shell/session_loop.h"

// The tree before the performance work cannot run it: its end-of-script grace adds up over a long
// run fed by a refill, which ends the run before the session is over.
#ifndef ZR_BENCH_BEFORE

namespace zr::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kExercises = 1000;

// What a pupil in a hurry gives at each wait of the program.
std::vector<ScriptStep> NextSteps(const Planovia& p, bool& left) {
  std::string text;
  if (left)
    text = "key Enter\nwait 500\n";  // the report and the closing screens
  else if (p.interaction.correctionMode)
    text = "key N\nwait 50\n";  // "Nouvel exercice"
  else if (p.score.exercisesDone >= kExercises) {
    left = true;
    text = "key Q\nwait 200\nkey O\nwait 3000\n";
  } else {
    text = "key J\nwait 2500\nkey Enter\nwait 50\n";  // a check, then its verdict closed
  }
  return ParseScript(text).steps;
}

void BM_HeadlessSession1000(benchmark::State& state) {
  const fs::path folder =
      fs::temp_directory_path() / ("zr-bench-session-" + std::to_string(getpid()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(ZR_DATA)) {
      const std::string name = entry.path().filename().string();
      if ((name[0] == 'F' && entry.path().extension() == ".PLV") || name == "planovia.usi" ||
          name == "Planovia.APR")
        fs::copy_file(entry.path(), folder / name);
    }
    HeadlessBackend backend(
        ParseScript("wait 9000\ntype rapide\nkey Enter\nwait 100\nkey Enter\nwait 500\n").steps,
        "");
    Platform platform(backend);
    auto p = std::make_unique<Planovia>(platform);
    p->folder = folder.string();
    bool left = false;
    backend.SetRefill([&p, &left] { return NextSteps(*p, left); });
    state.ResumeTiming();
    const int status = RunPlanovia(*p, {"F"});
    benchmark::DoNotOptimize(status);
    if (status != 0 || p->score.exercisesDone < kExercises)
      state.SkipWithError("the session did not play its exercises");
  }
  fs::remove_all(folder);
  state.counters["exercises"] = kExercises;
}
BENCHMARK(BM_HeadlessSession1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zr::bench

#endif  // ZR_BENCH_BEFORE
