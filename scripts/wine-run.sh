#!/usr/bin/env bash
# Runs a Windows program under wine64, quietly, in the project's own wine prefix (made at the
# first start, which takes a few seconds), with the exit status of the program. The Windows
# preset's tests run through it. WINEPREFIX chooses another prefix.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zerurozod/wine-prefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No dialog offering to fetch the .NET and HTML engines: neither is needed.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
if [ ! -d "$WINEPREFIX" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  # One start makes it, aside, then moves it into place; starts at the same time wait for it.
  (
    flock 9
    if [ ! -d "$WINEPREFIX" ]; then
      fresh="$WINEPREFIX.new.$$"
      rm -rf "$fresh"
      WINEPREFIX="$fresh" "$wine" wineboot --init >/dev/null 2>&1 || true
      WINEPREFIX="$fresh" wineserver -w 2>/dev/null || true
      mv -T "$fresh" "$WINEPREFIX"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "$wine" "$@"
