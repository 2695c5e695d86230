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
sleep 10
xdotool type --delay 60 dupont
xdotool key Return
sleep 1
xdotool key Return   # the dialog's OK
sleep 1.5
xdotool key Return   # the level window
sleep 2
