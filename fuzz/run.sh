#!/bin/sh
# Builds the fuzz targets of the exercise model (preset "fuzz") and runs each for a bounded time,
# seeded from the test fixtures. Usage: fuzz/run.sh [seconds per target, default 30]
# A crash leaves its input under build/fuzz/artifacts/ and makes the script fail.
set -eu
seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build "$build" -j6 --target fuzz_view_section fuzz_isometric_sections fuzz_decoy_table \
  fuzz_results_line

run() {
  target="$1"
  shift
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/artifacts"
  echo "== $target for ${seconds}s"
  # The fuzzer's progress goes to a log; its final statistics, or the whole log on a crash, are
  # what the run shows.
  log="$build/$target.log"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" "$@" \
    >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$log" || true
}

run fuzz_view_section "$root/tests/fixtures/exercise"
run fuzz_isometric_sections "$root/tests/fixtures/exercise"
run fuzz_decoy_table "$root/tests/fixtures/decoys" "$root/tests/fixtures/exercise"
run fuzz_results_line "$root/tests/fixtures/results"
