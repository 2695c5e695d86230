# Sourced by the Windows window tests: a fresh wine prefix of the test's own, the first series'
# files in a private folder, the Windows PLANOVIA started there in a window under Xvfb and taken
# through the start dialog (pupil "dupont") and the level window to the working screen of the
# first exercise. Expects `build` and `root`; leaves `pid`, `window` and `work` (the folder).
source "$root/tests/smoke/xvfb_window.sh"
# A prefix of its own, as fresh as a new one: wine's window settings start from nothing.
clean="${XDG_CACHE_HOME:-$HOME/.cache}/zerurozod/wine-prefix"
export WINEPREFIX="$work/prefix"
[ -d "$clean" ] && cp -a "$clean" "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT

cp "$root"/data/F*.PLV "$root"/data/planovia.usi "$root"/data/Planovia.APR "$root"/data/planovia.pcx "$work/"
cd "$work"
"$root/scripts/wine-run.sh" "$build/bin/planovia.exe" --scale 1 F 2>"$work/stderr" &
pid=$!
find_window "PLANOVIA"
xdotool windowfocus --sync "$window" || true
# Waits up to `$4` seconds for the window's pixel ($1, $2) to be `$3` ("R,G,B"), else fails
# saying `$5`. Keys typed before a screen is up would go to the one before it (a key skips the
# title), so each step waits for its screen: under load wine may take many seconds.
wait_for_pixel() {
  local got=""
  for _ in $(seq $(($4 * 5))); do
    got=$(import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
      sed -n 's/^0,0: *(\([0-9]*,[0-9]*,[0-9]*\)).*/\1/p')
    [ "$got" = "$3" ] && return 0
    sleep 0.2
  done
  echo "FAIL: $5 (pixel $1,$2 is ${got:-unreadable}, not $3)"
  exit 1
}
wait_for_pixel 320 162 0,170,0 90 "no start dialog"   # its title band
xdotool type --delay 60 dupont
xdotool key Return
sleep 1
xdotool key Return   # the dialog's OK
wait_for_pixel 320 250 0,170,170 60 "no level window"
xdotool key Return
wait_for_pixel 320 250 255,255,255 60 "no working screen"   # the drawing area, the window gone
sleep 1
