#!/usr/bin/env bash
# The console tests of the Windows build in a real console: wineconsole on a private Xvfb
# display, where the text shows in the console's code page and Ctrl-C comes as its event, and
# where the programs started from it write on it. Usage: console_test.sh TEST_WINDOWS_EXE
# PLANOVIA_EXE RELEVO_EXE
set -euo pipefail
exe="$(realpath "$1")"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tests/smoke/xvfb_window.sh"
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/zerurozod/wine-prefix}"
export WINEDEBUG=-all
"$root/scripts/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true  # the prefix made
# A server left by an earlier test knows no display: the console starts its own, on ours.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
ZR_PLANOVIA_EXE="$(winepath -w "$(realpath "$2")")"
ZR_RELEVO_EXE="$(winepath -w "$(realpath "$3")")"
# A class folder, for the program that goes on to its window.
mkdir -p "$work/class"
cp "$root"/data/*.PLV "$root"/data/planovia.usi "$root"/data/Planovia.APR "$root"/data/planovia.pcx \
  "$work/class/"
ZR_CLASS_FOLDER="$(winepath -w "$work/class")"
export ZR_PLANOVIA_EXE ZR_RELEVO_EXE ZR_CLASS_FOLDER
set +e
timeout 120 wineconsole "$(winepath -w "$exe")" '--gtest_filter=WindowsConsole.*' \
  "--gtest_output=xml:$(winepath -w "$work")\\out.xml" >/dev/null 2>&1
status=$?
set -e
report="$work/out.xml"
[ -f "$report" ] || { echo "FAIL: the test wrote no report (status $status)"; exit 1; }
grep -q 'tests="7" failures="0"' "$report" && ! grep -q '<skipped' "$report" || {
  echo "FAIL: the console tests did not pass in the console:"
  cat "$report"
  exit 1
}
[ -z "${ZR_CONSOLE_REPORT:-}" ] || cp "$report" "$ZR_CONSOLE_REPORT"
echo "console events and the programs on the console: ok"
