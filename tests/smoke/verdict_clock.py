#!/usr/bin/env python3
"""Presses J in the PLANOVIA window WINDOW (at scale 1) and prints the seconds until the verdict
box shows: its blue title band over the drawing area.

Usage: verdict_clock.py WINDOW
"""
import struct
import subprocess
import sys
import time

# Points of the verdict box's title band (x 243..412, y 179..192 on the screen), either side of
# its title: all of them in the band's blue is the box, never a drawing.
BAND = tuple((x, y) for x in (250, 265, 395, 408) for y in (180, 186, 191))


def pixels(window):
    """The window's picture: (width, height, function (x, y) -> (r, g, b))."""
    data = subprocess.run(["xwd", "-id", window, "-silent"], check=True,
                          stdout=subprocess.PIPE).stdout
    header = struct.unpack(">25I", data[:100])
    size, width, height, order = header[0], header[4], header[5], header[7]
    bits, line, ncolours = header[11], header[12], header[19]
    masks = header[14:17]
    start = size + 12 * ncolours
    step = bits // 8

    def at(x, y):
        raw = data[start + y * line + x * step:start + y * line + (x + 1) * step]
        value = int.from_bytes(raw, "little" if order == 0 else "big")
        out = []
        for mask in masks:
            shift = (mask & -mask).bit_length() - 1
            out.append((value & mask) >> shift)
        return tuple(out)
    return width, height, at


def band_points(window):
    _, _, at = pixels(window)
    return [at(x, y) for x, y in BAND]


def band_shown(window):
    return all(b > 140 and r < 40 and g < 40 for r, g, b in band_points(window))


def main():
    window = sys.argv[1]
    if band_shown(window):
        print("FAIL: a box is up before the check", file=sys.stderr)
        sys.exit(1)
    started = time.monotonic()
    subprocess.run(["xdotool", "key", "j"], check=True)
    while time.monotonic() - started < 10:
        if band_shown(window):
            print("%.2f" % (time.monotonic() - started))
            return
        time.sleep(0.01)
    print("FAIL: no verdict box within 10 s: %s" % band_points(window)[:3], file=sys.stderr)
    sys.exit(1)


if __name__ == "__main__":
    main()
