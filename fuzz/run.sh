#!/bin/sh
# Builds the fuzz targets of the readers (preset "fuzz") and runs each for a bounded time, seeded
# from the test fixtures and the shipped content.
# Usage: fuzz/run.sh [seconds per target, default 30] [target ...]   (FUZZ_SECONDS also sets it)
# Without targets, all of them run one after the other; a longer run is the same command with more
# seconds, e.g. fuzz/run.sh 600 fuzz_script.
# A crash leaves its input under build/fuzz/artifacts/ and makes the script fail.
set -eu
seconds="${1:-${FUZZ_SECONDS:-30}}"
[ $# -gt 0 ] && shift
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
all="fuzz_view_section fuzz_isometric_sections fuzz_decoy_table fuzz_pcx fuzz_results_line
  fuzz_script fuzz_launch_options fuzz_configuration fuzz_appreciations fuzz_plv_reader
  fuzz_part_description fuzz_decoy_source fuzz_appreciation_source fuzz_draw_entities
  fuzz_relevo_names fuzz_console_answers"
targets="${*:-$all}"
cd "$root"
cmake --preset fuzz >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j4 --target $targets

# Seeds of each target: folders, and files copied into its corpus.
seeds() {
  case "$1" in
    fuzz_view_section | fuzz_isometric_sections | fuzz_plv_reader | fuzz_draw_entities)
      echo "$root/tests/fixtures/exercise $root/data/F01.PLV $root/data/D19.PLV $root/data/M05.PLV" ;;
    fuzz_decoy_table) echo "$root/tests/fixtures/decoys $root/tests/fixtures/exercise" ;;
    fuzz_pcx) echo "$root/tests/fixtures/pcx" ;;
    fuzz_results_line) echo "$root/tests/fixtures/results" ;;
    fuzz_relevo_names) echo "$root/tests/fixtures/class" ;;
    fuzz_script) echo "$root"/tests/scenarios/*/*.script ;;
    fuzz_appreciations) echo "$root/data/Planovia.APR" ;;
    fuzz_part_description) echo "$root/tests/fixtures/parts $root/data/parts" ;;
    fuzz_decoy_source) echo "$root/data/source/decoys.txt" ;;
    fuzz_appreciation_source) echo "$root/data/source/appreciations.txt" ;;
    *) echo "" ;;
  esac
}

run() {
  target="$1"
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/artifacts"
  folders=""
  for seed in $(seeds "$target"); do
    if [ -d "$seed" ]; then folders="$folders $seed"; elif [ -f "$seed" ]; then cp "$seed" "$corpus/"; fi
  done
  case "$target" in
    fuzz_configuration) printf 'F5 60 0OON' >"$corpus/seed-line" ;;
    fuzz_relevo_names) printf '=\303\211L\303\210VE;"x".NOT' >"$corpus/seed-name" ;;
    fuzz_launch_options) printf -- '--script\000run.txt\000--scale=3\000--\000F' >"$corpus/seed-words" ;;
    fuzz_console_answers) printf '\014  12\nF01\r\n300\n\303\251l\303\250ve\n\n' >"$corpus/seed-answers" ;;
  esac
  echo "== $target for ${seconds}s"
  # The fuzzer's progress goes to a log; its final statistics, or the whole log on a crash, are
  # what the run shows.
  log="$build/$target.log"
  # shellcheck disable=SC2086
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" $folders \
    >"$log" 2>&1; then
    cat "$log"
    return 1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$log" || true
}

status=0
for target in $targets; do run "$target" || status=1; done
exit $status
