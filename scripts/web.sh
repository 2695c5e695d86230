#!/usr/bin/env bash
# The browser pages: `build` compiles PLANOVIA and RELEVO to WebAssembly with Debian's emscripten
# into build/web/ (the folder a school puts on any static web server), `serve [PORT]` serves that
# folder on this machine, `test` runs the browser test (tests/web/) against it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
out="$root/build/web"
tree="$root/build/web-cmake"
# Debian's emscripten runs its JS tools on Debian's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zerurozod-ccache}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"

build() {
  command -v emcmake >/dev/null || { echo "web.sh: emscripten is not installed" >&2; return 1; }
  emcmake cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZR_WERROR=ON \
    >/dev/null
  cmake --build "$tree" -j "${JOBS:-3}" --target planovia relevo
  mkdir -p "$out"
  for p in planovia relevo; do
    cp "$tree/bin/$p.js" "$tree/bin/$p.wasm" "$tree/bin/$p.data" "$out/"
  done
  cp src/platform/web/pages/*.html src/platform/web/pages/page.js \
    src/platform/web/pages/page.css src/platform/web/pages/enseignant.js "$out/"
  echo "web.sh: pages in build/web"
}

case "${1:-}" in
  build) build ;;
  serve)
    [ -f "$out/planovia.html" ] || build
    echo "http://localhost:${2:-8000}/planovia.html"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "${2:-8000}"
    ;;
  test) exec bash tests/web/browser_test.sh ;;
  *)
    echo "usage: web.sh build | serve [PORT] | test" >&2
    exit 2
    ;;
esac
