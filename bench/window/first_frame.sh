#!/usr/bin/env bash
# Start to the first frame, several starts in a row under one private Xvfb: PLANOVIA at scale 2
# in a folder holding the shipped data, and a bare SDL program that presents one frame
# (bare_sdl_frame.c), one start of each in turn.
# Usage: first_frame.sh PROGRAM DATA_DIR [STARTS]
# Prints, for each, its figures in ms and min / median / max.
set -euo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
starts=${3:-9}
here=$(cd "$(dirname "$0")" && pwd)

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$tmp/first_frame_shim.so" "$here/first_frame_shim.c" -ldl
# shellcheck disable=SC2046
cc -O2 -o "$tmp/bare_sdl_frame" "$here/bare_sdl_frame.c" $(sdl2-config --cflags --libs)

display=""
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1200x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$tmp/work"
cp "$data"/*.* "$tmp/work"/
cd "$tmp/work"

# One start of a command: the ms from exec to its first present.
one() {
  rm -f "$tmp/first_frame"
  ZR_START_NS=$(date +%s%N) ZR_FIRST_FRAME_FILE="$tmp/first_frame" \
    LD_PRELOAD="$tmp/first_frame_shim.so" "$@" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 100); do [ -s "$tmp/first_frame" ] && break; sleep 0.05; done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cat "$tmp/first_frame" 2>/dev/null || echo "?"
}
summary() {  # figures... -> "a b c ... (min / median / max)"
  printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {
    printf "min %s / median %s / max %s", v[1], v[int((NR + 1) / 2)], v[NR]}'
}

planovia=() bare=()
for _ in $(seq "$starts"); do
  planovia+=("$(one "$program" --scale 2 F)")
  bare+=("$(one "$tmp/bare_sdl_frame")")
  sleep 0.3
done
echo "planovia: ${planovia[*]} ($(summary "${planovia[@]}") ms)"
echo "bare SDL: ${bare[*]} ($(summary "${bare[@]}") ms)"
