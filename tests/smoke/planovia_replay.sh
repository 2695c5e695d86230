#!/usr/bin/env bash
# A PLANOVIA session in a real window under Xvfb, recorded with --record: the dialog, the grid
# cursor, the two cards of the fixture exercise picked by the mouse and pasted by the keyboard,
# two checks (the cards stand at the crosses, so both fail), the correction, a new exercise,
# the quit, with F12 shots on the way. The recording then replays headless in a fresh folder and
# must give the same shots and the same results file, byte for byte.
# Usage: planovia_replay.sh BUILD_DIR [KEEP_DIR]
#   KEEP_DIR, when given, receives the recording, the window's shots and its results file (how
#   the recorded scenario of tests/scenarios was made).
set -euo pipefail
build="$(cd "${1:-build/release}" && pwd)"
keep="${2:-}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$build/bin/planovia"
source "$(dirname "$0")/xvfb_window.sh"

fixtures() {
  # One exercise, so that the keys below fit whatever the generator picks: its layout, its
  # arrangement and the order of its cards still come from the seed.
  cp "$root"/tests/fixtures/exercise/{FBLOC.PLV,planovia.usi,Planovia.APR} "$1/"
}
mkdir -p "$work/window" "$work/replay/shots"
fixtures "$work/window"
fixtures "$work/replay"

# The program reads its clock a little after an input event; the replay gives the event at the
# recorded time, but its own processing may differ by some milliseconds. Keys are therefore given
# a quarter of a second past a whole second of the wall clock, far from the turn of a second,
# where those milliseconds could make a reading of the results file another second.
on_beat() {
  local ms
  ms=$((10#$(date +%N) / 1000000))
  sleep "$(awk -v ms="$ms" 'BEGIN { printf "%.3f", ((1250 - ms) % 1000) / 1000 }')"
}
key() { on_beat; xdotool key "$@"; sleep 0.6; }
click() { on_beat; xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.6; }

cd "$work/window"
SDL_FRAMEBUFFER_ACCELERATION=0 "$program" --scale 1 --record "$work/session.script" F \
  2>"$work/stderr" &
pid=$!
find_window "PLANOVIA"
xdotool windowfocus --sync "$window"
sleep 9                       # the logo and its fades
on_beat
xdotool type --delay 60 dupont
key Return
key Return                    # the dialog's OK
key Return                    # the level window
key F12
key Right Right Right          # the grid cursor
click 455 288                  # the first card, by the mouse
key c 5                        # pasted at the front view's cross
click 507 288                  # the second card
key F12
key c 5
key j                          # the check
sleep 2
key Return
key j                          # the second try, when the first failed
sleep 2
key Return
key F12                        # the correction, when the second failed
key n                          # a new exercise
key Return                     # the level message after a failure
key F12
key q
key o
sleep 3
key Return                     # the report
key Escape
expect_clean_end "the quit" 150

cd "$work/replay"
status=0
"$program" --script "$work/session.script" --shots shots F >"$work/replay.out" 2>&1 || status=$?
failures=0
[ "$status" -eq 0 ] || { echo "FAIL: the replay ended with status $status"; cat "$work/replay.out"; failures=$((failures + 1)); }
shots=$(cd "$work/window/captures" && ls planovia-*.png 2>/dev/null || true)
[ "$(echo "$shots" | wc -w)" -eq 4 ] || { echo "FAIL: the window wrote $(echo "$shots" | wc -w) shots, not 4"; failures=$((failures + 1)); }
for shot in $shots; do
  if ! cmp -s "$work/window/captures/$shot" "$work/replay/shots/$shot"; then
    echo "FAIL: the replayed $shot differs from the window's"
    failures=$((failures + 1))
  fi
done
if [ ! -s "$work/window/DUPONT00.NOT" ]; then
  echo "FAIL: the window session left no results file"
  failures=$((failures + 1))
elif ! cmp -s "$work/window/DUPONT00.NOT" "$work/replay/DUPONT00.NOT"; then
  echo "FAIL: the replayed results file differs:"
  cat "$work/window/DUPONT00.NOT" "$work/replay/DUPONT00.NOT" 2>&1
  failures=$((failures + 1))
fi
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp "$work/session.script" "$work/window/DUPONT00.NOT" "$keep/"
  for shot in $shots; do
    cp "$work/window/$shot" "$keep/"
    [ -f "$work/replay/shots/$shot" ] && cp "$work/replay/shots/$shot" "$keep/replayed-$shot"
  done
fi
if [ "$failures" -eq 0 ]; then
  echo "replay: 1 passed, 0 failed"
else
  echo "replay: 0 passed, 1 failed"
  exit 1
fi
