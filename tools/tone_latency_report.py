#!/usr/bin/env python3
"""Key press to first tone sample: statistics from two logs.

    tone_latency_report.py PRESSES PROBE_LOG [LIMIT_MS]

PRESSES is xtest_keys.py's output (press N KEY NS), PROBE_LOG that of
tonarium_latency_probe (key N NS, sound ID NS), both on CLOCK_MONOTONIC.
Press N was taken in by the window as key N and played as sound N + 1
(sound 1 is the silence queued when the device opens). The first press is
left out: its tone waits for that silence on purpose.

Prints the median and percentiles of the whole delay and of its two legs:
press to the window's main thread taking the key in, and from there to the
mixer writing the tone's first sample. Exits 1 when the median of the whole
delay is LIMIT_MS (default 30) or more, 2 when the logs do not pair up.
"""

import sys


def read(path, kind):
    rows = {}
    with open(path) as f:
        for line in f:
            w = line.split()
            if w and w[0] == kind:
                rows[int(w[1])] = int(w[-1])
    return rows


def percentile(sorted_ms, p):
    if not sorted_ms:
        return float("nan")
    k = (len(sorted_ms) - 1) * p / 100.0
    lo = int(k)
    hi = min(lo + 1, len(sorted_ms) - 1)
    return sorted_ms[lo] + (sorted_ms[hi] - sorted_ms[lo]) * (k - lo)


def summary(name, values):
    v = sorted(values)
    cells = [f"{p}%={percentile(v, p):6.2f}" for p in (0, 10, 50, 90, 99, 100)]
    print(f"{name:<34} " + "  ".join(cells))


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    limit = float(argv[3]) if len(argv) == 4 else 30.0
    presses = read(argv[1], "press")
    keys = read(argv[2], "key")
    sounds = read(argv[2], "sound")
    n = len(presses)
    if n < 2 or sorted(presses) != list(range(1, n + 1)):
        print(f"{argv[1]}: expected presses 1..N, got {n}", file=sys.stderr)
        return 2
    if len(keys) != n or len(sounds) != n + 1:
        print(f"{n} presses, but the window took in {len(keys)} keys and "
              f"{len(sounds)} sounds started (expected {n} and {n + 1})", file=sys.stderr)
        return 2

    total, taken, played = [], [], []
    for i in range(2, n + 1):
        total.append((sounds[i + 1] - presses[i]) / 1e6)
        taken.append((keys[i] - presses[i]) / 1e6)
        played.append((sounds[i + 1] - keys[i]) / 1e6)
    first = (sounds[2] - presses[1]) / 1e6

    print(f"{n - 1} presses after the first (first press: {first:.1f} ms, lead-in included)")
    print("milliseconds, percentiles:")
    summary("press -> first sample in mixer", total)
    summary("  press -> key taken in by window", taken)
    summary("  key taken in -> first sample", played)
    median = percentile(sorted(total), 50)
    verdict = "under" if median < limit else "NOT under"
    print(f"median {median:.2f} ms: {verdict} {limit:g} ms")
    return 0 if median < limit else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
