#!/usr/bin/env bash
# Builds the libraries the Windows programs link (SDL2, zlib, libpng) and GoogleTest for their
# tests, for 64-bit Windows with the mingw-w64 cross compiler, from Debian's own source packages of
# the versions the Linux build uses. They are built once per version into a cache outside the
# clone (a fresh clone finds them there) and build/windows-deps points at it.
# Usage: windows-deps.sh [JOBS]; prints nothing but the folder when everything was cached.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${1:-${JOBS:-$(nproc)}}"
root="$PWD"

# The upstream version of the installed package (no epoch, no Debian revision): the archive may
# have moved on to a later revision of the same version meanwhile, which is the one fetched.
version_of() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null | sed -E 's/^[0-9]+://; s/-[^-]*$//; s/[+~]dfsg.*//'
}
sdl_version=$(version_of libsdl2-dev)
zlib_version=$(version_of zlib1g-dev)
png_version=$(version_of libpng-dev)
gtest_version=$(version_of googletest)
if [ -z "$sdl_version" ] || [ -z "$zlib_version" ] || [ -z "$png_version" ] ||
  [ -z "$gtest_version" ]; then
  echo "windows-deps: libsdl2-dev, zlib1g-dev, libpng-dev and googletest must be installed" >&2
  exit 1
fi
key="sdl2-${sdl_version}_zlib-${zlib_version}_png-${png_version}_gtest-${gtest_version}"
cache="${ZR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zerurozod}/windows-deps/$key"
mkdir -p build
if [ -f "$cache/done" ]; then
  ln -sfn "$cache" build/windows-deps
  exit 0
fi

work=$(mktemp -d)
trap 'wait; rm -rf "$work"' EXIT
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" \
  "$work/src"

# Source indexes of the archives the system installs from, in a private apt state: the system's
# own lists and configuration stay as they are.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && grep -q '^URIs:.*debian' "$f" || continue
  # The main archive and its updates; the security archive's pool is not always reachable.
  awk -v RS= -v ORS='\n\n' '!/security/' "$f" | sed -E 's/^Types:.*/Types: deb-src/' \
    >"$work/apt/parts/$(basename "$f")"
done
touch "$work/apt/sources.list"
if [ -f /etc/apt/sources.list ]; then
  sed -n -E '/security/d; s/^deb (.*debian.*)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/sources.list"
fi
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
  -o "Dir::Etc::SourceParts=$work/apt/parts" -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=root" -qq)
apt-get "${apt_options[@]}" update
(cd "$work/src" &&
  apt-get "${apt_options[@]}" source libsdl2 zlib libpng1.6 >/dev/null)

prefix="$work/prefix"
toolchain="$root/cmake/mingw-w64.cmake"
build() { # NAME SOURCE-FOLDER CMAKE-OPTIONS...
  local name="$1" source="$2"
  shift 2
  cmake -S "$source" -B "$work/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_C_COMPILER_LAUNCHER= -DCMAKE_CXX_COMPILER_LAUNCHER= "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    {
      tail -n 30 "$work/$name.log" >&2
      echo "windows-deps: building $name failed" >&2
      return 1
    }
}
source_of() { find "$work/src" -maxdepth 1 -type d -name "$1-*" | head -n 1; }

# zlib's own build wants the Windows resource files its Debian source leaves out: its few files
# are compiled here into the static library libpng links.
build_zlib() {
  local source objects=()
  source="$(source_of zlib)"
  mkdir -p "$work/build-zlib" "$prefix/lib" "$prefix/include"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    x86_64-w64-mingw32-gcc-posix -O2 -c "$source/$c.c" -o "$work/build-zlib/$c.o"
    objects+=("$work/build-zlib/$c.o")
  done
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp "$source/zlib.h" "$source/zconf.h" "$prefix/include/"
}

# SDL2 (its test programs are not needed) and GoogleTest (the source Debian's googletest package
# ships) build beside zlib and libpng, which needs zlib.
build sdl2 "$(source_of libsdl2)" -DSDL_TEST=OFF -DSDL_SHARED=ON -DSDL_STATIC=OFF &
sdl_pid=$!
build googletest /usr/src/googletest -DBUILD_GMOCK=OFF &
gtest_pid=$!
build_zlib
build libpng "$(source_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
wait "$sdl_pid"
wait "$gtest_pid"

mkdir -p "$(dirname "$cache")"
rm -rf "$cache.new"
cp -a "$prefix" "$cache.new"
touch "$cache.new/done"
rm -rf "$cache"
mv "$cache.new" "$cache"
ln -sfn "$cache" build/windows-deps
echo "windows-deps: built into $cache"
