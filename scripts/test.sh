#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the sanitizer build,
# the fuzz targets for a bounded time, smoke tests of the real window under Xvfb (one records a
# PLANOVIA session and replays it headless), and the formatting check. Every stage runs whatever
# became of the ones before; the closing line counts them all, and the exit status is non-zero when
# anything failed. JOBS (default: the processors) bounds each build, ctest and the fuzzers; the
# sanitizer and fuzz builds run beside the release build and its tests, niced; the window tests
# run beside the fuzzers, each on its own display and in its own folder.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
export JOBS="$jobs"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zerurozod-ccache}"
# ccache's default 5 GB fills with a few trees' builds (release, sanitizer, fuzz targets, Windows);
# past it ccache evicts, and the next fresh clone compiles again what was thrown out.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"
# Paths under the clone are hashed relative to it (the debug info holds none, see CMakeLists.txt):
# a fresh clone in another folder hits the cache of the one before.
export CCACHE_BASEDIR="$PWD"
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
stage_start=$SECONDS
took() {
  echo "-- $1: $((SECONDS - stage_start)) s"
  stage_start=$SECONDS
}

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

# The files clang-format formats; a misformatted one is named and the check fails once. The files
# go to clang-format in batches, JOBS processes at once, each naming the files it would change.
check_format() {
  local files bad=()
  mapfile -t files < <(git ls-files --cached --others --exclude-standard 'src/*.h' 'src/*.cpp' \
    'tests/*.h' 'tests/*.cpp' 'tools/*.h' 'tools/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' 2>/dev/null ||
    find src tests tools fuzz -name '*.h' -o -name '*.cpp')
  local present=()
  for f in "${files[@]}"; do [ -f "$f" ] && present+=("$f"); done
  files=("${present[@]}")
  local status=0
  printf '%s\0' "${files[@]}" |
    xargs -0 -r -n 40 -P "$jobs" clang-format --dry-run --Werror >/dev/null 2>"$logs/format" ||
    status=$?
  mapfile -t bad < <(sed -n -E \
    's/^(.*):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' "$logs/format" | sort -u)
  if [ "$status" -ne 0 ] && [ "${#bad[@]}" -eq 0 ]; then
    echo "clang-format failed:"
    head -n 20 "$logs/format"
    return 1
  fi
  if [ "${#bad[@]}" -gt 0 ]; then
    echo "not formatted (clang-format -i FILE):"
    printf '  %s\n' "${bad[@]}"
    return 1
  fi
  echo "format: ${#files[@]} files formatted"
}

echo "== dependencies"
bash scripts/install-deps.sh || fail "installing the dependencies"
took dependencies

# The Windows build and its tests under wine, beside every other stage from here on (its own
# output is shown at the end): the libraries built once per version into a cache, the programs,
# the installer and the zip, the tests of the windows preset, the window smoke, the end of the
# session under the window, the installer in a fresh prefix. Skipped when the cross compiler,
# wine or makensis is missing.
windows_tools=yes
for tool in x86_64-w64-mingw32-g++-posix makensis zip unzip; do
  command -v "$tool" >/dev/null || windows_tools=""
done
command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ] || windows_tools=""
windows_stage() {
  local wjobs=$(((jobs + 2) / 3)) start=$SECONDS
  if ! JOBS="$wjobs" ZR_SKIP_DEPS=1 bash scripts/windows.sh >"$logs/windows-build" 2>&1 ||
    ! cmake --build build/windows -j "$wjobs" >>"$logs/windows-build" 2>&1; then
    tail -n 40 "$logs/windows-build"
    return
  fi
  echo "-- Windows build and packages: $((SECONDS - start)) s" && start=$SECONDS
  ctest --test-dir build/windows -j "$wjobs" --output-on-failure >"$logs/windows-ctest" 2>&1
  echo "-- Windows tests: $((SECONDS - start)) s" && start=$SECONDS
  bash tests/windows/window_smoke.sh build/windows >"$logs/windows-smoke" 2>&1
  echo "-- Windows window smoke: $((SECONDS - start)) s" && start=$SECONDS
  bash tests/windows/session_end_test.sh build/windows >"$logs/windows-session-end" 2>&1
  echo "-- Windows session end: $((SECONDS - start)) s" && start=$SECONDS
  bash tests/windows/installer_test.sh build/windows/ZERUROZOD-setup.exe \
    >"$logs/windows-installer" 2>&1
  echo "-- Windows installer: $((SECONDS - start)) s"
}
if [ -n "$windows_tools" ]; then
  windows_start=$SECONDS
  windows_stage >"$logs/windows" 2>&1 &
  windows_pid=$!
fi

# The browser pages and their test, beside everything else from the start: their compiler and
# their browser are their own, and the build tree too (build/web-cmake).
JOBS=2 bash tests/web/browser_test.sh >"$logs/web" 2>&1 &
web_pid=$!

# The sanitizer build and the fuzz targets' build start with the release build, below it (niced):
# they take what it leaves of the processors (its configuration, links and last files, then its
# tests' waits), so that they are done, or nearly, when the release tests end.
(cmake --preset asan >/dev/null && nice -n 5 cmake --build build/asan -j "$jobs") \
  >"$logs/asan-build" 2>&1 &
asan_build_pid=$!
fuzz_build_pid=""
if [ -f fuzz/run.sh ]; then
  nice -n 5 bash fuzz/run.sh build >"$logs/fuzz-build" 2>&1 &
  fuzz_build_pid=$!
fi

echo "== release build"
if cmake --preset release >/dev/null && cmake --build build/release -j "$jobs"; then
  took "release build"
  ctest --test-dir build/release -j "$jobs" --output-on-failure | tee "$logs/release"
fi
count_ctest "release build" "$logs/release"
took "release tests"

echo "== sanitizer build (begun with the release build)"
asan_built=""
if wait "$asan_build_pid"; then
  asan_built=yes
  tail -n 1 "$logs/asan-build"
else
  tail -n 40 "$logs/asan-build"
fi
took "sanitizer build, after the release tests"
# With eight processors or more the sanitizer tests run beside the fuzzers, on a quarter of the
# processors: the fuzzers, the longest first, fill the rest for the time of the longest one, with
# the times of their table worked out for all the processors (FUZZ_BUDGET). With fewer, the
# sanitizer tests come first, on all of them.
asan_beside=""
[ "$jobs" -ge 8 ] && [ -f fuzz/run.sh ] && asan_beside=yes
asan_jobs=$jobs
[ -n "$asan_beside" ] && asan_jobs=$(((jobs + 3) / 4))
sanitizer_tests() {
  ASAN_OPTIONS=detect_leaks=1 nice -n "$1" ctest --test-dir build/asan -j "$asan_jobs" \
    --output-on-failure
}
asan_pid=""
if [ -n "$asan_built" ] && [ -z "$asan_beside" ]; then
  sanitizer_tests 0 | tee "$logs/asan"
  took "sanitizer tests"
fi

# The window tests, one after the other, beside the fuzzers; their output is shown when they end.
# The slow-disk test measures a second: beside the fuzzers (niced) only where processors are
# many enough that they leave it a whole one; else alone, once they are done.
slow_disk_beside=""
[ "$jobs" -ge 8 ] && slow_disk_beside=yes
window_tests() {
  bash tests/smoke/sdl_smoke.sh build/release >"$logs/smoke" 2>&1
  bash tests/smoke/planovia_smoke.sh build/release >"$logs/planovia-smoke" 2>&1
  bash tests/smoke/planovia_replay.sh build/release >"$logs/planovia-replay" 2>&1
  bash tests/smoke/kiosk_fullscreen.sh build/release >"$logs/kiosk-fullscreen" 2>&1
}
window_tests >"$logs/window" 2>&1 &
window_pid=$!
slow_disk_pid=""
if [ -n "$slow_disk_beside" ]; then
  # On an Xvfb of its own, beside the other window tests.
  bash tests/smoke/planovia_slow_disk.sh build/release >"$logs/planovia-slow-disk" 2>&1 &
  slow_disk_pid=$!
fi

if [ -n "$asan_built" ] && [ -n "$asan_beside" ]; then
  # Below the window tests, as the fuzzers are.
  sanitizer_tests 5 >"$logs/asan" 2>&1 &
  asan_pid=$!
fi

if [ -f fuzz/run.sh ]; then
  echo "== fuzz targets (built beside the release build)"
  # A failed early build is built again, and shown, by the run itself.
  wait "$fuzz_build_pid" || true
  # Below the window tests, whose timing they must not disturb.
  fuzz_jobs=$jobs
  [ -n "$asan_beside" ] && fuzz_jobs=$((jobs - asan_jobs))
  if JOBS="$fuzz_jobs" FUZZ_BUDGET="${FUZZ_BUDGET:-$((60 * jobs > 320 ? 60 * jobs : 320))}" \
    nice -n 5 bash fuzz/run.sh ${FUZZ_SECONDS:+"$FUZZ_SECONDS"}; then
    pass
  else
    fail "fuzz targets"
  fi
  took "fuzz targets"
fi
if [ -n "$asan_pid" ]; then
  wait "$asan_pid"
  echo "== sanitizer tests (beside the fuzzers, $asan_jobs at once)"
  cat "$logs/asan"
  took "sanitizer tests, after the fuzzers"
fi
count_ctest "sanitizer build" "$logs/asan"

echo "== formatting"
if check_format; then pass; else fail "formatting"; fi

wait "$window_pid"
for t in smoke:"window smoke test" planovia-smoke:"PLANOVIA window smoke test" \
  planovia-replay:"recorded session replay" kiosk-fullscreen:"fullscreen without a window manager"; do
  log="${t%%:*}"
  echo "== ${t#*:}"
  cat "$logs/$log" 2>/dev/null
  if grep -q '1 passed, 0 failed' "$logs/$log" 2>/dev/null; then pass; else fail "${t#*:}"; fi
done
took "window tests and formatting, after the fuzzers"

wait "$web_pid"
echo "== browser pages"
cat "$logs/web"
if grep -q '^web: skipped' "$logs/web"; then
  :
elif grep -qE '^web: [0-9]+ passed, 0 failed$' "$logs/web"; then
  pass
else
  fail "browser pages"
fi
took "browser pages, beside the rest"

echo "== PLANOVIA on a slow disk: the verdict one second after J"
if [ -n "$slow_disk_beside" ]; then
  wait "$slow_disk_pid"
  cat "$logs/planovia-slow-disk"
else
  bash tests/smoke/planovia_slow_disk.sh build/release | tee "$logs/planovia-slow-disk"
fi
if grep -q '1 passed, 0 failed' "$logs/planovia-slow-disk"; then pass; else fail "slow disk test"; fi
took "slow disk test"

if [ -n "$windows_tools" ]; then
  wait "$windows_pid"
  echo "== Windows build under wine ($((SECONDS - windows_start)) s from its start)"
  cat "$logs/windows"
  tail -n 3 "$logs/windows-ctest" 2>/dev/null
  count_ctest "Windows build" "$logs/windows-ctest"
  for t in windows-smoke:"Windows window smoke test" windows-session-end:"Windows session end test" \
    windows-installer:"Windows installer test"; do
    log="${t%%:*}"
    if grep -q '1 passed, 0 failed' "$logs/$log" 2>/dev/null; then
      pass
    else
      cat "$logs/$log" 2>/dev/null
      fail "${t#*:}"
    fi
  done
else
  echo "== Windows build: skipped (no mingw-w64, wine64, makensis, zip or unzip)"
fi

echo "all: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
