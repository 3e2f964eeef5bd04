#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tessomir developers
# SPDX-License-Identifier: MIT

"""Writes the pixels of an 8-bit RGBA PNG of 256 by 256, four bytes a pixel
(red, green, blue, alpha), row after row, at 128, 64, 32 and 16 pixels a
side, one after the other: the window's built-in icon, which the program
reads at every start without decoding or scaling anything
(window/CMakeLists.txt; a test checks that it still matches the PNG). Each
pixel is the average of the square it stands for, colours weighed by their
alpha.

    python3 scripts/icon-pixels.py window/resources/tessomir.png window/resources/tessomir.rgba
"""
import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        size, kind = struct.unpack(">I4s", data[at : at + 8])
        yield kind, data[at + 8 : at + 8 + size]
        at += 12 + size


def paeth(a, b, c):
    pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def main(source, target):
    parts = list(chunks(open(source, "rb").read()))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", parts[0][1])
    if (depth, colour, interlace) != (8, 6, 0):
        sys.exit("only 8-bit RGBA PNGs without interlacing")
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    stride, pixel = width * 4, 4
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, row = raw[at], bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        for x in range(stride):
            a = row[x - pixel] if x >= pixel else 0
            b = previous[x]
            c = previous[x - pixel] if x >= pixel else 0
            row[x] = (row[x] + (0, a, b, (a + b) >> 1, paeth(a, b, c))[kind]) & 0xFF
        rows.append(bytes(row))
        previous = row
    if (width, height) != (256, 256):
        sys.exit("only 256 by 256 pixels")
    with open(target, "wb") as out:
        for side in SIDES:
            out.write(averaged(rows, width, side))


SIDES = (128, 64, 32, 16)


def averaged(rows, width, side):
    block = width // side
    out = bytearray()
    for y in range(side):
        for x in range(side):
            alpha = red = green = blue = 0
            for row in rows[y * block : (y + 1) * block]:
                for at in range(x * block * 4, (x + 1) * block * 4, 4):
                    a = row[at + 3]
                    alpha += a
                    red += row[at] * a
                    green += row[at + 1] * a
                    blue += row[at + 2] * a
            count = block * block
            if alpha == 0:
                out += bytes(4)
            else:
                out += bytes((
                    (red + alpha // 2) // alpha,
                    (green + alpha // 2) // alpha,
                    (blue + alpha // 2) // alpha,
                    (alpha + count // 2) // count,
                ))
    return bytes(out)


if __name__ == "__main__":
    main(*sys.argv[1:3])
