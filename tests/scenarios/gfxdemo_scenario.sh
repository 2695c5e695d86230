#!/usr/bin/env bash
# Scripted runs of the platform test program: shots are written, 640x480, the same twice; a bad
# script and a script that runs out end with their defined statuses.
set -euo pipefail
demo="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for run in a b; do
  mkdir -p "$work/$run"
  "$demo" --script "$here/gfxdemo/draw.script" --shots "$work/$run" || fail "run $run: status $?"
done
for shot in start after; do
  [ -f "$work/a/$shot.png" ] || fail "no $shot.png"
  cmp -s "$work/a/$shot.png" "$work/b/$shot.png" || fail "$shot.png differs between two runs"
  file "$work/a/$shot.png" | grep -q '640 x 480' || fail "$shot.png is not 640x480"
done
cmp -s "$work/a/start.png" "$work/a/after.png" && fail "the click and keys changed nothing"

printf 'wait 10\nfly away\n' > "$work/bad.script"
set +e
"$demo" --script "$work/bad.script" 2>"$work/err"; status=$?
set -e
[ "$status" -eq 2 ] || fail "bad script: status $status"
grep -q 'line 2: unknown command' "$work/err" || fail "bad script: $(cat "$work/err")"

printf 'key a\n' > "$work/short.script"
set +e
"$demo" --script "$work/short.script" 2>"$work/err"; status=$?
set -e
[ "$status" -eq 124 ] || fail "script that runs out: status $status"
grep -q 'script ended' "$work/err" || fail "script that runs out: $(cat "$work/err")"

set +e
"$demo" --script "$work/absent.script" 2>/dev/null; status=$?
set -e
[ "$status" -eq 2 ] || fail "missing script: status $status"
echo "scripted runs of the test program: ok"
