#!/usr/bin/env bash
# Fullscreen on a bare X server (no window manager, as in a kiosk session) at 1366×768: the window
# covers the whole display, the picture is fitted (1024×768, 4:3, black bands left and right),
# F11 brings the window back and F11 again makes it cover the display again. Shots of the whole
# X screen go to $ZR_KIOSK_SHOTS when it is set. Usage: kiosk_fullscreen.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build/release}" && pwd)"
data="$(cd "$(dirname "$0")/../../data" && pwd)"
work="$(mktemp -d)"
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
Xvfb -displayfd 3 -screen 0 1366x768x24 -noreset -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cp "$data"/F*.PLV "$data/planovia.usi" "$data/Planovia.APR" "$data/planovia.pcx" "$work/"
cd "$work"
SDL_AUDIODRIVER=dummy "$build/bin/planovia" --fullscreen F 2>"$work/stderr" &
pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name PLANOVIA 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window"

geometry() { xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
  /Width:/ {w=$2} /Height:/ {h=$2} END {print x "," y " " w "x" h}'; }
# Waits up to 3 s for the window to take the geometry $1.
expect_geometry() {
  for _ in $(seq 30); do [ "$(geometry)" = "$1" ] && return 0; sleep 0.1; done
  fail "the window is at $(geometry), not $1 ($2)"
}
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
black="0,0,0"
white="255,255,255"
shoot() {
  xwd -root -silent | convert xwd:- "$work/$1.png"
  if [ -n "${ZR_KIOSK_SHOTS:-}" ]; then cp "$work/$1.png" "$ZR_KIOSK_SHOTS/"; fi
}

expect_geometry "0,0 1366x768" "fullscreen at start"
# The start dialog, a grey box in the middle of the picture, once the logo has gone.
sleep 10
shoot fullscreen
for at in "0 384" "170 384" "1195 384" "1365 0"; do
  # shellcheck disable=SC2086
  [ "$(pixel fullscreen $at)" = "$black" ] || fail "the band at $at is $(pixel fullscreen $at)"
done
# The working screen's white paper fills the picture up to its edges: its first and last columns.
[ "$(pixel fullscreen 171 700)" = "$white" ] || fail "the picture does not start at x = 171"
[ "$(pixel fullscreen 1194 700)" = "$white" ] || fail "the picture does not end at x = 1194"
[ "$(pixel fullscreen 0 0)" = "$black" ] || fail "the display's corner is not covered"

xdotool key --window "$window" F11
expect_geometry "363,144 640x480" "F11 back to the window"
sleep 0.5
shoot windowed
[ "$(pixel windowed 363 144)" = "$white" ] || fail "the window's corner is not the picture's"
[ "$(pixel windowed 1002 623)" = "$white" ] || fail "the window's far corner is not the picture's"
[ "$(pixel windowed 362 143)" != "$white" ] || fail "the picture runs out of the window"

xdotool key --window "$window" F11
expect_geometry "0,0 1366x768" "F11 again to fullscreen"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
echo "kiosk fullscreen: 1 passed, 0 failed"
