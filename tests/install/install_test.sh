#!/usr/bin/env bash
# Installs the build under a fresh prefix and uses the installation as a teacher would: the
# files in their places, the desktop entries naming the launcher, and a whole
# session started by the launcher in a new working folder; then the installation moved elsewhere
# still starts. Usage: install_test.sh CMAKE BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake="$1"
build="$2"
source="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
for f in bin/planovia bin/zerurozod share/zerurozod/F01.PLV share/zerurozod/D13.PLV \
         share/zerurozod/planovia.usi share/zerurozod/Planovia.APR share/zerurozod/planovia.pcx \
         share/applications/planovia.desktop share/icons/hicolor/48x48/apps/planovia.png \
         share/icons/hicolor/256x256/apps/planovia.png share/doc/zerurozod/README.md; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/zerurozod" ] || fail "the launcher cannot be run"
grep -qx "Exec=\"$prefix/bin/zerurozod\"" "$prefix/share/applications/planovia.desktop" \
  || fail "the desktop entry does not name the launcher: $(grep Exec "$prefix/share/applications/planovia.desktop")"
if [ -e "$prefix/bin/relevo" ]; then
  grep -q "zerurozod\" relevo" "$prefix/share/applications/relevo.desktop" || fail "no entry for RELEVO"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop entries"
fi

# The launcher makes the working folder and fills it.
export HOME="$work/home"
export PLANOVIA_HOME="$work/classe"
"$prefix/bin/zerurozod" --version >"$work/version.out" 2>&1 || fail "version: status $?"
grep -q "^planovia " "$work/version.out" || fail "not the program: $(cat "$work/version.out")"
for f in F01.PLV M13.PLV planovia.usi Planovia.APR planovia.pcx; do
  [ -f "$PLANOVIA_HOME/$f" ] || fail "$f is not in the working folder"
done

# A teacher's own files are kept: an exercise of their own, a title picture of their own.
echo "mine" >"$PLANOVIA_HOME/planovia.pcx"
cp "$PLANOVIA_HOME/F01.PLV" "$PLANOVIA_HOME/F99.PLV"
printf 'F5  0 0OOO\r\n' >"$PLANOVIA_HOME/PLANOVIA.CFG"

# A whole session in the working folder: the pupil's results file stays there.
session="$source/tests/scenarios/planovia_quit_with_q/planovia_quit_with_q.script"
"$prefix/bin/zerurozod" --script "$session" F >"$work/session.out" 2>&1 \
  || fail "session: status $?: $(tail -3 "$work/session.out")"
[ -f "$PLANOVIA_HOME/DUPONT00.NOT" ] || fail "no results file in the working folder: $(ls "$PLANOVIA_HOME")"
[ -f "$PLANOVIA_HOME/F99.PLV" ] || fail "a teacher's exercise is gone"
grep -qx "mine" "$PLANOVIA_HOME/planovia.pcx" || fail "a teacher's title picture was replaced"
grep -q "F5  0 0OOO" "$PLANOVIA_HOME/PLANOVIA.CFG" || fail "PLANOVIA.CFG was replaced"

# The installation does not depend on where it was made.
mv "$prefix" "$work/moved"
rm -rf "$PLANOVIA_HOME"
"$work/moved/bin/zerurozod" --script "$session" F >/dev/null 2>&1 || fail "moved: status $?"
[ -f "$PLANOVIA_HOME/DUPONT00.NOT" ] || fail "moved: no results file"
echo "installation: ok"
