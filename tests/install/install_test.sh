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

# A teacher's own files are kept: an exercise of their own, the configuration (even when the
# installation ships one), and a shipped file they changed: an own F01.PLV, an edited
# Planovia.APR, even a file cut short. A shipped file that is missing, or still the launcher's copy
# of an older version, is copied; no copy is left half-way under another name.
cp "$PLANOVIA_HOME/F01.PLV" "$PLANOVIA_HOME/F99.PLV"
printf 'F5  0 0OOO\r\n' >"$PLANOVIA_HOME/PLANOVIA.CFG"
printf 'M5 60 5NNN\r\n' >"$prefix/share/zerurozod/PLANOVIA.CFG"
cp "$PLANOVIA_HOME/F02.PLV" "$PLANOVIA_HOME/F01.PLV"
printf '   Bien travaillé, la classe de 3e B.\r\n' >>"$PLANOVIA_HOME/Planovia.APR"
cp "$PLANOVIA_HOME/Planovia.APR" "$work/teacher.APR"
head -c 100 "$prefix/share/zerurozod/D13.PLV" >"$PLANOVIA_HOME/D13.PLV"
rm "$PLANOVIA_HOME/M07.PLV"
printf 'F\r\n' >>"$prefix/share/zerurozod/M13.PLV"
printf 'F\r\n' >>"$prefix/share/zerurozod/Planovia.APR"
"$prefix/bin/zerurozod" --version >/dev/null 2>"$work/changed.err" || fail "version after changes: status $?"
for f in M07.PLV M13.PLV planovia.pcx; do
  cmp -s "$prefix/share/zerurozod/$f" "$PLANOVIA_HOME/$f" || fail "$f is not the shipped one"
done
cmp -s "$PLANOVIA_HOME/F01.PLV" "$PLANOVIA_HOME/F02.PLV" || fail "the teacher's own F01.PLV was replaced"
cmp -s "$PLANOVIA_HOME/Planovia.APR" "$work/teacher.APR" || fail "the teacher's Planovia.APR was replaced"
[ "$(wc -c <"$PLANOVIA_HOME/D13.PLV")" -eq 100 ] || fail "a D13.PLV the teacher cut was replaced"
grep -q "Planovia.APR kept" "$work/changed.err" || fail "no word of the newer Planovia.APR: $(cat "$work/changed.err")"
if grep -q "F01.PLV kept" "$work/changed.err"; then fail "F01.PLV said newer, though it is not"; fi
cmp -s "$PLANOVIA_HOME/F99.PLV" "$prefix/share/zerurozod/F01.PLV" || fail "a teacher's exercise was changed"
grep -q "F5  0 0OOO" "$PLANOVIA_HOME/PLANOVIA.CFG" || fail "PLANOVIA.CFG was replaced"
# Once the teacher puts the shipped file back, it is the launcher's again and follows updates.
cp "$prefix/share/zerurozod/F01.PLV" "$PLANOVIA_HOME/F01.PLV"
"$prefix/bin/zerurozod" --version >/dev/null 2>&1 || fail "version after the put back: status $?"
printf 'F\r\n' >>"$prefix/share/zerurozod/F01.PLV"
"$prefix/bin/zerurozod" --version >/dev/null 2>&1 || fail "version after an update: status $?"
cmp -s "$prefix/share/zerurozod/F01.PLV" "$PLANOVIA_HOME/F01.PLV" || fail "F01.PLV put back is not updated"
rm "$prefix/share/zerurozod/PLANOVIA.CFG"
leftover=$(find "$PLANOVIA_HOME" -name '.zerurozod-copy*' -o -name '.zerurozod-shipped.*')
[ -z "$leftover" ] || fail "a copy was left: $leftover"
# A copy that fails (here, a folder standing where the file goes) is said, and the rest is done.
rm "$PLANOVIA_HOME/M13.PLV" "$PLANOVIA_HOME/F02.PLV"
mkdir "$PLANOVIA_HOME/M13.PLV"
"$prefix/bin/zerurozod" --version >/dev/null 2>"$work/copy.err" || fail "failed copy: status $?"
grep -q "M13.PLV could not be copied" "$work/copy.err" || fail "no word of the failed copy: $(cat "$work/copy.err")"
cmp -s "$prefix/share/zerurozod/F02.PLV" "$PLANOVIA_HOME/F02.PLV" || fail "F02.PLV not copied after a failure"
[ -z "$(find "$PLANOVIA_HOME" -name '.zerurozod-copy*')" ] || fail "a failed copy was left"
rmdir "$PLANOVIA_HOME/M13.PLV"

# A whole session in the working folder: the pupil's results file stays there.
session="$source/tests/scenarios/planovia_quit_with_q/planovia_quit_with_q.script"
"$prefix/bin/zerurozod" --script "$session" F >"$work/session.out" 2>&1 \
  || fail "session: status $?: $(tail -3 "$work/session.out")"
[ -f "$PLANOVIA_HOME/DUPONT00.NOT" ] || fail "no results file in the working folder: $(ls "$PLANOVIA_HOME")"
[ -f "$PLANOVIA_HOME/F99.PLV" ] || fail "a teacher's exercise is gone"
grep -q "F5  0 0OOO" "$PLANOVIA_HOME/PLANOVIA.CFG" || fail "PLANOVIA.CFG was replaced"

# The installation does not depend on where it was made.
mv "$prefix" "$work/moved"
rm -rf "$PLANOVIA_HOME"
"$work/moved/bin/zerurozod" --script "$session" F >/dev/null 2>&1 || fail "moved: status $?"
[ -f "$PLANOVIA_HOME/DUPONT00.NOT" ] || fail "moved: no results file"
echo "installation: ok"
