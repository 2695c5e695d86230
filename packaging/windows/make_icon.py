#!/usr/bin/env python3
"""Writes the Windows icon of PLANOVIA, RELEVO and their installer: a drawing sheet holding the
three views of a stepped block (the top view above the front view, the side view beside it, thin
projection lines between them), at 32x32 and 16x16 in 16 colours, from the pictures below.

Usage: make_icon.py ICO [PNG]  (PNG: both sizes side by side, enlarged 8 times, to look at)
"""
import struct
import sys
import zlib

# The 16 colours of the screen the programs draw on, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
    (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85), (85, 255, 255),
    (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255),
]
# A letter of the pictures for each colour used; "." is transparent.
LETTERS = {"K": 0, "N": 1, "G": 7, "D": 8, "B": 9, "C": 11, "R": 12, "W": 15}

ICON_32 = """
................................
.KKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
.KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKD
.KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKD
.KWWKKKKKKKKKKKKKWWWWWWWWWWWWWKD
.KWWKCCCCCKBBBBBKWWWWWWWWWWWWWKD
.KWWKCCCCCKBBBBBKWWWWWWWWWWWWWKD
.KWWKCCCCCKBBBBBKWWWWWWWWWWWWWKD
.KWWKCCCCCKBBBBBKWWWWWWWWWWWWWKD
.KWWKCCCCCKBBBBBKWWWWWWWWWWWWWKD
.KWWKCCCCCKBBBBBKWWWWWWWWWWWWWKD
.KWWKCCCCCKBBBBBKWWWWWWWWWWWWWKD
.KWWKKKKKKKKKKKKKWWWWWWWWWWWWWKD
.KWWWRWWWWRWWWWWRWWWWWWWWWWWWWKD
.KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKD
.KWWWRWWWWRWWWWWRWWWWWWWWWWWWWKD
.KWWKKKKKKKWRWRWRWRWKKKKKKKKKWKD
.KWWKBBBBBKWWWWWWWWWKBBBBBBBKWKD
.KWWKBBBBBKWWWWWWWWWKBBBBBBBKWKD
.KWWKBBBBBKWWWWWWWWWKBBBBBBBKWKD
.KWWKBBBBBKWWWWWWWWWKBBBBBBBKWKD
.KWWKBBBBBKKKKKKKWRWKKKKKKKKKWKD
.KWWKBBBBBBBBBBBKWWWKCCCCCCCKWKD
.KWWKBBBBBBBBBBBKWWWKCCCCCCCKWKD
.KWWKBBBBBBBBBBBKWWWKCCCCCCCKWKD
.KWWKBBBBBBBBBBBKWWWKCCCCCCCKWKD
.KWWKKKKKKKKKKKKKWWWKKKKKKKKKWKD
.KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKD
.KWWWWWWWWWWWWWWWWWWWWWWWNNNNWKD
.KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKD
..DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD
................................
"""

ICON_16 = """
KKKKKKKKKKKKKKK.
KWWWWWWWWWWWWWKD
KWKKKKKKWWWWWWKD
KWKCKBBKWWWWWWKD
KWKCKBBKWWWWWWKD
KWKKKKKKWWWWWWKD
KWWWWWWWWWWWWWKD
KWKKKWWWWKKKKWKD
KWKBKWWWWKBBKWKD
KWKBKKKKWKKKKWKD
KWKBBBBKWKCCKWKD
KWKBBBBKWKCCKWKD
KWKKKKKKWKKKKWKD
KWWWWWWWWWWWWWKD
KKKKKKKKKKKKKKKD
.DDDDDDDDDDDDDDD
"""


def picture(text, size):
    rows = [r for r in text.strip("\n").split("\n")]
    if len(rows) != size or any(len(r) != size for r in rows):
        sys.exit(f"make_icon: the {size}x{size} picture is not {size} rows of {size}")
    for r in rows:
        for c in r:
            if c != "." and c not in LETTERS:
                sys.exit(f"make_icon: no colour for {c!r}")
    return rows


def bitmap(rows):
    """One image of the icon: its header, palette, 4-bit pixels and transparency mask, the rows
    from the bottom up and each padded to 4 bytes, as an icon holds them."""
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    pixels = mask = b""
    for row in reversed(rows):
        indices = [LETTERS.get(c, 0) for c in row]
        line = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2))
        pixels += line + b"\0" * (-len(line) % 4)
        bits = 0
        for c in row:
            bits = (bits << 1) | (c == ".")
        line = bits.to_bytes(size // 8, "big")
        mask += line + b"\0" * (-len(line) % 4)
    return header + palette + pixels + mask


def ico(pictures):
    images = [bitmap(rows) for rows in pictures]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for rows, image in zip(pictures, images):
        out += struct.pack("<BBBBHHII", len(rows), len(rows), 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def png(pictures, scale):
    """Both pictures side by side on grey, enlarged, the transparent pixels left grey."""
    width = sum(len(p) for p in pictures) * scale + scale * 4
    height = max(len(p) for p in pictures) * scale
    grey = (192, 192, 192)
    canvas = [[grey] * width for _ in range(height)]
    x0 = 0
    for rows in pictures:
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c == ".":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        canvas[y * scale + dy][x0 + x * scale + dx] = PALETTE[LETTERS[c]]
        x0 += len(rows) * scale + scale * 4
    raw = b"".join(b"\0" + bytes(v for px in line for v in px) for line in canvas)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2,
                                                              0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    pictures = [picture(ICON_32, 32), picture(ICON_16, 16)]
    with open(sys.argv[1], "wb") as f:
        f.write(ico(pictures))
    if len(sys.argv) == 3:
        with open(sys.argv[2], "wb") as f:
            f.write(png(pictures, 8))


if __name__ == "__main__":
    main()
