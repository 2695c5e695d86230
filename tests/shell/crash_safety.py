#!/usr/bin/env python3
"""Kills PLANOVIA (SIGKILL) at many moments of a scripted session and checks the results files
the folder holds afterwards: every one is whole and parses, and the file of an earlier session
is never lost or changed.

Usage: crash_safety.py PLANOVIA FIXTURES SCRIPT
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# One results line: 24 numbers, the pupil's name, "|", the appreciation, CR LF.
LINE = re.compile(rb"^(-?\d+ ){24}[^|\r\n]*\|[^\r\n]*\r\n$")


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    planovia, fixtures, script = (os.path.abspath(a) for a in sys.argv[1:4])
    folder = tempfile.mkdtemp(prefix="zr-crash-")
    try:
        for pattern in ("exercise/*.PLV", "exercise/planovia.usi", "exercise/Planovia.APR"):
            for path in glob.glob(os.path.join(fixtures, pattern)):
                shutil.copy(path, folder)
        command = [planovia, "--script", script, "--shots", folder, "F"]
        # A whole session first: its file must come through every later crash unchanged.
        done = subprocess.run(command, cwd=folder, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=60)
        if done.returncode != 0:
            fail("the whole session ended with status %d" % done.returncode)
        first = sorted(glob.glob(os.path.join(folder, "*.NOT")))
        if len(first) != 1:
            fail("one results file expected after the whole session, found %d" % len(first))
        with open(first[0], "rb") as f:
            kept = f.read()
        started = time.monotonic()
        process = subprocess.Popen(command, cwd=folder, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        process.wait(timeout=60)
        whole = time.monotonic() - started
        kills = 0
        for k in range(40):
            process = subprocess.Popen(command, cwd=folder, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            time.sleep(whole * k / 40.0)
            if process.poll() is None:
                process.send_signal(signal.SIGKILL)
                kills += 1
            process.wait(timeout=60)
            for path in glob.glob(os.path.join(folder, "*.NOT")):
                with open(path, "rb") as f:
                    text = f.read()
                if not LINE.match(text):
                    fail("after kill %d, %s is not a whole results line: %r"
                         % (k, os.path.basename(path), text[:80]))
            with open(first[0], "rb") as f:
                if f.read() != kept:
                    fail("after kill %d the earlier session's file changed" % k)
        names = sorted(os.path.basename(p) for p in glob.glob(os.path.join(folder, "*.NOT")))
        print("%d runs killed, %d results files, all whole: %s" % (kills, len(names),
                                                                  " ".join(names[:5]) + " ..."))
        if kills == 0:
            fail("no run was killed before its end: the check proved nothing")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
