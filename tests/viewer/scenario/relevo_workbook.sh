#!/usr/bin/env bash
# RELEVO's class workbook as a teacher gets it: written from the scripted class, opened with
# openpyxl, its sheets, cells and their types, the chart and the print set-up checked; the exit
# status and the target rules of the CSV export.
set -euo pipefail
relevo="$1"
fixtures="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The interpreter that has openpyxl (the install script puts it in the system's Python).
python=""
for p in python3 /usr/bin/python3; do
  if command -v "$p" >/dev/null && "$p" -c "import openpyxl" 2>/dev/null; then python="$p"; break; fi
done
[ -n "$python" ] || fail "no Python with openpyxl (scripts/install-deps.sh installs it)"

mkdir -p "$work/4e B"
cp "$fixtures"/relevo_class/* "$work/4e B/"
cd "$work/4e B"
unset DISPLAY WAYLAND_DISPLAY
set +e
"$relevo" --xlsx classe.xlsx 2>"$work/err"; status=$?
set -e
[ "$status" -eq 1 ] || fail "workbook with a malformed file: status $status"
[ -s "$work/err" ] && fail "the workbook said something: $(cat "$work/err")"

"$python" - classe.xlsx "$(date +%d/%m/%Y)" <<'PY'
import datetime, sys
import openpyxl

wb = openpyxl.load_workbook(sys.argv[1])
today = sys.argv[2]
def check(ok, what):
    if not ok:
        sys.exit("workbook: " + what)

check(wb.sheetnames == ["Séances", "Élèves", "Exercices"], f"sheets {wb.sheetnames}")
for ws in wb:
    check(ws.page_setup.orientation == "landscape", f"{ws.title}: not landscape")
    check(ws.sheet_properties.pageSetUpPr.fitToPage, f"{ws.title}: not fitted to the page")
    check(ws.page_setup.fitToWidth in (None, 1) and ws.page_setup.fitToHeight == 0,
          f"{ws.title}: fit {ws.page_setup.fitToWidth} x {ws.page_setup.fitToHeight}")
    check(ws.oddHeader.left.text == "Classe : 4e B", f"{ws.title}: header {ws.oddHeader.left.text!r}")
    check(ws.oddHeader.right.text == "Exporté le " + today,
          f"{ws.title}: header {ws.oddHeader.right.text!r}")

s = wb["Séances"]
rows = list(s.iter_rows(values_only=True))
header = rows[0]
check(header[:4] == ("Fichier", "Élève", "Date", "Heure de début"), f"header {header}")
by_file = {r[0]: r for r in rows[1:]}
# Ten sessions and the malformed file; the essai file left out.
check(sorted(by_file) == ["BERNAR00.NOT", "BERNAR01.NOT", "BERNAR02.NOT", "BERNAR03.NOT",
                          "CASSE00.NOT", "DUPONT00.NOT", "DUPONT01.NOT", "DUPONT02.NOT",
                          "LEROY00.NOT", "MARTIN00.NOT", "MARTIN01.NOT"], f"files {sorted(by_file)}")
col = {name: k for k, name in enumerate(header)}
d = by_file["DUPONT01.NOT"]
check(d[col["Élève"]] == "DUPONT", "pupil")
check(d[col["Date"]] == datetime.datetime(2026, 1, 12), f"date {d[col['Date']]!r}")
check(d[col["Heure de début"]] == datetime.time(9, 5), f"start {d[col['Heure de début']]!r}")
check(d[col["Temps de travail"]] == datetime.timedelta(minutes=30), "worked time")
check(d[col["Note"]] == 14 and isinstance(d[col["Note"]], int), f"note {d[col['Note']]!r}")
check(d[col["Niveau d'arrivée"]] == 3, "arrival level")
check(d[col["Exercices du journal"]] == 3, "journal exercises")
cell = s.cell(row=[r[0] for r in rows].index("DUPONT01.NOT") + 1, column=col["Date"] + 1)
check(cell.is_date and cell.number_format == "dd/mm/yyyy", f"the date cell is {cell.number_format}")
# A text that looks like a formula is a text cell holding exactly what the pupil's file holds.
formula = s.cell(row=[r[0] for r in rows].index("DUPONT02.NOT") + 1, column=col["Appréciation"] + 1)
check(formula.data_type == "s" and formula.value == "=SOMME(A1:A9)",
      f"appreciation {formula.data_type} {formula.value!r}")
leroy = by_file["LEROY00.NOT"]
check(leroy[col["Note"]] is None and leroy[col["Remarque"]] == "Sans notation (rigueur 0)", "rigour 0")
casse = by_file["CASSE00.NOT"]
check(all(v is None for v in casse[1:-1]) and casse[-1] == "Fiche illisible : contenu non conforme",
      f"malformed {casse}")

e = wb["Élèves"]
pupils = [r for r in e.iter_rows(min_row=2, values_only=True)]
check([p[0] for p in pupils] == ["BERNARD", "DUPONT", "LEROY", "MARTIN"], f"pupils {pupils}")
dupont = pupils[1]
check(dupont[1:3] == (3, 11) and abs(dupont[3] - 37 / 3) < 1e-9 and dupont[4] == 4
      and dupont[6] == "en baisse", f"DUPONT {dupont}")
check(pupils[2][2] is None and pupils[2][6] is None, f"LEROY {pupils[2]}")
check(len(e._charts) == 1, "no chart of the notes")

x = wb["Exercices"]
drawings = [r for r in x.iter_rows(min_row=2, values_only=True)]
check([r[0] for r in drawings] == ["F11.PLV", "F07.PLV", "F03.PLV", "F05.PLV"], f"{drawings}")
check(drawings[0][1:7] == (5, 0, 2, 3, 0, 0.4), f"F11 {drawings[0]}")
check(x.cell(row=2, column=7).number_format == "0%", "the rate is no percentage")
PY

# The target rules of the CSV export: standard output, a private file stays private, a bare
# name is the file of that name here, a missing value is refused.
"$relevo" --xlsx - >"$work/out.xlsx" || [ $? -eq 1 ] || fail "--xlsx -: status"
"$python" -c "import openpyxl,sys; openpyxl.load_workbook(sys.argv[1])" "$work/out.xlsx" \
  || fail "standard output got no workbook"
rm CASSE00.NOT
touch "$work/private.xlsx" && chmod 600 "$work/private.xlsx"
"$relevo" --xlsx "$work/private.xlsx" || fail "workbook of readable files: status $?"
[ "$(stat -c %a "$work/private.xlsx")" = 600 ] || fail "the workbook's mode became $(stat -c %a "$work/private.xlsx")"
set +e
"$relevo" --xlsx 2>"$work/err"; status=$?
set -e
[ "$status" -eq 2 ] && grep -q -- "--xlsx needs a value" "$work/err" || fail "--xlsx without a value: $status"
set +e
"$relevo" --xlsx "$work/no/such/folder.xlsx" 2>"$work/err"; status=$?
set -e
[ "$status" -eq 3 ] || fail "a target in a missing folder: status $status"
echo "RELEVO workbook: ok"
