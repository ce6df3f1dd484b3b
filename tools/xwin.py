#!/usr/bin/env python3
"""Small X11 helpers for the frame tests and measurements.

  xwin.py bind KEYSYM...
      Give each keysym that no key has a key code of its own, for good, so
      that tools can press it like any other key.
  xwin.py close WINDOW
      Ask the window to close as a window manager's close button does: a
      WM_PROTOCOLS client message carrying WM_DELETE_WINDOW.
  xwin.py latency WINDOW KEYSYM X Y W H ROUNDS [REST_MS [UNDO_KEYSYM]]
      For each round: snapshot the window's pixels in the rectangle, press
      and release KEYSYM through XTEST, then read the rectangle back until it
      differs; print one line per round with the milliseconds from the key
      press to the changed pixels, then a summary line. UNDO_KEYSYM, when
      given, is pressed after each round to bring the rectangle back.
  xwin.py keys WINDOW COUNT [BURST] [REST_MS]
      Press COUNT keys through XTEST: lower-case letters with a Return after
      every 40, in bursts of BURST keys with REST_MS between bursts. Prints
      "sent COUNT keys, LINES lines", LINES being the number of Returns.
"""
import statistics
import sys
import time

import x11_client as xc


def close(win):
    xc.request_close(xc.open_display(), win)


def tap(dpy, code):
    xc.key_event(dpy, code, True)
    xc.key_event(dpy, code, False)
    xc.flush(dpy)


def wait_change(dpy, win, rect, old, start):
    """Reads the rectangle until it differs from old: (reads, new pixels)."""
    n = 0
    while True:
        n += 1
        now = xc.grab(dpy, win, *rect)
        if now != old:
            return n, now
        if time.perf_counter() - start > 2:
            sys.exit("no change within 2 s")


def latency(win, keysym, x, y, w, h, rounds, rest_ms=150, undo=None):
    dpy = xc.open_display()
    xc.focus(dpy, win)
    code = xc.keycode(dpy, keysym)
    undo_code = xc.keycode(dpy, undo) if undo else None
    times, polls = [], []
    for _ in range(rounds):
        time.sleep(rest_ms / 1000)
        before = xc.grab(dpy, win, x, y, w, h)
        start = time.perf_counter()
        tap(dpy, code)
        n, after = wait_change(dpy, win, (x, y, w, h), before, start)
        ms = (time.perf_counter() - start) * 1000
        times.append(ms)
        polls.append(n)
        print(f"{ms:.2f} ms ({n} reads)")
        if undo_code:
            time.sleep(rest_ms / 2000)
            tap(dpy, undo_code)
            # The next round's "before" must be the undone rectangle.
            wait_change(dpy, win, (x, y, w, h), after, time.perf_counter())
    # What one read of the rectangle costs: the measurement's own resolution.
    t = time.perf_counter()
    for _ in range(200):
        xc.grab(dpy, win, x, y, w, h)
    read_ms = (time.perf_counter() - t) * 1000 / 200
    print(f"summary rounds={rounds} median={statistics.median(times):.2f} max={max(times):.2f} "
          f"min={min(times):.2f} read={read_ms:.3f}")


def keys(win, count, burst=14, rest_ms=8):
    dpy = xc.open_display()
    xc.focus(dpy, win)
    letters = [xc.keycode(dpy, c) for c in "abcdefghijklmnopqrstuvwxyz"]
    ret = xc.keycode(dpy, "Return")
    sent = lines = 0
    while sent < count:
        for _ in range(min(burst, count - sent)):
            is_return = sent % 41 == 40
            code = ret if is_return else letters[sent % 26]
            xc.key_event(dpy, code, True)
            xc.key_event(dpy, code, False)
            sent += 1
            lines += is_return
        xc.sync(dpy)
        time.sleep(rest_ms / 1000)
    print(f"sent {sent} keys, {lines} lines")


def main(argv):
    if len(argv) >= 3 and argv[1] == "bind":
        dpy = xc.open_display()
        for name in argv[2:]:
            xc.bind(dpy, name)
    elif len(argv) >= 3 and argv[1] == "close":
        close(int(argv[2], 0))
    elif len(argv) >= 9 and argv[1] == "latency":
        latency(int(argv[2], 0), argv[3], *map(int, argv[4:9]), *map(int, argv[9:10]), *argv[10:11])
    elif len(argv) >= 4 and argv[1] == "keys":
        keys(int(argv[2], 0), *map(int, argv[3:6]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
