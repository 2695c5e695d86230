#!/usr/bin/env bash
# Builds the fuzz targets of the readers (preset "fuzz") and runs them at once over the
# processors, each for its own bounded time, seeded from the test fixtures and the shipped content.
# Usage: fuzz/run.sh [seconds per target] [target ...]
#        fuzz/run.sh build   (builds every target, runs none)
# Without seconds (or with "table"), each target runs for its time in the table below; with seconds
# (or FUZZ_SECONDS), every target runs that long: a longer run is e.g. fuzz/run.sh 600 fuzz_script.
# Without targets, every fuzz_NAME built from fuzz/NAME_fuzz.cpp runs. JOBS fuzzers run at once
# (default: one a processor), the longest first; the build uses JOBS too. The table's times are
# bounded in all by FUZZ_BUDGET seconds (default 60 a processor, at least 320, the 16 x 20 s of
# one after the other before): on few processors each is cut in proportion, to 10 s at least.
# A crash leaves its input under build/fuzz/artifacts/ and makes the script fail.
set -eu
build_only=""
[ "${1:-}" = build ] && build_only=yes && shift
seconds="${1:-${FUZZ_SECONDS:-table}}"
[ $# -gt 0 ] && shift
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
jobs="${JOBS:-$(nproc)}"

# Seconds of each target, from its coverage history: each ran 180 s from its seeds alone (a fresh
# corpus, as in a fresh clone), all 16 at once on a machine loaded about 2.5 times over (it
# executed 2.5 times fewer inputs a second than alone), its progress lines timed; the comment
# gives the moments `cov:` last grew in that run. A target gets about that moment, which is 2.5
# times the work there, at least 10 s and at most 90 s: 690 s in all (16 x 20 s before, one
# after the other). Features (`ft:`) kept growing on all of them. A target without an entry gets
# the default.
default_seconds=30
seconds_of() {
  case "$1" in
    fuzz_appreciations) echo 10 ;;        # 0.5 s
    fuzz_dav_answer) echo 10 ;;
    fuzz_configuration) echo 10 ;;        # 0.9 s
    fuzz_relevo_names) echo 15 ;;         # 6.5 s
    fuzz_launch_options) echo 15 ;;       # 9.2 s
    fuzz_decoy_table) echo 20 ;;          # 10.4 s
    fuzz_decoy_source) echo 25 ;;         # 16.4 s
    fuzz_results_line) echo 30 ;;         # 23.6 s
    fuzz_appreciation_source) echo 40 ;;  # 45.5 s
    fuzz_isometric_sections) echo 40 ;;   # 3.3 s, then once more at 119.8 s
    fuzz_console_answers) echo 50 ;;      # 56.5 s
    fuzz_plv_reader) echo 60 ;;           # 68.2 s
    fuzz_pcx) echo 60 ;;                  # 75.2 s
    fuzz_part_description) echo 60 ;;     # 113.2 s, 152.6 s
    fuzz_view_section) echo 75 ;;         # 62.3 s
    fuzz_script) echo 90 ;;               # 101.3 s, 178.0 s
    fuzz_draw_entities) echo 90 ;;        # 120.2 s
    *) echo "$default_seconds" ;;
  esac
}

if [ $# -gt 0 ]; then
  targets="$*"
else
  targets=""
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name="$(basename "$source" _fuzz.cpp)"
    targets="$targets fuzz_$name"
  done
fi
cd "$root"
cmake --preset fuzz >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets
[ -n "$build_only" ] && exit 0

# Seeds of each target: folders, and files copied into its corpus.
seeds() {
  case "$1" in
    fuzz_view_section | fuzz_isometric_sections | fuzz_plv_reader | fuzz_draw_entities)
      echo "$root/tests/fixtures/exercise $root/data/F01.PLV $root/data/D19.PLV $root/data/M05.PLV" ;;
    fuzz_decoy_table) echo "$root/tests/fixtures/decoys $root/tests/fixtures/exercise" ;;
    fuzz_pcx) echo "$root/tests/fixtures/pcx" ;;
    fuzz_results_line) echo "$root/tests/fixtures/results" ;;
    fuzz_relevo_names) echo "$root/tests/fixtures/class" ;;
    fuzz_journal) echo "$root/tests/fixtures/relevo_class" ;;
    fuzz_script) echo "$root"/tests/scenarios/*/*.script ;;
    fuzz_appreciations) echo "$root/data/Planovia.APR" ;;
    fuzz_part_description) echo "$root/tests/fixtures/parts $root/data/parts" ;;
    fuzz_decoy_source) echo "$root/data/source/decoys.txt" ;;
    fuzz_appreciation_source) echo "$root/data/source/appreciations.txt" ;;
    *) echo "" ;;
  esac
}

# Runs one target for `$2` seconds; its progress goes to a log, and what the run shows (the final
# statistics, or the whole log on a crash) to a summary printed when all have ended.
run() {
  target="$1" time="$2"
  corpus="$build/corpus/$target"
  log="$build/$target.log"
  summary="$build/$target.summary"
  mkdir -p "$corpus" "$build/artifacts"
  folders=""
  for seed in $(seeds "$target"); do
    if [ -d "$seed" ]; then folders="$folders $seed"; elif [ -f "$seed" ]; then cp "$seed" "$corpus/"; fi
  done
  case "$target" in
    fuzz_configuration) printf 'F5 60 0OON' >"$corpus/seed-line" ;;
    fuzz_dav_answer)
      printf '<D:multistatus xmlns:D="DAV:"><D:response><D:href>/classe/A%%C3%%A900.NOT</D:href>%s' \
        '</D:response><d:response><d:href>http://h/classe/b/</d:href></d:response>' >"$corpus/seed-answer" ;;
    fuzz_relevo_names) printf '=\303\211L\303\210VE;"x".NOT' >"$corpus/seed-name" ;;
    fuzz_launch_options) printf -- '--script\000run.txt\000--scale=3\000--\000F' >"$corpus/seed-words" ;;
    fuzz_console_answers) printf '\014  12\nF01\r\n300\n\303\251l\303\250ve\n\n' >"$corpus/seed-answers" ;;
  esac
  echo "== $target for ${time}s" >"$summary"
  # shellcheck disable=SC2086
  if ! "$build/fuzz/$target" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" $folders \
    >"$log" 2>&1; then
    cat "$log" >>"$summary"
    return 1
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$log" >>"$summary" || true
}

# The longest first, so that the short ones fill the processors at the end.
order=$(for target in $targets; do
  if [ "$seconds" = table ]; then t=$(seconds_of "$target"); else t="$seconds"; fi
  echo "$t $target"
done | sort -k1,1nr -k2)
if [ "$seconds" = table ]; then
  budget="${FUZZ_BUDGET:-$((60 * jobs > 320 ? 60 * jobs : 320))}"
  order=$(awk -v budget="$budget" '{ t[NR] = $1; n[NR] = $2; s += $1 }
    END { f = s > budget ? budget / s : 1
          for (i = 1; i <= NR; i++) { x = int(t[i] * f); if (x < 10) x = 10; print x, n[i] } }' \
    <<<"$order")
fi
total=$(awk '{ s += $1 } END { print s }' <<<"$order")
echo "fuzzing $(wc -l <<<"$order") targets, $total s in all, $jobs at once"

status=0
running=0
while read -r time target; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run "$target" "$time" &
  running=$((running + 1))
done <<<"$order"
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
for target in $targets; do cat "$build/$target.summary"; done
exit $status
