#!/usr/bin/env bash
# Installs what is missing, builds the programs, and starts PLANOVIA (or RELEVO, with "relevo"
# first) through the launcher of an installation staged in the build folder. The launcher lays
# out the working folder (default ~/planovia, or $PLANOVIA_HOME), which keeps the pupils' results
# between runs: it copies a shipped file only when it is missing or still an earlier launch's copy,
# never one the teacher changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
# Only what the staged installation holds: the two programs and the icon (no tests, benchmarks
# or tools).
cmake --build build/release -j "$(nproc)" --target planovia relevo zr_icons
stage="$(pwd)/build/release/stage"
cmake --install build/release --prefix "$stage" >/dev/null
exec "$stage/bin/zerurozod" "$@"
