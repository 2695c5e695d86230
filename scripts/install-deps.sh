#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with (only those missing).
set -euo pipefail
packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  libsdl2-dev libpng-dev libgtest-dev googletest libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xdotool x11-apps imagemagick
  hershey-fonts-data netpbm
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-data-exchange-dev libtbb-dev
  # NCollection_AliasedArray.hxx, which the modelling headers include, ships in this package.
  libocct-visualization-dev
  # RELEVO's workbook export, and the test that opens the workbook it writes.
  libxlsxwriter-dev python3-openpyxl
  # The Windows build: the cross compiler, wine64 for its tests, makensis and zip for its packages;
  # dpkg-dev unpacks the source packages its libraries are built from.
  g++-mingw-w64-x86-64-posix wine64 nsis zip unzip dpkg-dev
  # The browser pages and their test: the compiler to WebAssembly, the browser that runs them.
  emscripten chromium
  # Results stores on a WebDAV server: the native client, and the server its test starts.
  libcurl4-openssl-dev apache2 apache2-utils
  # The browser test of a class folder behind a proxy that adds the CORS headers.
  nginx-light
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# npm for the browser test's driver: Debian's, unless a node of another origin brought its own
# (which conflicts with Debian's).
if ! command -v npm >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq npm >/dev/null
fi
# The browser test's driver, from npm, in the user's cache (never a browser download: the test
# drives Debian's chromium).
web_modules="${ZR_WEB_MODULES:-$HOME/.cache/zerurozod-web}"
if [ ! -d "$web_modules/node_modules/puppeteer-core" ] && command -v npm >/dev/null; then
  mkdir -p "$web_modules"
  (cd "$web_modules" && npm install --no-audit --no-fund --silent puppeteer-core@25 >/dev/null) ||
    echo "could not install puppeteer-core: the browser test will fail"
fi
