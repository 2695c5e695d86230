#!/usr/bin/env bash
# Builds PLANOVIA and RELEVO for 64-bit Windows and packages them: build/windows/ZERUROZOD-setup.exe
# (an installer: the programs, SDL2.dll, the shipped data, Start-menu shortcuts, an uninstaller,
# the class folder chosen at install) and build/windows/ZERUROZOD-windows.zip (the same in one
# folder, for machines without installer rights: the programs start in their own folder, which
# is then the class folder). JOBS bounds the build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/zerurozod-ccache}"
export CCACHE_BASEDIR="$PWD"
[ -n "${ZR_SKIP_DEPS:-}" ] || bash scripts/install-deps.sh
bash scripts/windows-deps.sh "$jobs"
cmake --preset windows >/dev/null
cmake --build build/windows -j "$jobs" --target planovia relevo zr_sdl2_dll

out=build/windows
stage="$out/package/ZERUROZOD"
rm -rf "$out/package"
mkdir -p "$stage/data"
for program in planovia relevo; do
  x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$out/bin/$program.exe"
done
cp "$out/bin/SDL2.dll" README.md "$stage/"
cp data/*.PLV data/planovia.usi data/Planovia.APR data/planovia.pcx "$stage/data/"

# The zip: everything in one folder, the shipped files beside the programs.
zip_dir="$out/package/zip/ZERUROZOD"
mkdir -p "$zip_dir"
cp "$stage"/*.exe "$stage"/SDL2.dll "$stage"/README.md "$stage"/data/* "$zip_dir/"
rm -f "$out/ZERUROZOD-windows.zip"
(cd "$out/package/zip" && zip -q -r -X ../../ZERUROZOD-windows.zip ZERUROZOD)

version=$(sed -n -E 's/^project\(zerurozod VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
makensis -V2 -INPUTCHARSET UTF8 -DSTAGE="$(realpath "$stage")" \
  -DOUTFILE="$(realpath "$out")/ZERUROZOD-setup.exe" -DVERSION="$version" \
  -DICON="$(realpath "$out")/zerurozod.ico" \
  packaging/windows/zerurozod.nsi
ls -l "$out/ZERUROZOD-setup.exe" "$out/ZERUROZOD-windows.zip"
