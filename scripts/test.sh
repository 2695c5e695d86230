#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the sanitizer build,
# the fuzz targets for a bounded time, and a smoke test of the real window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zerurozod-ccache}"

echo "== release build"
cmake --preset release >/dev/null
cmake --build build/release -j "$jobs"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
ctest --test-dir build/release -j "$jobs" --output-on-failure | tee "$logs/release"

echo "== sanitizer build"
cmake --preset asan >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/asan -j "$jobs" --output-on-failure \
  | tee "$logs/asan"

if [ -x fuzz/run.sh ] || [ -f fuzz/run.sh ]; then
  echo "== fuzz targets"
  bash fuzz/run.sh "${FUZZ_SECONDS:-20}"
fi

echo "== window smoke test"
bash tests/smoke/sdl_smoke.sh build/release | tee "$logs/smoke"

# One closing line for the whole run: every ctest test of both builds and the smoke test.
passed=0
failed=0
for f in "$logs/release" "$logs/asan"; do
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$f" | tail -n 1)
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
done
grep -q '1 passed, 0 failed' "$logs/smoke" && passed=$((passed + 1)) || failed=$((failed + 1))
echo "all: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
