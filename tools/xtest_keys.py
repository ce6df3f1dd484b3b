#!/usr/bin/env python3
"""Press keys through the X server's XTest extension and log when.

    xtest_keys.py [--first-pause MS] [--gap MIN MAX] [--seed N] KEYS

Presses and releases each character of KEYS in turn (X keysym names of
single characters, e.g. "s", "a") on the display in $DISPLAY; the key goes
to the window that has the input focus. After the first key it waits
--first-pause ms, between the others a random time from MIN to MAX ms, so
that the presses fall at every phase of the receiver's polling and audio
cycles. Prints one line per press:

    press N KEY NS

where NS is CLOCK_MONOTONIC in nanoseconds, read just before the press is
sent: the key cannot reach the server earlier.
"""

import argparse
import random
import sys
import time

import x11_client as xc


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("--first-pause", type=float, default=0.0)
    ap.add_argument("--gap", type=float, nargs=2, default=(150.0, 250.0))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("keys")
    args = ap.parse_args(argv[1:])

    dpy = xc.open_display()
    codes = {k: xc.keycode(dpy, k) for k in set(args.keys)}

    rng = random.Random(args.seed)
    for n, k in enumerate(args.keys, 1):
        t = time.monotonic_ns()
        xc.key_event(dpy, codes[k], True)
        xc.flush(dpy)
        print(f"press {n} {k} {t}", flush=True)
        time.sleep(0.02)
        xc.key_event(dpy, codes[k], False)
        xc.sync(dpy)
        if n < len(args.keys):
            pause = args.first_pause if n == 1 else rng.uniform(*args.gap)
            time.sleep(max(0.0, pause / 1000.0 - 0.02))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
