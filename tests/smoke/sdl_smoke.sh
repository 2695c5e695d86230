#!/usr/bin/env bash
# Smoke test of the real window under Xvfb: start, draw, F12 screenshot, a key, a click, idle cost,
# clean exit. Usage: sdl_smoke.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build/release}" && pwd)"
demo="$build/bin/zr_gfxdemo"
source "$(dirname "$0")/xvfb_window.sh"

cd "$work"
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$demo" --scale 1 2>"$work/stderr" &
pid=$!
find_window "test graphique"
sleep 0.5

# Idle: the program polls, but should rest. Measure its processor time over 5 s.
idle=$(idle_percent 5)
echo "idle cost: ${idle}% of one core"

# No window manager runs: give the window the focus, then type and click as a user does.
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 300 200 click 1
xdotool key F12
xdotool key a
sleep 0.5
shot=$(ls captures/gfxdemo-*.png 2>/dev/null | head -n 1 || true)
[ -n "$shot" ] || { echo "FAIL: F12 wrote no screenshot"; exit 1; }
size=$(identify -format '%wx%h' "$shot")
[ "$size" = "640x480" ] || { echo "FAIL: screenshot is $size"; exit 1; }
xwd -root -silent | convert xwd:- "$work/screen.png"

xdotool key Escape
expect_clean_end "Esc" 50
awk -v v="$idle" 'BEGIN { exit !(v < 5.0) }' || { echo "FAIL: idle cost ${idle}%"; exit 1; }
echo "smoke: 1 passed, 0 failed"
