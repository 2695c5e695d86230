#!/usr/bin/env bash
# PLANOVIA in a real window under Xvfb: the start dialog typed into, the working screen of the
# first exercise, its idle cost, a screenshot, then the quit question, the report and a clean exit.
# Usage: planovia_smoke.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build/release}" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$build/bin/planovia"
source "$(dirname "$0")/xvfb_window.sh"

cp "$root"/data/F*.PLV "$root"/data/planovia.usi "$root"/data/Planovia.APR "$root"/data/planovia.pcx "$work/"
cd "$work"
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$program" --scale 1 F 2>"$work/stderr" &
pid=$!
find_window "PLANOVIA"
xdotool windowfocus --sync "$window"
# The logo and its fades take about eight seconds; a key shortens the wait.
sleep 9
xdotool type --delay 60 dupont
xdotool key Return
sleep 0.5
xdotool key Return   # the dialog's OK
sleep 1
xdotool key Return   # the level window
sleep 1

idle=$(idle_percent 5)
echo "planovia idle cost on the working screen: ${idle}% of one core"
xdotool key F12
sleep 0.5
shot=$(ls captures/planovia-*.png 2>/dev/null | head -n 1 || true)
[ -n "$shot" ] || { echo "FAIL: F12 wrote no screenshot"; exit 1; }
ls DUPONT00.NOT >/dev/null 2>&1 || { echo "FAIL: no results file at the start of the session"; exit 1; }
[ -n "${PLANOVIA_SMOKE_SHOT:-}" ] && cp "$shot" "$PLANOVIA_SMOKE_SHOT"

# Q asks the quit question; O confirms, Return closes the report, Escape cuts the closing screen
# short.
xdotool key q
sleep 1
xdotool key o
sleep 3
xdotool key Return
sleep 1
xdotool key Escape
expect_clean_end "the quit" 150
awk -v v="$idle" 'BEGIN { exit !(v < 2.0) }' || { echo "FAIL: idle cost ${idle}%"; exit 1; }
echo "smoke: 1 passed, 0 failed"
