#!/usr/bin/env bash
# Installs what is missing, builds, lays out a working folder with the shipped files and starts
# the program in it. The folder (default ~/planovia, or $PLANOVIA_HOME) keeps pupils' results
# between runs; the shipped files in it are refreshed from data/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"
work="${PLANOVIA_HOME:-$HOME/planovia}"
mkdir -p "$work"
shopt -s nullglob nocaseglob
for f in data/*.plv data/*.usi data/*.apr data/*.pcx; do
  cp -f "$f" "$work/"
done
[ -e "$work/PLANOVIA.CFG" ] || { [ -f data/PLANOVIA.CFG ] && cp data/PLANOVIA.CFG "$work/"; } || true
program=build/release/bin/planovia
[ -x "$program" ] || program=build/release/bin/zr_gfxdemo
program="$(pwd)/$program"
cd "$work"
exec "$program" "$@"
