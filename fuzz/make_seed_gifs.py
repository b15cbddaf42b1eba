#!/usr/bin/env python3
"""Writes the seed GIFs of fuzz/corpus/: each using one more part of the
format, so that the fuzzer starts from every kind of block. All but one are a
few dozen bytes; the last is a small picture whose image data runs on far
past its pixels, so that the fuzzer starts from a long image stream. Run from anywhere; the files are committed, so only to change them."""

import pathlib
import struct


def lzw(pixels, min_code_size):
    """GIF LZW data of the pixel indices: literal codes only, with a clear code
    before each, so that the code width never grows."""
    clear = 1 << min_code_size
    width = min_code_size + 1
    codes = []
    for p in pixels:
        codes += [clear, p]
    codes.append(clear + 1)  # end of information
    return sub_blocks(min_code_size, packed((code, width) for code in codes))


def one_colour_lzw(colour, pixels, min_code_size=2):
    """GIF LZW data of pixels of one colour: each code one pixel longer than
    the one before, with a clear code before each cycle of the code table,
    so that a few bytes stand for millions of pixels."""
    clear = 1 << min_code_size
    codes = []
    width = min_code_size + 1
    free = 4096
    run = 0
    left = pixels
    while left > 0:
        if free >= 4094:
            codes += [(clear, width), (colour, min_code_size + 1)]
            width = min_code_size + 1
            free = clear + 2
            left -= 1
            run = 2
            continue
        take = min(run, left)
        codes.append((colour if take == 1 else clear + take, width))
        left -= take
        run += 1
        free += 1
        if free == 1 << width and width < 12:
            width += 1
    codes += [(clear, width), (clear + 1, min_code_size + 1)]
    return sub_blocks(min_code_size, packed(codes))


def packed(codes):
    """The (code, width) pairs packed into bytes, least significant bit
    first, as GIF stores them."""
    bits = 0
    nbits = 0
    out = bytearray()
    for code, width in codes:
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    return out


def sub_blocks(min_code_size, out):
    blocks = bytearray([min_code_size])
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks + b"\x00")


def palette(colours):
    return b"".join(bytes(c) for c in colours)


def screen(version, width, height, colours=None, background=0):
    head = version + struct.pack("<HH", width, height)
    if colours is None:
        return head + bytes([0x00, background, 0])
    size_bits = (len(colours) - 1).bit_length() - 1
    return head + bytes([0x80 | (size_bits << 4) | size_bits, background, 0]) + palette(colours)


def image(left, top, width, height, pixels, min_code_size=2, colours=None, interlaced=False):
    flags = 0x40 if interlaced else 0
    local = b""
    if colours is not None:
        size_bits = (len(colours) - 1).bit_length() - 1
        flags |= 0x80 | size_bits
        local = palette(colours)
    return (b"," + struct.pack("<HHHH", left, top, width, height) + bytes([flags]) + local +
            lzw(pixels, min_code_size))


def graphic_control(delay, transparent=None, disposal=1):
    flags = (disposal << 2) | (1 if transparent is not None else 0)
    return b"!\xf9\x04" + bytes([flags]) + struct.pack("<H", delay) + bytes([transparent or 0, 0])


def comment(text):
    return b"!\xfe" + bytes([len(text)]) + text + b"\x00"


def looping(count):
    return b"!\xff\x0bNETSCAPE2.0\x03\x01" + struct.pack("<H", count) + b"\x00"


black_white = [(0, 0, 0), (255, 255, 255)]
four = [(0, 0, 0), (220, 0, 0), (110, 140, 160), (170, 210, 60)]

seeds = {
    # One pixel, global colour table.
    "pixel.gif": screen(b"GIF89a", 1, 1, black_white) + image(0, 0, 1, 1, [1]) + b";",
    # The older version, a local colour table and no global one.
    "local-table-87a.gif": screen(b"GIF87a", 2, 2) + image(0, 0, 2, 2, [0, 1, 2, 3], colours=four) + b";",
    # Interlaced rows.
    "interlaced.gif": screen(b"GIF89a", 4, 8, four) +
    image(0, 0, 4, 8, [(x + y) % 4 for y in range(8) for x in range(4)], interlaced=True) + b";",
    # A frame inside a larger screen, with a comment.
    "offset-frame.gif": screen(b"GIF89a", 4, 4, four, background=2) + comment(b"seed") +
    image(1, 1, 2, 2, [1, 2, 3, 1]) + b";",
    # Two frames with transparency, a delay and a loop count.
    "animated.gif": screen(b"GIF89a", 3, 2, four) + looping(0) +
    graphic_control(10, transparent=0) + image(0, 0, 3, 2, [0, 1, 2, 3, 2, 1]) +
    graphic_control(10, disposal=2) + image(1, 0, 2, 2, [3, 3, 3, 3]) + b";",
    # 120 x 40 pixels, then image data that runs on for some 2 MiB: cycles
    # of the code table, one colour, a clear code before each, standing for
    # some 3,000 million pixels. A decoder that reads on past the picture
    # takes longer over them than the fuzzer's timeout.
    "run-on.gif": screen(b"GIF89a", 120, 40, four) + b"," + struct.pack("<HHHHB", 0, 0, 120, 40, 0) +
    one_colour_lzw(1, 120 * 40 + 370 * 8_370_000) + b";",
}

folder = pathlib.Path(__file__).resolve().parent / "corpus"
folder.mkdir(exist_ok=True)
for name, data in seeds.items():
    (folder / name).write_bytes(data)
    print(f"{name}: {len(data)} bytes")
