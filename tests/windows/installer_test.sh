#!/usr/bin/env bash
# The Windows installer in a fresh wine prefix: installed silently, the programs, data, shortcuts
# and uninstaller are in place, the installed PLANOVIA runs a session's script in the class
# folder and leaves the results file the Linux build leaves; the silent uninstall takes the
# programs away and keeps the pupils' results. The zip beside it, unpacked, runs the same session
# in its own folder. Usage: installer_test.sh SETUP.EXE (ZERUROZOD-windows.zip beside it)
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
setup="$(realpath "$1")"
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
failures=0
check() { # what, then a command that must succeed
  local what="$1"
  shift
  if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failures=$((failures + 1)); fi
}

# A fresh prefix: a copy of the project's clean one when there is one (made in seconds).
export WINEPREFIX="$work/prefix"
clean="${XDG_CACHE_HOME:-$HOME/.cache}/zerurozod/wine-prefix"
# The programs are never installed into that one: its copy is as fresh as a new prefix.
[ -d "$clean" ] && cp -a "$clean" "$WINEPREFIX"
run() { "$root/scripts/wine-run.sh" "$@"; }

run "$setup" /S
status=$?
wineserver -w
check "the installer ends with status 0 (it gave $status)" test "$status" -eq 0
programs="$WINEPREFIX/drive_c/Program Files/ZERUROZOD"
class="$WINEPREFIX/drive_c/users/Public/Documents/PLANOVIA"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ZERUROZOD"
for f in planovia.exe relevo.exe SDL2.dll uninstall.exe data/F01.PLV; do
  check "installed: $f" test -f "$programs/$f"
done
for f in F01.PLV D20.PLV planovia.usi Planovia.APR planovia.pcx; do
  check "in the class folder: $f" test -f "$class/$f"
done
for f in PLANOVIA RELEVO "Configuration de PLANOVIA"; do
  check "Start-menu shortcut: $f" test -f "$menu/$f.lnk"
done
# The installer and the uninstaller show the programs' icon (built beside the installer).
has_icon() { # FILE: holds each image of the icon file
  python3 - "$(dirname "$setup")/zerurozod.ico" "$1" <<'PY'
import sys
data, body = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
entries = [data[6 + 16 * i:22 + 16 * i] for i in range(int.from_bytes(data[4:6], "little"))]
images = [data[int.from_bytes(e[12:16], "little"):][:int.from_bytes(e[8:12], "little")]
          for e in entries]
sys.exit(0 if images and all(i in body for i in images) else 1)
PY
}
check "the installer shows the programs' icon" has_icon "$setup"
check "the uninstaller shows the programs' icon" has_icon "$programs/uninstall.exe"

# A session in the class folder, as the shortcut starts it.
scenario="$root/tests/scenarios/planovia_quit_with_q"
mkdir -p "$work/shots"
(cd "$class" && run 'C:\Program Files\ZERUROZOD\planovia.exe' --script \
  "$scenario/planovia_quit_with_q.script" --shots "$work/shots" F >"$work/out" 2>&1)
status=$?
check "the installed PLANOVIA ends the session with status 0 (it gave $status)" test "$status" -eq 0
check "the results file is the Linux build's, byte for byte" \
  cmp "$scenario/expected/DUPONT00.NOT" "$class/DUPONT00.NOT"

run "$programs/uninstall.exe" /S
wineserver -w
check "uninstalled: the programs are gone" test ! -e "$programs/planovia.exe"
check "uninstalled: the shortcuts are gone" test ! -e "$menu/PLANOVIA.lnk"
check "uninstalled: the pupils' results stay" test -f "$class/DUPONT00.NOT"

# The zip: unpacked anywhere, the programs start in their own folder, the class folder.
zip_file="$(dirname "$setup")/ZERUROZOD-windows.zip"
mkdir -p "$work/unpacked" "$work/zip-shots"
check "the zip unpacks" unzip -q "$zip_file" -d "$work/unpacked"
(cd "$work/unpacked/ZERUROZOD" && run ./planovia.exe --script \
  "$scenario/planovia_quit_with_q.script" --shots "$work/zip-shots" F >"$work/zip-out" 2>&1)
status=$?
check "PLANOVIA from the zip ends the session with status 0 (it gave $status)" test "$status" -eq 0
check "PLANOVIA from the zip writes the results file beside itself" \
  cmp "$scenario/expected/DUPONT00.NOT" "$work/unpacked/ZERUROZOD/DUPONT00.NOT"

if [ "$failures" -eq 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
[ "$failures" -eq 0 ]
