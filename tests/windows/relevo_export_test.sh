#!/usr/bin/env bash
# The Windows RELEVO's class export, to its standard output and to a file: the same bytes as the
# Linux build's (the CRLF of each row as written, the accents in UTF-8). Wine shows a Unix link
# as a plain file, so the class holds the results files alone.
# Usage: relevo_export_test.sh RELEVO FIXTURES EXPECTED_CSV
set -euo pipefail
relevo="$(realpath "$1")"
expected="$(realpath "$3")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$2"/class/*.NOT "$work/"
cd "$work"
set +e
"$relevo" --csv - >"$work/out.csv" 2>"$work/err"
status=$?
"$relevo" --csv classe.csv 2>>"$work/err"
status_file=$?
set -e
# One file of the class is unreadable: the status says so.
[ "$status" -eq 1 ] && [ "$status_file" -eq 1 ] || { echo "FAIL: status $status, $status_file"; exit 1; }
[ -s "$work/err" ] && { echo "FAIL: the export said: $(cat "$work/err")"; exit 1; }
cmp "$work/out.csv" "$expected" || { echo "FAIL: the export to stdout differs"; exit 1; }
cmp "$work/classe.csv" "$expected" || { echo "FAIL: the exported file differs"; exit 1; }
echo "relevo export: ok"
