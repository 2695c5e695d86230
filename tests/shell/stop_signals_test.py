#!/usr/bin/env python3
"""SIGTERM and SIGINT sent to the real PLANOVIA and RELEVO at the logo, in the start dialog, on
the working screen and at the report: the exit status, the time the program takes to end, and the
results file it leaves. The headless script holds (`hold`) where the signal is to come; the test
sends it from outside once the program says it holds. Also a recording on a full device, and the
window backend (SDL's dummy driver) ending on a signal within a second.

Usage: stop_signals_test.py PLANOVIA RELEVO DATA FIXTURES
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

FAILED = []
LINE = re.compile(rb"^(-?\d+ ){24}[^|\r\n]*\|[^\r\n]*\r\n$")

START = "clock 2026-03-02 10:00:00\n"
DIALOG = START + "wait 9000\ntype Martin\nkey Enter\nwait 100\nkey Enter\nwait 500\n"
WORK = DIALOG + "key Enter\nwait 300\n"
# One exercise failed at both checks: the two verdicts, "Nouvel exercice", the level message.
FAILED_EXERCISE = ("key J\nwait 3000\nkey Enter\nwait 100\nkey J\nwait 3000\nkey Enter\nwait 100\n"
                   "key N\nwait 300\nkey Enter\nwait 300\n")


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        FAILED.append(what)


def held_run(command, folder, script_text, sig, env=None):
    """Runs the command on the script, sends `sig` once it holds; (status, seconds to end)."""
    script = os.path.join(folder, "run.script")
    with open(script, "w") as f:
        f.write(script_text)
    errors = open(os.path.join(folder, "stderr.txt"), "w+")
    process = subprocess.Popen([command[0], "--script", script] + command[1:], cwd=folder,
                               stdout=subprocess.DEVNULL, stderr=errors, env=env)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline and process.poll() is None:
        errors.seek(0)
        if "holding for a signal" in errors.read():
            break
        time.sleep(0.01)
    sent = time.monotonic()
    process.send_signal(sig)
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        status = process.wait()
    errors.seek(0)
    said = errors.read()
    errors.close()
    if "holding for a signal" not in said:
        print("     the run never held:\n" + said)
    return status, time.monotonic() - sent


def class_folder(data):
    folder = tempfile.mkdtemp(prefix="zr-stop-")
    for name in glob.glob(os.path.join(data, "*.PLV")) + [
            os.path.join(data, n) for n in ("planovia.usi", "Planovia.APR", "planovia.pcx")]:
        shutil.copy(name, folder)
    return folder


def results(folder):
    found = sorted(glob.glob(os.path.join(folder, "*.NOT")))
    texts = []
    for path in found:
        with open(path, "rb") as f:
            texts.append(f.read())
    return texts


def journal_lines(folder):
    found = sorted(glob.glob(os.path.join(folder, "*.JRN")))
    if len(found) != 1:
        return []
    with open(found[0], "rb") as f:
        return f.read().decode("ascii").split("\n")[:-1]


def fields(text):
    return [int(v) for v in text.split(b"|")[0].split()[:24]]


def planovia_cases(planovia, data):
    # (where, script up to the hold, signal, status, results files expected)
    cases = [
        ("the logo", START + "wait 300\n", signal.SIGTERM, 143, 0),
        ("the logo", START + "wait 300\n", signal.SIGINT, 130, 0),
        ("the start dialog", START + "wait 9000\ntype Mar\n", signal.SIGTERM, 143, 0),
        ("the start dialog", START + "wait 9000\ntype Mar\n", signal.SIGINT, 130, 0),
        ("the level window", DIALOG, signal.SIGTERM, 143, 1),
        ("the report", WORK + "key Q\nwait 300\nkey O\nwait 2000\n", signal.SIGTERM, 143, 1),
        ("the report", WORK + "key Q\nwait 300\nkey O\nwait 2000\n", signal.SIGINT, 130, 1),
    ]
    for where, script, sig, want, files in cases:
        folder = class_folder(data)
        status, seconds = held_run([planovia, "F"], folder, script + "hold\nwait 60000\n", sig)
        name = signal.Signals(sig).name
        check(status == want, f"{name} at {where}: status {status}, wanted {want}")
        check(seconds < 1.0, f"{name} at {where}: ended {seconds:.2f} s after the signal")
        texts = results(folder)
        check(len(texts) == files and all(LINE.match(t) for t in texts),
              f"{name} at {where}: {len(texts)} whole results files, wanted {files}")
        shutil.rmtree(folder, ignore_errors=True)

    # SIGTERM on the working screen after two failed exercises and two minutes more: the file
    # holds both exercises and the time up to the signal, not up to the last exercise.
    folder = class_folder(data)
    script = WORK + FAILED_EXERCISE * 2 + "wait 120000\nhold\nwait 60000\n"
    status, seconds = held_run([planovia, "F"], folder, script, signal.SIGTERM)
    check(status == 143, f"SIGTERM on the working screen: status {status}")
    check(seconds < 1.0, f"SIGTERM on the working screen: ended {seconds:.2f} s after it")
    texts = results(folder)
    check(len(texts) == 1 and LINE.match(texts[0]) is not None, "one whole results file")
    if texts:
        f = fields(texts[0])
        check(f[21] == 2, f"the file holds the two failed exercises (failures {f[21]})")
        worked = f[10] * 3600 + f[11] * 60 + f[12]
        check(worked >= 120, f"the worked time runs to the signal ({worked} s)")
    # The journal beside it: the two failures, then the exercise the signal left.
    lines = journal_lines(folder)
    verdicts = [line.split(";")[4] for line in lines[1:]]
    check(lines[:1] == ["# journal 1"] and verdicts == ["echec", "echec", "abandon"],
          f"the journal holds both failures and the exercise left ({lines})")
    if len(lines) == 4:
        check(int(lines[3].split(";")[5]) >= 120, f"the exercise left counts its time ({lines[3]})")
    shutil.rmtree(folder, ignore_errors=True)

    # SIGTERM while the correction is shown: the exercise had its verdict, failed twice.
    folder = class_folder(data)
    script = WORK + FAILED_EXERCISE[:FAILED_EXERCISE.index("key N")] + "hold\nwait 60000\n"
    status, seconds = held_run([planovia, "F"], folder, script, signal.SIGTERM)
    check(status == 143, f"SIGTERM in the correction: status {status}")
    lines = journal_lines(folder)
    check(len(lines) == 2 and lines[1].split(";")[4] == "echec",
          f"SIGTERM in the correction: the journal has the failure ({lines})")
    shutil.rmtree(folder, ignore_errors=True)

    # SIGINT on the working screen asks the quit question; "O" ends the session as Q does.
    folder = class_folder(data)
    script = WORK + "hold\nwait 300\nkey O\nwait 3000\nkey Enter\nwait 6000\n"
    status, seconds = held_run([planovia, "F"], folder, script, signal.SIGINT)
    check(status == 0, f"SIGINT on the working screen asks to quit: status {status}")
    texts = results(folder)
    check(len(texts) == 1 and LINE.match(texts[0]) is not None,
          "the session left through the question has its results file")
    shutil.rmtree(folder, ignore_errors=True)


def relevo_cases(relevo, fixtures):
    for sig, want in ((signal.SIGTERM, 143), (signal.SIGINT, 130)):
        folder = tempfile.mkdtemp(prefix="zr-stop-relevo-")
        for path in glob.glob(os.path.join(fixtures, "class", "*.NOT")):
            shutil.copy(path, folder)
        status, seconds = held_run([relevo], folder, START + "wait 3000\nhold\nwait 60000\n", sig)
        name = signal.Signals(sig).name
        check(status == want, f"RELEVO, {name} at its list: status {status}, wanted {want}")
        check(seconds < 1.0, f"RELEVO, {name}: ended {seconds:.2f} s after the signal")
        shutil.rmtree(folder, ignore_errors=True)


def signalled_window(command, folder, env, sig, after):
    """Starts a window program, sends `sig` after `after` seconds; (status, seconds to end)."""
    process = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    time.sleep(after)
    sent = time.monotonic()
    process.send_signal(sig)
    try:
        status = process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        status = process.wait()
    return status, time.monotonic() - sent


def window_cases(planovia, relevo, data, fixtures):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    folder = class_folder(data)
    run = subprocess.run([planovia, "--record", "/dev/full", "F"], cwd=folder, env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=30)
    said = run.stderr.decode("utf-8", "replace")
    check(run.returncode != 0 and "cannot record to /dev/full: No space left on device" in said,
          f"--record /dev/full is refused: status {run.returncode}, {said.strip()!r}")
    # The window's program rests between inputs; a signal must still end it within a second:
    # at the logo (0.5 s in), and in the start dialog, which waits for the name (5 s in).
    for sig, after, want, where in ((signal.SIGTERM, 0.5, 143, "the logo"),
                                    (signal.SIGINT, 5.0, 130, "the start dialog")):
        status, seconds = signalled_window([planovia, "F"], folder, env, sig, after)
        name = signal.Signals(sig).name
        check(status == want, f"window, {name} at {where}: status {status}, wanted {want}")
        check(seconds < 1.0, f"window, {name} at {where}: ended {seconds:.2f} s after it")
    # RELEVO's list waits for a key and nothing else: its rest must still end on the signal.
    for path in glob.glob(os.path.join(fixtures, "class", "*.NOT")):
        shutil.copy(path, folder)
    status, seconds = signalled_window([relevo], folder, env, signal.SIGTERM, 1.5)
    check(status == 143, f"window, RELEVO's list, SIGTERM: status {status}")
    check(seconds < 1.0, f"window, RELEVO's list, SIGTERM: ended {seconds:.2f} s after it")
    shutil.rmtree(folder, ignore_errors=True)


def main():
    planovia, relevo, data, fixtures = (os.path.abspath(a) for a in sys.argv[1:5])
    planovia_cases(planovia, data)
    relevo_cases(relevo, fixtures)
    window_cases(planovia, relevo, data, fixtures)
    if FAILED:
        print(f"{len(FAILED)} failed")
        sys.exit(1)
    print("all passed")


if __name__ == "__main__":
    main()
