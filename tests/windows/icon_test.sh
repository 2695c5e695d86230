#!/usr/bin/env bash
# The programs' icon: read back by another decoder (ImageMagick), 32x32 and 16x16 in 16 colours
# with the picture's colours where the picture has them and its corners transparent, and each
# of its images built into both programs. Usage: icon_test.sh ICO PROGRAM...
set -euo pipefail
ico="$1"
shift
python3 - "$ico" "$@" <<'PY'
import subprocess, sys
ico, programs = sys.argv[1], sys.argv[2:]
failed = []
def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failed.append(what)

def pixels(index):
    out = subprocess.run(["convert", f"{ico}[{index}]", "txt:-"], check=True,
                         capture_output=True, text=True).stdout.split("\n")
    size = tuple(int(v) for v in out[0].split(":")[1].split(",")[:2])
    got = {}
    for line in out[1:]:
        if line:
            xy, rest = line.split(":", 1)
            x, y = (int(v) for v in xy.split(","))
            got[(x, y)] = tuple(int(v) for v in rest.split("(")[1].split(")")[0].split(","))
    return size, got

identify = subprocess.run(["identify", ico], check=True, capture_output=True, text=True).stdout
check(identify.count("4-bit") == 2, "two images of 16 colours:\n" + identify)
NONE, BLACK, WHITE = (0, 0, 0, 0), (0, 0, 0, 255), (255, 255, 255, 255)
CYAN, BLUE, NAVY = (85, 255, 255, 255), (85, 85, 255, 255), (0, 0, 170, 255)
RED, GREY = (255, 85, 85, 255), (85, 85, 85, 255)
# (x, y): colour, for each image: the transparent corner, the sheet's frame and shadow, the top
# view's two faces, the front view's step, the side view, the projection line, the title strip.
want = [
    ((32, 32), {(0, 0): NONE, (1, 1): BLACK, (31, 2): GREY, (2, 2): WHITE, (6, 6): CYAN,
                (12, 6): BLUE, (12, 18): WHITE, (12, 24): BLUE, (24, 24): CYAN,
                (24, 18): BLUE, (5, 13): RED, (26, 28): NAVY, (31, 31): NONE}),
    ((16, 16), {(15, 0): NONE, (0, 0): BLACK, (15, 1): GREY, (1, 1): WHITE, (3, 3): CYAN,
                (5, 3): BLUE, (5, 8): WHITE, (5, 10): BLUE, (10, 10): CYAN, (0, 15): NONE}),
]
for index, (size, colours) in enumerate(want):
    got_size, got = pixels(index)
    check(got_size == size, f"image {index} is {got_size}, wanted {size}")
    wrong = {xy: got.get(xy) for xy, c in colours.items() if got.get(xy) != c}
    check(not wrong, f"image {index}: the picture's colours ({wrong or 'all right'})")

# Each image of the icon file (its bitmap as the file holds it) is in each program.
data = open(ico, "rb").read()
images = []
for i in range(int.from_bytes(data[4:6], "little")):
    entry = data[6 + 16 * i: 22 + 16 * i]
    size, offset = int.from_bytes(entry[8:12], "little"), int.from_bytes(entry[12:16], "little")
    images.append(data[offset:offset + size])
for program in programs:
    body = open(program, "rb").read()
    check(all(image in body for image in images), f"the icon's images are in {program}")
sys.exit(1 if failed else 0)
PY
