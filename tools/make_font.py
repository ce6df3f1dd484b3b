#!/usr/bin/env python3
"""Builds the platform's code page 437 data from the one table below:
console/screen/cp437_table.cpp, the Unicode code point of every code, and
console/screen/font_data.cpp, the glyphs in 8x8, 8x14 and 8x16 pixels, taken
from Debian's public-domain console fonts (package console-setup-linux)
through each font's Unicode table.

Usage: tools/make_font.py [folder]
Writes both files into the folder, by default console/screen/ next to this
tools/ folder. Prints every code whose glyph did not come straight from the
Uni2 font; stops with an error, writing nothing, if any character would come
out blank or look the same as another.
"""

import gzip
import os
import sys

FONT_DIR = "/usr/share/consolefonts"
HEIGHTS = (8, 14, 16)

# Code page 437 as Unicode: the one source of the table, which the platform
# uses to translate typed characters. 0 maps to U+0000, which no font draws;
# 0, space and 255 (no-break space) are blank cells. 1..31 and 127 are the
# symbols the PC screen shows for those codes.
CP437 = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
] + list(range(0x20, 0x7F)) + [
    0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
]
assert len(CP437) == 256

BLANK = {0x00, 0x20, 0xFF}


def blocks(height):
    """The full and half blocks, drawn exactly: the fonts split the cell
    unevenly and some leave a gap between the upper and the lower half, so
    pictures made of them would show seams."""
    half = height // 2
    return {
        0xDB: bytes([0xFF] * height),
        0xDC: bytes([0x00] * half + [0xFF] * (height - half)),
        0xDD: bytes([0xF0] * height),
        0xDE: bytes([0x0F] * height),
        0xDF: bytes([0xFF] * half + [0x00] * (height - half)),
    }


# Fonts of each height ({h}), best first. Uni2 draws most of the page; the
# Uni fonts stand in single lines for the double box lines and arrows for
# the solid triangles and leave the 14-pixel pilcrow blank, and FullGreek
# has those. A code no font has is fitted from the nearest other height.
FAMILIES = ["Uni2-VGA{h}", "FullGreek-VGA{h}"]

# Other code points that draw the same PC glyph, tried after the main one.
ALTERNATES = {
    0x10: [0x25B6],  # black right-pointing pointer / triangle
    0x11: [0x25C0],  # black left-pointing pointer / triangle
}

# Debian's 8- and 14-pixel fonts draw these codes as other glyphs (most
# 8-pixel Greek letters come out as box pieces or symbols, the superscript n
# as a copyright sign), so they are fitted from another height instead.
WRONG = {
    8: {224, 226, 227, 228, 229, 231, 232, 233, 234, 235, 237, 252},
    14: {252},
    16: set(),
}


def read_psf(name):
    """Returns (height, {code point: glyph rows}, {code point: the code point
    listed first for its glyph}) of a PSF1 or PSF2 font."""
    path = os.path.join(FONT_DIR, name + ".psf.gz")
    with gzip.open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x36\x04":
        return read_psf1(name, data)
    if data[:4] == b"\x72\xb5\x4a\x86":
        return read_psf2(name, data)
    raise ValueError(f"{name}: not a PSF font")


def read_psf1(name, data):
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    if not mode & 2:
        raise ValueError(f"{name}: no Unicode table")
    glyphs = [data[4 + i * height: 4 + (i + 1) * height] for i in range(count)]
    table, first = {}, {}
    pos = 4 + count * height
    for index in range(count):
        in_sequence, lead = False, None
        while True:
            cp = data[pos] | data[pos + 1] << 8
            pos += 2
            if cp == 0xFFFF:
                break
            if cp == 0xFFFE:
                in_sequence = True  # combining sequences: not single code points
            elif not in_sequence and cp not in table:
                lead = cp if lead is None else lead
                table[cp], first[cp] = bytes(glyphs[index]), lead
    return height, table, first


def read_psf2(name, data):
    def u32(off):
        return int.from_bytes(data[off:off + 4], "little")
    header, flags, count = u32(8), u32(12), u32(16)
    size, height, width = u32(20), u32(24), u32(28)
    if width != 8 or not flags & 1:
        raise ValueError(f"{name}: not 8 pixels wide or no Unicode table")
    glyphs = [data[header + i * size: header + (i + 1) * size] for i in range(count)]
    table, first = {}, {}
    pos = header + count * size
    for index in range(count):
        in_sequence, lead = False, None
        while True:
            b = data[pos]
            if b == 0xFF:
                pos += 1
                break
            if b == 0xFE:
                in_sequence = True
                pos += 1
                continue
            length = 1 if b < 0x80 else 2 if b < 0xE0 else 3 if b < 0xF0 else 4
            cp = ord(data[pos:pos + length].decode("utf-8"))
            pos += length
            if not in_sequence and cp not in table:
                lead = cp if lead is None else lead
                table[cp], first[cp] = bytes(glyphs[index]), lead
    return height, table, first


def periodic(rows):
    """The shortest period (2 or 4) of a patterned glyph such as a shade."""
    for p in (1, 2, 4):
        if all(rows[i] == rows[i + p] for i in range(len(rows) - p)):
            return p
    return None


def resample(rows, height):
    """Fits a glyph of another height into `height` rows.

    Patterns are tiled; a glyph with blank rows above and below keeps its
    drawn rows unscaled (squeezing out repeated rows if it is too tall, and
    leaving an 8-pixel glyph's bottom row blank as the 8-pixel fonts do), so
    strokes stay one or two pixels thick; anything else is sampled."""
    src = len(rows)
    if not any(rows):
        return bytes(height)
    p = periodic(rows)
    if p:
        return bytes(rows[i % p] for i in range(height))
    drawn = [i for i, r in enumerate(rows) if r]
    top, bottom = drawn[0], drawn[-1]
    if top == 0 or bottom == src - 1:
        return bytes(rows[min(src - 1, (r * src + src // 2) // height)] for r in range(height))
    body = list(rows[top:bottom + 1])
    room = height - 1 if height == 8 else height
    while len(body) > room:
        body = drop_repeated_row(body)
    start = min(round(top * height / src), room - len(body))
    out = bytearray(height)
    out[start:start + len(body)] = bytes(body)
    return bytes(out)


def drop_repeated_row(body):
    """Removes one row from the middle of the longest run of equal rows, or
    samples the body one row shorter when no two neighbours are equal."""
    best, best_len, i = None, 1, 0
    while i < len(body):
        j = i
        while j + 1 < len(body) and body[j + 1] == body[i]:
            j += 1
        if j - i + 1 > best_len:
            best, best_len = i, j - i + 1
        i = j + 1
    if best is None:
        n = len(body) - 1
        return [body[(r * len(body) + len(body) // 2) // n] for r in range(n)]
    del body[best + best_len // 2]
    return body


def load(family, height):
    name = family.format(h=height)
    h, table, first = read_psf(name)
    if h != height:
        raise SystemExit(f"{name}: {h} pixels high, expected {height}")
    return name, table, first


CP437_POINTS = set(CP437)


def usable(cp, table, first):
    """Whether a font draws a code point with a glyph of its own: not blank,
    and not a stand-in borrowed from another code page 437 character (a
    glyph listed first for another of them)."""
    if cp not in table or not any(table[cp]):
        return False
    return first[cp] == cp or first[cp] not in CP437_POINTS


def lookup(code, height, fonts):
    """The glyph of a code at one height and a note when it does not come
    from the first font as its own code point, or (None, None) when it must
    be fitted from another height."""
    if code in WRONG[height]:
        return None, None
    for i, (name, table, first) in enumerate(fonts):
        for cp in [CP437[code]] + ALTERNATES.get(code, []):
            if usable(cp, table, first):
                note = None if i == 0 and cp == CP437[code] else f"U+{cp:04X} from {name}"
                return table[cp], note
    return None, None


def build():
    found = {h: [None] * 256 for h in HEIGHTS}
    notes = []
    for h in HEIGHTS:
        fonts = [load(family, h) for family in FAMILIES]
        drawn = blocks(h)
        for code in range(256):
            if code in BLANK:
                found[h][code] = bytes(h)
                continue
            if code in drawn:
                found[h][code] = drawn[code]
                continue
            glyph, note = lookup(code, h, fonts)
            found[h][code] = glyph
            if note:
                notes.append(f"{h:2}px code {code:3}: {note}")

    # A code no font of a height has is fitted from the nearest height.
    result = {h: list(found[h]) for h in HEIGHTS}
    for h in HEIGHTS:
        for code in range(256):
            if found[h][code] is not None:
                continue
            for other in sorted(HEIGHTS, key=lambda o: abs(o - h)):
                if other != h and found[other][code] is not None:
                    result[h][code] = resample(found[other][code], h)
                    notes.append(f"{h:2}px code {code:3}: fitted from the {other}-pixel glyph")
                    break
            else:
                raise SystemExit(f"{h}px code {code}: no glyph in any font")
        check_distinct(h, result[h])
    return result, notes


def check_distinct(height, glyphs):
    """Every character of the page looks different from every other."""
    seen = {}
    for code, rows in enumerate(glyphs):
        if code in BLANK:
            continue
        if not any(rows):
            raise SystemExit(f"{height}px code {code}: blank glyph")
        if rows in seen:
            raise SystemExit(f"{height}px codes {seen[rows]} and {code}: same glyph")
        seen[rows] = code


def emit(name, height, glyphs):
    lines = [f"extern const uint8_t {name}[256][{height}] = {{"]
    for code, rows in enumerate(glyphs):
        body = ", ".join(f"0x{b:02X}" for b in rows)
        lines.append(f"    {{{body}}},  // {code}")
    lines.append("};")
    return "\n".join(lines)


def font_source(result):
    parts = [
        "// Generated by tools/make_font.py from Debian's public-domain console",
        "// fonts Uni2-VGA8/14/16, with FullGreek-VGA8/14/16 for the glyphs that",
        "// Uni2 lacks or stands in for (double box lines, solid triangles).",
        "// Do not edit by hand; run the script again.",
        "#include <cstdint>",
        "",
        "namespace zc {",
        "",
    ]
    for h in HEIGHTS:
        parts += [emit(f"kFont{h}", h, result[h]), ""]
    parts += ["}  // namespace zc", ""]
    return "\n".join(parts)


def cp437_source():
    lines = [
        "// Generated by tools/make_font.py, whose table is the one source of code",
        "// page 437. Do not edit by hand; run the script again.",
        "#include <cstdint>",
        "",
        "namespace zc {",
        "",
        "// The Unicode code point each code shows, 0..255.",
        "extern const uint16_t kCp437[256] = {",
    ]
    for first in range(0, 256, 8):
        body = ", ".join(f"0x{cp:04X}" for cp in CP437[first:first + 8])
        lines.append(f"    {body},  // {first}..{first + 7}")
    lines += ["};", "", "}  // namespace zc", ""]
    return "\n".join(lines)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "console", "screen")
    result, notes = build()
    for name, text in (("font_data.cpp", font_source(result)), ("cp437_table.cpp", cp437_source())):
        target = os.path.join(folder, name)
        with open(target, "w") as f:
            f.write(text)
        print(f"wrote {os.path.normpath(target)}")
    for note in notes:
        print(note)
    print(f"{len(notes)} glyph(s) not from Uni2")


if __name__ == "__main__":
    main()
