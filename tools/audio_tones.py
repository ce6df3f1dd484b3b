#!/usr/bin/env python3
"""List the tones in a raw sound capture.

Reads what SDL's disk audio driver writes for our device: by default signed
16-bit little-endian stereo at 22050 Hz; --rate, --format and --channels
read a device that opened with another spec. Prints one line per tone heard:

    start_ms duration_ms freq_hz

Times count from the start of the capture. A tone is a stretch of sound
between silences; sound that changes pitch without a silence between (tones
queued back to back) is split where the spacing of its rising zero crossings
changes. Back-to-back tones within about one percent of each other's pitch
are reported as one. The frequency is the number of rising zero crossings
over the tone's duration. A warning goes to stderr when the channels differ.
"""

import argparse
import array
import sys

RATE = 22050             # set from --rate
THRESHOLD = 64           # quieter than this counts as silence (16-bit scale)
GAP = RATE * 2 // 1000   # a silence this long (2 ms) ends a tone
TOLERANCE = 1.2          # samples a crossing may stray from a steady pitch

# SDL's sample formats: array type code, byte order, offset to signed, scale to 16 bits.
FORMATS = {
    "s16le": ("h", "little", 0, 1),
    "s16be": ("h", "big", 0, 1),
    "u16le": ("H", "little", 32768, 1),
    "u16be": ("H", "big", 32768, 1),
    "s8": ("b", None, 0, 256),
    "u8": ("B", None, 128, 256),
}


def read_capture(path, fmt="s16le", channels=2):
    """The capture's channels, each as a list of signed 16-bit-scale samples."""
    code, order, offset, scale = FORMATS[fmt]
    samples = array.array(code)
    with open(path, "rb") as f:
        data = f.read()
    frame = samples.itemsize * channels
    if len(data) % frame:
        raise ValueError(f"{path}: {len(data)} bytes is not whole {channels}-channel frames")
    samples.frombytes(data)
    if order is not None and order != sys.byteorder:
        samples.byteswap()
    return [[(v - offset) * scale for v in samples[c::channels]] for c in range(channels)]


def sounding_stretches(x):
    """(start, end) sample ranges of sound, end exclusive."""
    stretches = []
    start = last = None
    for i, v in enumerate(x):
        if -THRESHOLD <= v <= THRESHOLD:
            continue
        if start is None:
            start = i
        elif i - last > GAP:
            stretches.append((start, last + 1))
            start = i
        last = i
    if start is not None:
        stretches.append((start, last + 1))
    # A tone begins at zero, just before its first loud sample.
    return [(max(s - 1, 0) if x[s] > 0 else s, e) for s, e in stretches]


def rising_crossings(x, start, end):
    """Times, in samples, where the wave rises through zero, interpolated."""
    times = []
    for i in range(max(start, 1), end):
        a, b = x[i - 1], x[i]
        if a <= 0 < b:
            times.append(i - 1 + (-a) / (b - a))
    if start == 0 and end > 1 and x[0] == 0 and x[1] > 0 and (not times or times[0] > 0):
        times.insert(0, 0.0)
    return times


class LineFit:
    """Least-squares lines t = a + b*k over ranges of (k, t) via prefix sums."""

    def __init__(self, t):
        self.t = t
        self.s = [(0.0, 0.0, 0.0, 0.0, 0.0)]
        for k, v in enumerate(t):
            p = self.s[-1]
            self.s.append((p[0] + k, p[1] + v, p[2] + k * k, p[3] + v * v, p[4] + k * v))

    def _sums(self, i, j):
        a, b = self.s[i], self.s[j]
        return [b[n] - a[n] for n in range(5)]

    def line(self, i, j):
        n = j - i
        sk, st, skk, stt, skt = self._sums(i, j)
        den = n * skk - sk * sk
        slope = (n * skt - sk * st) / den if den else 0.0
        return (st - slope * sk) / n, slope

    def sse(self, i, j):
        n = j - i
        if n <= 2:
            return 0.0
        sk, st, skk, stt, skt = self._sums(i, j)
        a, b = self.line(i, j)
        return max(0.0, stt - 2 * a * st - 2 * b * skt + a * a * n + 2 * a * b * sk + b * b * skk)

    def max_residual(self, i, j):
        a, b = self.line(i, j)
        return max(abs(self.t[k] - (a + b * k)) for k in range(i, j))


def split_by_pitch(t):
    """Start indices of runs of crossings that keep a steady spacing.

    A tone ends where the next one's first crossing lies, so that crossing
    belongs to both runs: it closes the last period of the first.
    """
    fit = LineFit(t)
    starts = []

    def steady(i, j):
        return fit.max_residual(i, min(j + 1, len(t))) <= TOLERANCE

    def visit(i, j):
        if j - i < 3 or steady(i, j):
            starts.append(i)
            return
        end = min(j + 1, len(t))
        cost = lambda m: fit.sse(i, m + 1) + fit.sse(m, end)
        m = min(range(i + 1, j), key=cost)
        # Near pitches leave the best fit a few crossings off. A tone
        # starts on a zero sample, so its first crossing lies exactly on a
        # sample; a crossing inside a tone seldom does.
        near = [c for c in range(max(i + 1, m - 8), min(j, m + 9)) if t[c].is_integer()]
        if near:
            m = min(near, key=cost)
        visit(i, m)
        visit(m, j)

    if t:
        visit(0, len(t))
    # Splitting three or more pitches in halves can cut one of them twice;
    # join neighbours that together still keep one steady spacing.
    merged = True
    while merged:
        merged = False
        bounds = starts + [len(t)]
        for n in range(1, len(starts)):
            if steady(bounds[n - 1], bounds[n + 1]):
                del starts[n]
                merged = True
                break
    return starts


def tones(x):
    found = []
    for start, end in sounding_stretches(x):
        t = rising_crossings(x, start, end)
        if not t:
            found.append((start, end, 0.0))
            continue
        starts = split_by_pitch(t)
        for n, first in enumerate(starts):
            last = starts[n + 1] if n + 1 < len(starts) else len(t)
            begin = start if first == 0 else t[first]
            finish = t[last] if last < len(t) else end
            periods = last - first
            found.append((begin, finish, periods * RATE / (finish - t[first])))
    return found


def main(argv):
    global RATE, GAP
    parser = argparse.ArgumentParser(description="List the tones in a raw sound capture.")
    parser.add_argument("capture")
    parser.add_argument("--rate", type=int, default=22050)
    parser.add_argument("--format", choices=sorted(FORMATS), default="s16le")
    parser.add_argument("--channels", type=int, default=2)
    args = parser.parse_args(argv[1:])
    RATE = args.rate
    GAP = RATE * 2 // 1000
    try:
        chans = read_capture(args.capture, args.format, args.channels)
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 2
    first = chans[0]
    for n, other in enumerate(chans[1:], start=2):
        differ = sum(1 for a, b in zip(first, other) if a != b)
        if differ:
            print(f"warning: channels 1 and {n} differ in {differ} frames", file=sys.stderr)
    for begin, finish, freq in tones(first):
        print(f"{1000 * begin / RATE:.1f} {1000 * (finish - begin) / RATE:.1f} {freq:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
