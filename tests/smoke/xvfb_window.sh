# Sourced by the window smoke tests: a private Xvfb display, a scratch folder `$work`, and the
# clean-up of both (and of the program whose pid is in `$pid`) when the test ends; `ticks` reads
# the processor time the program has used, `find_window NAME` waits for its window.
work="$(mktemp -d)"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The server takes the first free display number and writes it to the given descriptor, so that
# tests running at once never share a display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb gave no display"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
find_window() {
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$window" ] && return 0
    sleep 0.1
  done
  echo "FAIL: no window"
  exit 1
}
# Prints the processor time the program used over `$1` seconds, in % of one core.
idle_percent() {
  local t0 t1 hz
  t0=$(ticks)
  sleep "$1"
  t1=$(ticks)
  hz=$(getconf CLK_TCK)
  awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$1" 'BEGIN { printf "%.1f", (b - a) * 100 / hz / s }'
}
# Waits up to `$2` tenths of a second for the program to end (`$1` says what should have ended it),
# then fails unless it ended with status 0 and printed nothing.
expect_clean_end() {
  local status
  for _ in $(seq "$2"); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "FAIL: $1 did not end the program"; exit 1; fi
  wait "$pid" && status=0 || status=$?
  pid=""
  [ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/stderr"; exit 1; }
  if [ -s "$work/stderr" ]; then echo "FAIL: the program printed:"; cat "$work/stderr"; exit 1; fi
}
