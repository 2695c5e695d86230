#!/usr/bin/env python3
"""Writes hershey_simplex.inc, the stroke table of the small stroked font, from futural.jhf
(Hershey simplex roman) as installed by the Debian package hershey-fonts-data.

Usage: make_stroked_table.py PATH/TO/futural.jhf > hershey_simplex.inc
Run once; the output is committed so that the build needs nothing beyond the compiler.
"""
import sys

HEADER = """\
// Stroke glyphs of printable ASCII (32..126) for the small stroked font, converted by
// make_stroked_table.py from futural.jhf, the Hershey simplex roman font (Debian package
// hershey-fonts-data). Do not edit by hand: change the script and run it again.
//
// Acknowledgements that the font's licence asks to be distributed with the font data:
//   - The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the
//     U. S. National Bureau of Standards.
//   - The format of the Font data in this distribution was originally created by James Hurt,
//     Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821.
// The licence allows use by anyone for any purpose and conversion to any format except the one
// of the U.S. NTIS distribution.
//
// Each row: character, left and right bound (the advance is right - left), then the strokes as
// "x,y" points in font units (y downwards, capitals from -12 to the baseline at 9, descenders to
// 16), points of one stroke separated by blanks, strokes separated by " | ".
"""


def read_glyphs(path):
    glyphs = []
    pending = ""
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip():
                continue
            pending += line
            count = int(pending[5:8])
            data = pending[8:]
            if len(data) >= 2 * count:
                glyphs.append(data[: 2 * count])
                pending = ""
    return glyphs


def convert(data):
    left = ord(data[0]) - ord("R")
    right = ord(data[1]) - ord("R")
    strokes = [[]]
    for i in range(2, len(data), 2):
        pair = data[i : i + 2]
        if pair == " R":
            strokes.append([])
            continue
        strokes[-1].append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
    strokes = [s for s in strokes if s]
    path = " | ".join(" ".join(f"{x},{y}" for x, y in s) for s in strokes)
    return left, right, path


def c_char(code):
    ch = chr(code)
    if ch in "'\\":
        return "'\\" + ch + "'"
    return "'" + ch + "'"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    glyphs = read_glyphs(sys.argv[1])
    # The file may carry a 96th glyph after "~"; only printable ASCII is taken.
    if len(glyphs) < 95:
        sys.exit(f"expected the 95 glyphs of 32..126, found {len(glyphs)}")
    glyphs = glyphs[:95]
    out = [HEADER]
    for i, data in enumerate(glyphs):
        left, right, path = convert(data)
        out.append(f'{{{c_char(32 + i)}, {left}, {right}, "{path}"}},\n')
    sys.stdout.write("".join(out))


if __name__ == "__main__":
    main()
