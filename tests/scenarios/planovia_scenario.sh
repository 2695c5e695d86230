#!/usr/bin/env bash
# Scripted sessions of PLANOVIA in a folder of fixture exercises: the session loop runs exercise
# after exercise, the same script gives the same screens, and missing files end the run with
# their defined outcome.
set -euo pipefail
planovia="$1"
fixtures="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/folder"
cp "$fixtures"/exercise/*.PLV "$fixtures"/exercise/planovia.usi "$work/folder/"
cd "$work/folder"
for run in a b; do
  mkdir -p "$work/$run"
  "$planovia" --script "$here/planovia/two_exercises.script" --shots "$work/$run" F \
    || fail "run $run: status $?"
done
for shot in first second; do
  [ -f "$work/a/$shot.png" ] || fail "no $shot.png"
  cmp -s "$work/a/$shot.png" "$work/b/$shot.png" || fail "$shot.png differs between two runs"
done
cmp -s "$work/a/first.png" "$work/a/second.png" && fail "Enter did not bring the next exercise"

# No exercise of the series: the pupil is told, the run ends with "file not found".
printf 'wait 100\nshot empty\nkey Enter\n' > "$work/empty.script"
set +e
"$planovia" --script "$work/empty.script" --shots "$work" M >/dev/null 2>&1; status=$?
set -e
[ "$status" -eq 2 ] || fail "empty series: status $status"
[ -f "$work/empty.png" ] || fail "empty series: no shot of the message"

# Without the decoy file the program cannot prepare puzzles.
rm planovia.usi
set +e
"$planovia" --script "$here/planovia/two_exercises.script" F >"$work/out" 2>&1; status=$?
set -e
[ "$status" -eq 2 ] || fail "missing decoys: status $status"
grep -q "Un fichier est absent" "$work/out" || fail "missing decoys: $(cat "$work/out")"
echo "scripted sessions of PLANOVIA: ok"
