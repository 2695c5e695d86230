#!/usr/bin/env bash
# The Windows PLANOVIA in a real window under wine and Xvfb: the start dialog typed into, the
# working screen of the first exercise (a screenshot by F12, the results file begun), then the
# quit question, the report and a clean exit. Usage: window_smoke.sh WINDOWS_BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build/windows}" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tests/windows/wine_session_start.sh"
xdotool key F12
sleep 1
shot=$(ls captures/planovia-*.png 2>/dev/null | head -n 1 || true)
[ -n "$shot" ] || { echo "FAIL: F12 wrote no screenshot"; exit 1; }
ls DUPONT00.NOT >/dev/null 2>&1 || { echo "FAIL: no results file at the start of the session"; exit 1; }
[ -n "${PLANOVIA_SMOKE_SHOT:-}" ] && cp "$shot" "$PLANOVIA_SMOKE_SHOT"
# The working screen: its title bar, the drawing area and an empty cell of the grid.
python3 - "$root/tests/scenarios" "$shot" <<'PY' || exit 1
import sys
sys.path.insert(0, sys.argv[1])
from run_scenario import png_pixels
w, h, p = png_pixels(sys.argv[2])
want = {(100, 5): (0, 0, 170), (200, 100): (255, 255, 255), (600, 300): (243, 243, 138)}
got = {xy: tuple(p[(xy[1] * w + xy[0]) * 3:(xy[1] * w + xy[0]) * 3 + 3]) for xy in want}
if (w, h) != (640, 480) or got != want:
    sys.exit(f"FAIL: not the working screen: {w}x{h}, {got}")
PY

xdotool key q
sleep 1.5
xdotool key o
sleep 3
xdotool key Return
sleep 1.5
xdotool key Escape
expect_clean_end "the quit" 200
echo "windows window smoke: 1 passed, 0 failed"
