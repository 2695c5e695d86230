#!/usr/bin/env bash
# RELEVO as a teacher uses it: the class export of a folder of results files (exact bytes, read
# back by Python's csv module, exit status, no window, the targets it is written to), a scripted
# walk over the list with a report and a deletion, and the class views over a scripted class.
set -euo pipefail
relevo="$1"
fixtures="$2"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/class"
cp "$fixtures"/class/*.NOT "$work/class/"
mkdir "$work/class/X.NOT"
ln -s DUPONT00.NOT "$work/class/Y.NOT"
cd "$work/class"

# Without a display: the export opens no window.
unset DISPLAY WAYLAND_DISPLAY
set +e
"$relevo" --csv - >"$work/out.csv" 2>"$work/err"; status=$?
set -e
[ "$status" -eq 1 ] || fail "export with an unreadable file: status $status"
[ -s "$work/err" ] && fail "export said something: $(cat "$work/err")"
cmp "$work/out.csv" "$here/class_export.csv" || fail "export bytes differ"
set +e
"$relevo" --csv "$work/classe.csv"; status=$?
set -e
[ "$status" -eq 1 ] || fail "export to a file: status $status"
cmp "$work/classe.csv" "$here/class_export.csv" || fail "exported file differs"

python3 - "$work/classe.csv" <<'PY'
import csv, sys
with open(sys.argv[1], encoding="utf-8-sig", newline="") as f:
    rows = list(csv.reader(f, delimiter=";"))
expected = [
    ["Fichier", "Élève", "Date", "Heure de début", "Série", "Minutes de travail",
     "Minutes autorisées", "Niveau de départ", "Niveau maximum", "Niveau d'arrivée",
     "Réussites", "½ réussites", "Échecs", "Note", "Rigueur", "Appréciation", "Remarque"],
    ["DUPONT00.NOT", "DUPONT", "2026-01-05", "09:00:00", "F", "25", "20", "1", "2", "2", "6",
     "2", "2", "14", "5", "Bon travail, continuez ainsi.", ""],
    ["LEROY00.NOT"] + [""] * 15 + ["Fiche illisible : contenu non conforme"],
    ["MARTIN00.NOT", "MARTIN", "2028-02-29", "14:05:09", "", "62", "6", "3", "4", "3", "2",
     "0", "1", "", "0", 'Moins de 10 exercices ; note "non représentative".',
     "Sans notation (rigueur 0)"],
    ["ZOE00.NOT", "ZOÉ", "", "", "M", "10", "0", "5", "8", "8", "12", "0", "0", "20", "9",
     "Excellent.", ""],
]
if rows != expected:
    for got, want in zip(rows, expected):
        if got != want:
            print("got ", got)
            print("want", want)
    sys.exit("csv rows differ")
PY

# A scripted walk, twice: the same screens each time; "Oui" deletes exactly the malformed file.
for run in a b; do
  rm -rf "$work/walk" && mkdir -p "$work/walk" "$work/$run"
  cp "$fixtures"/class/*.NOT "$work/walk/"
  (cd "$work/walk" && "$relevo" --script "$here/walk.script" --shots "$work/$run") \
    || fail "walk $run: status $?"
  [ -e "$work/walk/LEROY00.NOT" ] && fail "walk $run: the malformed file was not deleted"
  for kept in DUPONT00.NOT MARTIN00.NOT ZOE00.NOT; do
    [ -e "$work/walk/$kept" ] || fail "walk $run: $kept was deleted"
  done
done
for shot in hint list report delete deleted; do
  [ -f "$work/a/$shot.png" ] || fail "no $shot.png"
  cmp -s "$work/a/$shot.png" "$work/b/$shot.png" || fail "$shot.png differs between two runs"
done
cmp -s "$work/a/list.png" "$work/a/deleted.png" && fail "the deletion left the list as it was"

# The class views over the scripted class, twice: the same screens each time, the list given back
# as it was after the history, the three views unlike each other.
for run in va vb; do
  rm -rf "$work/views" && mkdir -p "$work/views" "$work/$run"
  cp "$fixtures"/relevo_class/* "$work/views/"
  (cd "$work/views" && "$relevo" --script "$here/class_views.script" --shots "$work/$run") \
    || fail "views $run: status $?"
done
for shot in status history back essai summary; do
  [ -f "$work/va/$shot.png" ] || fail "no $shot.png"
  cmp -s "$work/va/$shot.png" "$work/vb/$shot.png" || fail "$shot.png differs between two runs"
done
cmp -s "$work/va/status.png" "$work/va/back.png" || fail "the history did not give the list back"
cmp -s "$work/va/status.png" "$work/va/history.png" && fail "the history left the list as it was"
cmp -s "$work/va/history.png" "$work/va/summary.png" && fail "the summary is the history"

# The folder of the export: every file readable, status 0.
rm "$work/class/LEROY00.NOT"
"$relevo" --csv "$work/all.csv" || fail "export of readable files: status $?"

# A teacher's private export stays private when it is written again.
chmod 600 "$work/all.csv"
"$relevo" --csv "$work/all.csv" || fail "export over a private file: status $?"
[ "$(stat -c %a "$work/all.csv")" = 600 ] || fail "the export's mode became $(stat -c %a "$work/all.csv")"
# Targets that are no regular file are written as they are, never replaced: a process
# substitution, a FIFO read by another process, a device (as root a null device of the test's
# own, so that a fault cannot replace the system's).
"$relevo" --csv >(gzip >"$work/sub.csv.gz") || fail "export to a process substitution: status $?"
wait $!
gzip -dc "$work/sub.csv.gz" | cmp - "$work/all.csv" || fail "the process substitution got other bytes"
mkfifo "$work/pipe.csv"
timeout 10 cat "$work/pipe.csv" >"$work/fifo.out" &
reader=$!
"$relevo" --csv "$work/pipe.csv" || fail "export to a FIFO: status $?"
wait "$reader" || fail "the FIFO's reader: status $?"
cmp "$work/fifo.out" "$work/all.csv" || fail "the FIFO's reader got other bytes"
[ -p "$work/pipe.csv" ] || fail "the FIFO was replaced"
device=/dev/null
if [ "$(id -u)" -eq 0 ]; then device="$work/null" && mknod "$device" c 1 3; fi
"$relevo" --csv "$device" || fail "export to $device: status $?"
[ -c "$device" ] || fail "$device is no longer a device"
"$relevo" --csv /dev/stdout >"$work/stdout.csv" || fail "export to /dev/stdout: status $?"
cmp "$work/stdout.csv" "$work/all.csv" || fail "/dev/stdout got other bytes"
echo "RELEVO export and walk: ok"
