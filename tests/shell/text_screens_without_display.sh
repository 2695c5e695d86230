#!/usr/bin/env bash
# The teacher's text screens on a terminal with no display (a remote shell): no DISPLAY, no
# WAYLAND_DISPLAY, and a video driver that cannot start. ? and # run to their end; @ asks its
# questions (finding F01 for "f1") and only then says that it has no display for the session.
# Usage: text_screens_without_display.sh PLANOVIA DATA_FOLDER
set -euo pipefail
planovia=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data/F01.PLV" "$work/"
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
bare() { env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$planovia" "$@"; }

# ?: six pages, a key for each.
status=0
printf '\n\n\n\n\n\n' | bare '?' >help.out 2>help.err || status=$?
[ "$status" -eq 0 ] || fail "? ended with $status: $(cat help.err)"
grep -q "PERSONNALISATION" help.out || fail "? did not show its first page"
grep -q "C'est à vous" help.out || fail "? did not reach its last page"
[ ! -s help.err ] || fail "? wrote to stderr: $(cat help.err)"

# #: Moyen, rigour 7, 30 minutes, no exercise limit, lines on, tooltips off, names on, confirmed.
status=0
printf 'M\nM\n7\n30\n0\nO\nN\nO\nO\n\n' | bare '#' >cfg.out 2>cfg.err || status=$?
[ "$status" -eq 0 ] || fail "# ended with $status: $(cat cfg.err)"
[ "$(cat PLANOVIA.CFG)" = $'M7 30 0ONO\r' ] || fail "PLANOVIA.CFG holds '$(od -c PLANOVIA.CFG)'"
[ ! -s cfg.err ] || fail "# wrote to stderr: $(cat cfg.err)"

# @: the questions, then the session needs the display it does not have.
status=0
printf 'f1\n5\n2\n' | bare '@' >viewer.out 2>viewer.err || status=$?
[ "$status" -eq 1 ] || fail "@ ended with $status"
grep -q "Choisissez de 1 à 4" viewer.out || fail "@ did not ask for the arrangement"
if grep -q "absent du dossier" viewer.out; then fail "@ did not find F01 for f1"; fi
grep -q "no display" viewer.err || fail "@ did not say that it has no display: $(cat viewer.err)"
ls ./*.NOT >/dev/null 2>&1 && fail "@ left a results file without a session"
echo "text screens ran without a display"
