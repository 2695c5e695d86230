#!/usr/bin/env python3
"""Runs the include checker over the tree in upward/, where each include the checker must report
ends in `// caught: TEXT` (TEXT a part of the report) and every other include must pass.
Usage: check_includes_test.py CHECKER FIXTURE_ROOT"""
import pathlib
import re
import subprocess
import sys

MARK = re.compile(r"//\s*caught:\s*(.+?)\s*$")
REPORT = re.compile(r"^(\S+?):(\d+): (.*)$")


def expected(root: pathlib.Path) -> dict:
    marks = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".c", ".inc") or not path.is_file():
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = MARK.search(line)
            if m:
                marks[(path.relative_to(root).as_posix(), number)] = m.group(1)
    return marks


def main() -> int:
    checker, root = sys.argv[1], pathlib.Path(sys.argv[2])
    run = subprocess.run([sys.executable, checker, str(root)], capture_output=True, text=True)
    reported, faults = {}, []
    for line in run.stdout.splitlines():
        m = REPORT.match(line)
        if m:
            reported[(m.group(1), int(m.group(2)))] = m.group(3)
        elif not line.endswith("include(s) against the layer order"):
            faults.append(f"reported, not at an include: {line}")
    marks = expected(root)
    for where, text in sorted(marks.items()):
        if where not in reported:
            faults.append(f"{where[0]}:{where[1]}: not reported (expected '{text}')")
        elif text not in reported[where]:
            faults.append(f"{where[0]}:{where[1]}: reported '{reported[where]}', expected '{text}'")
    for where, text in sorted(reported.items()):
        if where not in marks:
            faults.append(f"{where[0]}:{where[1]}: reported but allowed: {text}")
    if run.returncode != 1:
        faults.append(f"the checker exited with {run.returncode}, not 1")
    for fault in faults:
        print(fault)
    print(f"{len(marks)} include(s) to catch, {len(faults)} fault(s)")
    return 1 if faults or not marks else 0


if __name__ == "__main__":
    sys.exit(main())
