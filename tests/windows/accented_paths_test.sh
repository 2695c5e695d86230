#!/usr/bin/env bash
# The Windows PLANOVIA given paths with accents on its command line (a class under "Élèves"):
# the script is read, the shots and the results file are written where they were asked.
# Usage: accented_paths_test.sh PLANOVIA FIXTURES SCENARIO_FOLDER
set -euo pipefail
planovia="$(realpath "$1")"
fixtures="$(realpath "$2")"
scenario="$(realpath "$3")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
class="$work/Élèves de 3e"
mkdir -p "$class/Séance" "$work/Clichés"
cp "$fixtures"/exercise/*.PLV "$fixtures"/exercise/planovia.usi "$fixtures"/exercise/Planovia.APR \
  "$class/Séance/"
cp "$scenario/$(basename "$scenario").script" "$class/séance.script"
cd "$class/Séance"
"$planovia" --script "$class/séance.script" --shots "$work/Clichés" F >"$work/out" 2>&1 ||
  { echo "FAIL: status $?"; cat "$work/out"; exit 1; }
[ -s "$work/out" ] && { echo "FAIL: the run said:"; cat "$work/out"; exit 1; }
for shot in "$scenario"/shots/*.png; do
  cmp "$shot" "$work/Clichés/$(basename "$shot")" || { echo "FAIL: $(basename "$shot")"; exit 1; }
done
cmp "$scenario/expected/DUPONT00.NOT" "$class/Séance/DUPONT00.NOT" || exit 1
echo "accented paths: ok"
