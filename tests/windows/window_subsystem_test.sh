#!/usr/bin/env bash
# The Windows programs are of the window subsystem (no console opens beside the window), and
# what they write still reaches a pipe or a file when their output is redirected: the help, the
# errors, the exit status. Usage: window_subsystem_test.sh PLANOVIA_EXE RELEVO_EXE WINE_DIR (the
# folder of the programs run through the emulator).
set -euo pipefail
wine_dir="$3"
for exe in "$1" "$2"; do
  subsystem=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n -E 's/^Subsystem[[:space:]]+//p')
  case "$subsystem" in
    *"(Windows GUI)"*) ;;
    *) echo "FAIL: $(basename "$exe") has subsystem '$subsystem'"; exit 1 ;;
  esac
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# To a pipe and to a file.
"$wine_dir/planovia" --help | cat >"$work/pipe"
grep -q '^planovia \[options\] \[F|M|D\]' "$work/pipe" || { echo "FAIL: no help through the pipe"; exit 1; }
"$wine_dir/relevo" --help >"$work/file"
grep -q '^relevo \[options\]' "$work/file" || { echo "FAIL: no help in the file"; exit 1; }
# An error on standard error, its status kept.
set +e
"$wine_dir/relevo" --csv 2>"$work/err" | cat >/dev/null
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 2 ] || { echo "FAIL: status $status for a missing --csv file name"; exit 1; }
grep -q '^relevo: ' "$work/err" || { echo "FAIL: no error on standard error"; exit 1; }
echo "window subsystem: ok"
