#!/usr/bin/env bash
# Measures PLANOVIA in a real window under Xvfb: start to the first frame, idle processor time and
# wake-ups at the start dialog and on the working screen, processor time while the pointer moves,
# peak memory.
# Usage: window_figures.sh PROGRAM DATA_DIR OUT_DIR [SCALE]
# SCALE "fit" measures fullscreen with the fitted picture (1600 × 1200 on the 1920 × 1200 display,
# blocks of 2 and 3 window pixels).
# Prints one line of key=value figures; OUT_DIR receives a screenshot of the working screen.
set -euo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
out=$(mkdir -p "$3" && realpath "$3")
scale=${4:-2}
here=$(cd "$(dirname "$0")" && pwd)
idle_seconds=${IDLE_SECONDS:-20}
move_seconds=${MOVE_SECONDS:-10}
move_rate=${MOVE_RATE:-400}

tmp=$(mktemp -d)
xvfb_pid=""
prog_pid=""
cleanup() {
  [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$tmp/first_frame_shim.so" "$here/first_frame_shim.c" -ldl

display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1200x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

work="$tmp/work"
mkdir -p "$work"
cp "$data"/*.* "$work"/
cd "$work"

# Processor time of every thread of the program (ns) and its context switches (wake-ups).
cpu_ns() { cat /proc/"$prog_pid"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
switches() {
  cat /proc/"$prog_pid"/task/*/status 2>/dev/null |
    awk '/^voluntary_ctxt_switches|^nonvoluntary_ctxt_switches/ {s += $2} END {printf "%.0f", s}'
}
measure() {  # seconds -> "cpu_percent wakeups_per_second"
  local c0 w0 t0 c1 w1 t1
  c0=$(cpu_ns); w0=$(switches); t0=$(date +%s%N)
  sleep "$1"
  c1=$(cpu_ns); w1=$(switches); t1=$(date +%s%N)
  awk -v c="$((c1 - c0))" -v w="$((w1 - w0))" -v t="$((t1 - t0))" \
    'BEGIN {printf "%.2f %.0f", 100 * c / t, w / (t / 1e9)}'
}

if [ "$scale" = fit ]; then window_options=(--fullscreen); else window_options=(--scale "$scale"); fi
ZR_START_NS=$(date +%s%N) ZR_FIRST_FRAME_FILE="$tmp/first_frame" \
  LD_PRELOAD="$tmp/first_frame_shim.so" "$program" "${window_options[@]}" F >"$tmp/log" 2>&1 &
prog_pid=$!
# Logo, title picture, start dialog (name), the level message: then the working screen.
sleep 3
xdotool key Return
sleep 6
# Idle at the start dialog: the name field's cursor blinks.
read -r idle_dialog_cpu idle_dialog_wake <<<"$(measure "$idle_seconds")"
xdotool type --delay 40 DUPONT
sleep 0.3
xdotool key Return
sleep 0.5
xdotool key Return
sleep 2
xdotool key Return
sleep 2

window=$(xdotool search --pid "$prog_pid" | tail -1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
# Where the picture stands in the window: the whole window at a whole scale, the largest 4:3
# picture centred when fitted.
if [ "$scale" = fit ]; then
  pw=$(((WIDTH < HEIGHT * 4 / 3 ? WIDTH : HEIGHT * 4 / 3) / 4 * 4))
  ph=$((pw / 4 * 3))
else
  pw=$((640 * scale))
  ph=$((480 * scale))
fi
pl=$(((WIDTH - pw) / 2))
pt=$(((HEIGHT - ph) / 2))
# Screen pixel (x, y) to root pixel, inside the block of the screen pixel.
root_x() { echo $((X + pl + $1 * pw / 640 + pw / 1280)); }
root_y() { echo $((Y + pt + $2 * ph / 480 + ph / 960)); }

# Idle, pointer resting in the front view: its tooltip stays up, the program waits for motion.
xdotool mousemove "$(root_x 330 0)" "$(root_y 0 320)"
sleep 2
xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$out/working_screen.png" || true
read -r idle_tip_cpu idle_tip_wake <<<"$(measure "$idle_seconds")"

# Idle, pointer where no tooltip shows: the tooltip timer keeps reading the clock.
xdotool mousemove "$(root_x 427 0)" "$(root_y 0 240)"
sleep 2
read -r idle_cpu idle_wake <<<"$(measure "$idle_seconds")"

# The pointer going round a circle in the drawing area, move_rate moves a second.
moves=$((move_seconds * move_rate))
args=()
step=$(awk -v r="$move_rate" 'BEGIN {printf "%.4f", 1 / r}')
for i in $(seq 0 $((moves - 1))); do
  read -r px py <<<"$(awk -v i="$i" 'BEGIN {a = i * 0.05; printf "%d %d", 210 + 120 * cos(a), 240 + 120 * sin(a)}')"
  args+=(mousemove "$(root_x "$px" 0)" "$(root_y 0 "$py")" sleep "$step")
done
c0=$(cpu_ns); t0=$(date +%s%N)
xdotool "${args[@]}"
c1=$(cpu_ns); t1=$(date +%s%N)
move_cpu=$(awk -v c="$((c1 - c0))" -v t="$((t1 - t0))" 'BEGIN {printf "%.2f", 100 * c / t}')
move_real_rate=$(awk -v m="$moves" -v t="$((t1 - t0))" 'BEGIN {printf "%.0f", m / (t / 1e9)}')

peak_kb=$(awk '/^VmHWM/ {print $2}' /proc/"$prog_pid"/status)
first_frame=$(cat "$tmp/first_frame" 2>/dev/null || echo "?")
echo "scale=$scale first_frame_ms=$first_frame idle_dialog_cpu=$idle_dialog_cpu idle_dialog_wakeups=$idle_dialog_wake idle_tooltip_cpu=$idle_tip_cpu idle_tooltip_wakeups=$idle_tip_wake idle_cpu=$idle_cpu idle_wakeups=$idle_wake move_cpu=$move_cpu move_rate=$move_real_rate peak_mb=$((peak_kb / 1024))"
