#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program through the launcher of an
# installation staged in the build folder: the launcher lays out the working folder (default
# ~/planovia, or $PLANOVIA_HOME), which keeps pupils' results between runs, and refreshes the
# shipped files in it from data/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"
stage="$(pwd)/build/release/stage"
cmake --install build/release --prefix "$stage" >/dev/null
exec "$stage/bin/zerurozod" "$@"
