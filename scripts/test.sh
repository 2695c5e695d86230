#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the sanitizer build,
# the fuzz targets for a bounded time, smoke tests of the real window under Xvfb (one records a
# PLANOVIA session and replays it headless), and the formatting check. Every stage runs whatever became of the ones before; the closing line counts
# them all, and the exit status is non-zero when anything failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zerurozod-ccache}"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
  echo "FAIL: $*"
  failed=$((failed + 1))
}

# Adds the tally of a ctest log; a build that failed, or a log without one, is one failure.
count_ctest() {
  local what="$1" log="$2" line total bad
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" 2>/dev/null | tail -n 1)
  if [ -z "$line" ]; then
    fail "$what: no test ran"
    return
  fi
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}

# The files clang-format formats; a misformatted one is named and the check fails once.
check_format() {
  local files bad=()
  mapfile -t files < <(git ls-files --cached --others --exclude-standard 'src/*.h' 'src/*.cpp' \
    'tests/*.h' 'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' 2>/dev/null ||
    find src tests tools fuzz -name '*.h' -o -name '*.cpp')
  for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
  done
  if [ "${#bad[@]}" -gt 0 ]; then
    echo "not formatted (clang-format -i FILE):"
    printf '  %s\n' "${bad[@]}"
    return 1
  fi
  echo "format: ${#files[@]} files formatted"
}

echo "== dependencies"
bash scripts/install-deps.sh || fail "installing the dependencies"

echo "== release build"
if cmake --preset release >/dev/null && cmake --build build/release -j "$jobs"; then
  ctest --test-dir build/release -j "$jobs" --output-on-failure | tee "$logs/release"
fi
count_ctest "release build" "$logs/release"

echo "== sanitizer build"
if cmake --preset asan >/dev/null && cmake --build build/asan -j "$jobs"; then
  ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build/asan -j "$jobs" --output-on-failure |
    tee "$logs/asan"
fi
count_ctest "sanitizer build" "$logs/asan"

if [ -f fuzz/run.sh ]; then
  echo "== fuzz targets"
  if bash fuzz/run.sh "${FUZZ_SECONDS:-20}"; then pass; else fail "fuzz targets"; fi
fi

echo "== window smoke test"
bash tests/smoke/sdl_smoke.sh build/release | tee "$logs/smoke"
if grep -q '1 passed, 0 failed' "$logs/smoke"; then pass; else fail "window smoke test"; fi
echo "== PLANOVIA window smoke test"
bash tests/smoke/planovia_smoke.sh build/release | tee "$logs/planovia-smoke"
if grep -q '1 passed, 0 failed' "$logs/planovia-smoke"; then pass; else fail "PLANOVIA window smoke test"; fi
echo "== PLANOVIA on a slow disk: the verdict one second after J"
bash tests/smoke/planovia_slow_disk.sh build/release | tee "$logs/planovia-slow-disk"
if grep -q '1 passed, 0 failed' "$logs/planovia-slow-disk"; then pass; else fail "slow disk test"; fi
echo "== a recorded PLANOVIA window session, replayed headless"
bash tests/smoke/planovia_replay.sh build/release | tee "$logs/planovia-replay"
if grep -q '1 passed, 0 failed' "$logs/planovia-replay"; then pass; else fail "recorded session replay"; fi

echo "== formatting"
if check_format; then pass; else fail "formatting"; fi

echo "all: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
