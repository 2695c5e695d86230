#!/usr/bin/env bash
# PLANOVIA in a real window under Xvfb on a slow disk (every sync 300 ms, through a preloaded
# shim): the verdict box comes one second after J, the time the drawing is shown in "Mise au net",
# not later; the results file holds the last record when the program ends, by the quit and by
# SIGTERM.
# Usage: planovia_slow_disk.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build/release}" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$build/bin/planovia"
shim="$build/bin/libzr_slow_sync_shim.so"
[ -f "$shim" ] || { echo "FAIL: no $shim"; exit 1; }
source "$(dirname "$0")/xvfb_window.sh"

cp "$root"/data/F*.PLV "$root"/data/planovia.usi "$root"/data/Planovia.APR "$root"/data/planovia.pcx "$work/"
cd "$work"

# The program started on the slow disk, the pupil named `$1`, up to the working screen.
start_session() {
  LD_PRELOAD="$shim" ZR_SYNC_DELAY_MS=300 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
    "$program" --scale 1 F 2>"$work/stderr" &
  pid=$!
  find_window "PLANOVIA"
  # The window of this run, not one of an earlier run still known to the server.
  window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
  xdotool windowfocus --sync "$window"
  sleep 9
  xdotool type --delay 60 "$1"
  xdotool key Return
  sleep 0.5
  xdotool key Return   # the dialog's OK
  sleep 2.5
  xdotool key Return   # the level window
  sleep 2
}

# Fails unless the last clock reading of the results file `$1` is at `$2` (H:M:S) or later.
expect_reading_since() {
  python3 - "$1" "$2" <<'PY' || { echo "FAIL: $1 does not hold the last record"; exit 1; }
import sys
fields = open(sys.argv[1], "rb").read().split(b" ")
print("results file:", b" ".join(fields[:24]).decode())
last = int(fields[7]) * 3600 + int(fields[8]) * 60 + int(fields[9])
h, m, s = (int(v) for v in sys.argv[2].split(":"))
sys.exit(0 if last >= h * 3600 + m * 60 + s - 1 else 1)
PY
}

start_session dupont
# Seconds from J to the verdict box: its blue title band over the drawing area.
seconds=$(python3 "$root/tests/smoke/verdict_clock.py" "$window")
echo "verdict box after J on a disk of 300 ms a sync: ${seconds} s"
xdotool key Return   # the verdict's OK
sleep 1.5
xdotool key q
sleep 1
quit_at=$(date +%H:%M:%S)
xdotool key o
sleep 3
xdotool key Return
sleep 1
xdotool key Escape
expect_clean_end "the quit" 150
awk -v v="$seconds" 'BEGIN { exit !(v >= 0.95 && v <= 1.25) }' ||
  { echo "FAIL: the verdict came ${seconds} s after J, not 1 s"; exit 1; }
# The quit's record, not the check's a few seconds before.
expect_reading_since DUPONT00.NOT "$quit_at"

# SIGTERM at the verdict box: the stop's record reaches the disk before the program ends.
start_session martin
python3 "$root/tests/smoke/verdict_clock.py" "$window" >/dev/null
sleep 2
stop_at=$(date +%H:%M:%S)
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 143 ] || { echo "FAIL: SIGTERM ended the program with status $status"; exit 1; }
expect_reading_since MARTIN00.NOT "$stop_at"
echo "slow disk: 1 passed, 0 failed"
