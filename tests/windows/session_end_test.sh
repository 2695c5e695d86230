#!/usr/bin/env bash
# The end of the Windows session under PLANOVIA's window: wine's `wineboot --end-session` sends the
# window WM_QUERYENDSESSION then WM_ENDSESSION, as a logoff or a shutdown does. The program must
# end then, as on a stop signal: status 143, the results file whole, the journal's last record
# (the exercise left) written. Usage: session_end_test.sh WINDOWS_BUILD_DIR
set -euo pipefail
build="$(cd "${1:-build/windows}" && pwd)"
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tests/windows/wine_session_start.sh"
ls DUPONT00.NOT >/dev/null 2>&1 || { echo "FAIL: no results file at the start of the session"; exit 1; }
grep -q abandon DUPONT*.JRN 2>/dev/null && { echo "FAIL: the exercise is left before the end"; exit 1; }

"$root/scripts/wine-run.sh" wineboot --end-session >/dev/null 2>&1 &
for _ in $(seq 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: PLANOVIA still runs 15 s after the end of the session"
  exit 1
fi
set +e
wait "$pid"
status=$?
set -e
pid=""
[ "$status" -eq 143 ] || { echo "FAIL: status $status at the end of the session, wanted 143"; exit 1; }
python3 - "$work" <<'PY' || exit 1
import glob, re, sys
folder = sys.argv[1]
line = re.compile(rb"^(-?\d+ ){24}[^|\r\n]*\|[^\r\n]*\r\n$")
results = glob.glob(folder + "/*.NOT")
if len(results) != 1 or not line.match(open(results[0], "rb").read()):
    sys.exit(f"FAIL: not one whole results file: {results}")
journal = glob.glob(folder + "/*.JRN")
lines = open(journal[0]).read().split("\n")[:-1] if len(journal) == 1 else []
if len(lines) < 2 or lines[-1].split(";")[4] != "abandon":
    sys.exit(f"FAIL: the journal does not end on the exercise left: {lines}")
PY
echo "windows session end: 1 passed, 0 failed"
