#!/usr/bin/env python3
"""Runs one scenario folder of tests/scenarios twice and checks what a user sees and keeps.

A scenario folder NAME holds:
  NAME.script  the headless script (a folder without it checks the outcome of a missing script)
  command      the program (planovia or gfxdemo) and its launch parameters, on one line
  status       the exit status the run must end with
  fixtures     optional: globs under tests/fixtures, one a line, copied into the working folder
  output       optional: texts, one a line, that the run must print (stdout and stderr)
  expected/    optional: files the run must leave in the working folder, byte for byte
  shots/       optional: the golden shots, looked at by a person; the run must write exactly
               these shots, pixel for pixel the same

Both runs start from a fresh working folder and must give the same status, output files and
shots byte for byte: a run is deterministic.

Usage: run_scenario.py FOLDER FIXTURES [--exact] NAME=PROGRAM... [--second NAME=PROGRAM...]

With --exact, each shot must equal its golden shot byte for byte, not only pixel for pixel (the
goldens are the Linux build's own files: another build must write the same bytes).

With --second, the second run takes those programs (another build of the same programs, e.g. the
Windows one beside the Linux one), and every file the two runs leave must agree byte for byte.
"""
import glob
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def read_lines(path):
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]


def png_pixels(path):
    """(width, height, RGB bytes) of an 8-bit palette or RGB PNG, as the program writes them."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is not a PNG")
    pos, idat, palette = 8, b"", None
    width = height = depth = colour_type = 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
        elif kind == b"PLTE":
            palette = body
        elif kind == b"IDAT":
            idat += body
    if depth != 8 or colour_type not in (2, 3):
        fail(path + ": only 8-bit palette or RGB images are compared")
    channels = 1 if colour_type == 3 else 3
    stride = width * channels
    raw = zlib.decompress(idat)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        filter_type = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if filter_type == 1:
                row[i] = (row[i] + left) & 0xFF
            elif filter_type == 2:
                row[i] = (row[i] + up) & 0xFF
            elif filter_type == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif filter_type == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[i] = (row[i] + pred) & 0xFF
        rows.append(bytes(row))
        previous = row
    pixels = b"".join(rows)
    if colour_type == 3:
        pixels = b"".join(palette[3 * i:3 * i + 3] for i in pixels)
    return width, height, pixels


def run_once(folder, name, fixtures, programs, work):
    words = read_lines(os.path.join(folder, "command"))
    if len(words) != 1:
        fail("command wants one line: the program and its launch parameters")
    program, *parameters = words[0].split()
    if program not in programs:
        fail("unknown program " + program)
    home = os.path.join(work, "folder")
    shots = os.path.join(work, "shots")
    os.makedirs(home)
    os.makedirs(shots)
    for pattern in read_lines(os.path.join(folder, "fixtures")):
        matches = glob.glob(os.path.join(fixtures, pattern))
        if not matches:
            fail("fixtures: nothing matches " + pattern)
        for path in matches:
            shutil.copy(path, home)
    script = os.path.join(folder, name + ".script")
    result = subprocess.run(
        [programs[program], "--script", script, "--shots", shots, *parameters],
        cwd=home, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    return result.returncode, result.stdout.decode("utf-8", "replace"), home, shots


def files_under(root):
    found = {}
    for base, _, names in os.walk(root):
        for n in names:
            path = os.path.join(base, n)
            with open(path, "rb") as f:
                found[os.path.relpath(path, root)] = f.read()
    return found


def main():
    if len(sys.argv) < 3:
        fail(__doc__)
    folder, fixtures = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    words = sys.argv[3:]
    exact = "--exact" in words
    words = [w for w in words if w != "--exact"]
    cut = words.index("--second") if "--second" in words else len(words)
    programs = {k: os.path.abspath(v) for k, v in (a.split("=", 1) for a in words[:cut])}
    second = dict(programs)
    second.update({k: os.path.abspath(v) for k, v in (a.split("=", 1) for a in words[cut + 1:])})
    name = os.path.basename(folder)
    status_lines = read_lines(os.path.join(folder, "status"))
    if len(status_lines) != 1 or not status_lines[0].strip().isdigit():
        fail("status wants one number")
    expected_status = int(status_lines[0])
    expected_files = files_under(os.path.join(folder, "expected"))
    golden_dir = os.path.join(folder, "shots")
    goldens = sorted(os.listdir(golden_dir)) if os.path.isdir(golden_dir) else []

    work = tempfile.mkdtemp(prefix="zr-scenario-")
    try:
        runs = []
        for run in ("a", "b"):
            status, output, home, shots = run_once(folder, name, fixtures,
                                                   programs if run == "a" else second,
                                                   os.path.join(work, run))
            if status != expected_status:
                fail(f"run {run}: status {status}, expected {expected_status}\n{output}")
            for text in read_lines(os.path.join(folder, "output")):
                if text not in output:
                    fail(f"run {run}: no '{text}' in the output:\n{output}")
            kept = files_under(home)
            for path, content in expected_files.items():
                if path not in kept:
                    fail(f"run {run}: no file {path}")
                if kept[path] != content:
                    fail(f"run {run}: {path} differs from the expected file")
            runs.append((kept, files_under(shots)))

        (kept_a, shots_a), (kept_b, shots_b) = runs
        if shots_a != shots_b:
            fail("the two runs wrote different shots: " +
                 ", ".join(sorted(set(shots_a) ^ set(shots_b)) or
                           [n for n in shots_a if shots_a[n] != shots_b.get(n)]))
        for path in expected_files:
            if kept_a[path] != kept_b[path]:
                fail(f"{path} differs between the two runs")
        if second != programs and kept_a != kept_b:
            fail("the two builds left different files: " +
                 ", ".join(sorted(set(kept_a) ^ set(kept_b)) or
                           [n for n in kept_a if kept_a[n] != kept_b.get(n)]))
        if sorted(shots_a) != goldens:
            fail(f"shots written {sorted(shots_a)}, golden shots {goldens}")
        for shot in goldens:
            got = png_pixels(os.path.join(work, "a", "shots", shot))
            want = png_pixels(os.path.join(golden_dir, shot))
            if got[:2] != (640, 480):
                fail(f"{shot} is {got[0]}x{got[1]}, not 640x480")
            if got != want:
                keep = os.path.join(tempfile.gettempdir(), f"zr-scenario-{name}-{shot}")
                shutil.copy(os.path.join(work, "a", "shots", shot), keep)
                fail(f"{shot} differs from its golden shot; the run's shot is {keep}")
            if exact and files_under(os.path.join(work, "a", "shots"))[shot] != \
                    open(os.path.join(golden_dir, shot), "rb").read():
                fail(f"{shot} has the golden shot's pixels but not its bytes")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"scenario {name}: ok")


if __name__ == "__main__":
    main()
