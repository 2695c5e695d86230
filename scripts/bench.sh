#!/usr/bin/env bash
# Builds and runs the benchmark program and the window figures for today's tree and for the tree
# the performance work started from (BENCH_BASE), on this machine in one run, and writes the table
# of figures to build/bench/figures.md. Benchmarks are not tests: nothing here fails on a figure.
#   BENCH_BASE   commit of the "before" column (default: the tree before the performance work)
#   BENCH_JOBS   parallel build and content jobs (default 4)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
base=${BENCH_BASE:-c19ae4a}
jobs=${BENCH_JOBS:-4}
out=build/bench
mkdir -p "$out"
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/zerurozod-ccache}

echo "== building today's tree"
cmake --preset release -DZR_CONTENT_JOBS="$jobs" >/dev/null
cmake --build build/release -j "$jobs" --target zr_bench planovia plvmake contentmake

echo "== building $base with today's benchmark program"
rm -rf "$out/base-src"
mkdir -p "$out/base-src"
git archive "$base" | tar -x -C "$out/base-src"
rm -rf "$out/base-src/bench"
cp -r bench "$out/base-src/bench"
grep -q "add_subdirectory(bench)" "$out/base-src/CMakeLists.txt" ||
  echo "add_subdirectory(bench)" >>"$out/base-src/CMakeLists.txt"
cmake -S "$out/base-src" -B "$out/base-build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZR_WERROR=OFF -DZR_BENCH_BEFORE=ON >/dev/null
cmake --build "$out/base-build" -j "$jobs" --target zr_bench planovia plvmake contentmake

run_side() {  # side bin_dir source_dir
  local side=$1 bin=$2 src=$3
  echo "== benchmarks: $side"
  "$bin/zr_bench" --benchmark_min_time=0.2 --benchmark_format=console \
    --benchmark_out="$out/$side.json" --benchmark_out_format=json
  echo "== content regeneration: $side"
  rm -rf "$out/content-$side"
  local t0 t1
  t0=$(date +%s%N)
  cmake -DPLVMAKE="$bin/plvmake" -DCONTENTMAKE="$bin/contentmake" -DPPMTOPCX="$(command -v ppmtopcx)" \
    -DDATA="$src/data" -DOUT="$out/content-$side" -DCOMPARE=ON -DJOBS="$jobs" \
    -P "$src/tools/content.cmake"
  t1=$(date +%s%N)
  echo "content_seconds=$(awk -v d=$((t1 - t0)) 'BEGIN {printf "%.2f", d / 1e9}')" >"$out/content-$side.txt"
  echo "== window under Xvfb: $side"
  bash bench/window/window_figures.sh "$bin/planovia" "$src/data" "$out/window-$side" | tee "$out/window-$side.txt"
}
run_side before "$out/base-build/bin" "$out/base-src"
run_side now build/release/bin .

python3 bench/table.py "$out" "$base" | tee "$out/figures.md"
