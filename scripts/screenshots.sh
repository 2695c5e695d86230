#!/usr/bin/env bash
# Makes the README's screenshots again: builds, then runs PLANOVIA headless on
# docs/screenshots/readme.script in a fresh folder holding the shipped files, and writes the shots
# into docs/screenshots/. The run is deterministic: the same sources give the same pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)" --target planovia
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp data/*.PLV data/planovia.usi data/Planovia.APR data/planovia.pcx "$work/"
cd "$work"
"$root/build/release/bin/planovia" --script "$root/docs/screenshots/readme.script" \
  --shots "$root/docs/screenshots" F >/dev/null
echo "docs/screenshots: $(cd "$root/docs/screenshots" && ls ./*.png | tr '\n' ' ')"
