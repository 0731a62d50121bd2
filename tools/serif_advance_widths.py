#!/usr/bin/env python3
"""Prints the advance widths of the printable ASCII characters of a TrueType
font, with the font's em size, Windows ascent and descent and average character
width, as the C++ table in engine/plot/serif_advance_widths.cpp. Reads the font file
directly (table directory, head, hhea, hmtx, OS/2 and a format-4 cmap), so it
needs nothing beyond Python.

    python3 tools/serif_advance_widths.py \
        /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf
"""
import struct
import sys


def tables(font):
    count = struct.unpack_from(">H", font, 4)[0]
    found = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack_from(">4sIII", font, 12 + 16 * i)
        found[tag.decode("latin-1")] = (offset, length)
    return found


def glyph_of(font, cmap_offset, code):
    count = struct.unpack_from(">H", font, cmap_offset + 2)[0]
    for i in range(count):
        platform, encoding, sub = struct.unpack_from(">HHI", font, cmap_offset + 4 + 8 * i)
        if (platform, encoding) not in ((3, 1), (0, 3)):
            continue
        base = cmap_offset + sub
        if struct.unpack_from(">H", font, base)[0] != 4:
            continue
        segments = struct.unpack_from(">H", font, base + 6)[0] // 2
        ends = base + 14
        starts = ends + 2 * segments + 2
        deltas = starts + 2 * segments
        ranges = deltas + 2 * segments
        for s in range(segments):
            end = struct.unpack_from(">H", font, ends + 2 * s)[0]
            start = struct.unpack_from(">H", font, starts + 2 * s)[0]
            if start <= code <= end:
                delta = struct.unpack_from(">h", font, deltas + 2 * s)[0]
                range_offset = struct.unpack_from(">H", font, ranges + 2 * s)[0]
                if range_offset == 0:
                    return (code + delta) & 0xFFFF
                at = ranges + 2 * s + range_offset + 2 * (code - start)
                glyph = struct.unpack_from(">H", font, at)[0]
                return (glyph + delta) & 0xFFFF if glyph else 0
        return 0
    raise SystemExit("no Unicode format-4 cmap")


def main(path):
    font = open(path, "rb").read()
    t = tables(font)
    units = struct.unpack_from(">H", font, t["head"][0] + 18)[0]
    metrics = struct.unpack_from(">H", font, t["hhea"][0] + 34)[0]
    os2 = t["OS/2"][0]
    average = struct.unpack_from(">h", font, os2 + 2)[0]
    win_ascent, win_descent = struct.unpack_from(">HH", font, os2 + 74)

    def advance(glyph):
        index = min(glyph, metrics - 1)
        return struct.unpack_from(">H", font, t["hmtx"][0] + 4 * index)[0]

    widths = [advance(glyph_of(font, t["cmap"][0], c)) for c in range(32, 127)]
    print(f"// units per em {units}, Windows ascent {win_ascent}, descent {win_descent},"
          f" average width {average}")
    for row in range(0, len(widths), 12):
        print("    " + " ".join(f"{w}," for w in widths[row:row + 12]))


if __name__ == "__main__":
    main(sys.argv[1])
