#!/usr/bin/env python3
"""Small X11 helpers for the frame tests and measurements, over libX11 and
libXtst through ctypes (no window manager and no extra packages needed).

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
      every 40, in bursts of BURST keys with REST_MS between bursts.
"""
import ctypes
import ctypes.util
import statistics
import sys
import time

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

Display_p = ctypes.c_void_p
Window = ctypes.c_ulong
Atom = ctypes.c_ulong

x11.XOpenDisplay.restype = Display_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [Display_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [Display_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XFlush.argtypes = [Display_p]
x11.XSync.argtypes = [Display_p, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [Display_p, ctypes.c_ulong]
x11.XSetInputFocus.argtypes = [Display_p, Window, ctypes.c_int, ctypes.c_ulong]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [Display_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [Display_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

CLIENT_MESSAGE = 33
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
REVERT_TO_PARENT = 2


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", Display_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


def open_display():
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("cannot open the display")
    return dpy


def close(win):
    dpy = open_display()
    ev = XEvent()
    ev.xclient.type = CLIENT_MESSAGE
    ev.xclient.window = win
    ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.l[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    ev.xclient.l[1] = 0  # CurrentTime
    x11.XSendEvent(dpy, win, 0, 0, ctypes.byref(ev))
    x11.XSync(dpy, 0)


def grab(dpy, win, x, y, w, h):
    p = x11.XGetImage(dpy, win, x, y, w, h, ALL_PLANES, Z_PIXMAP)
    if not p:
        sys.exit("XGetImage failed")
    img = XImage.from_address(p)
    raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
    x11.XFree(img.data)
    x11.XFree(p)
    return raw


def keycode(dpy, name):
    code = x11.XKeysymToKeycode(dpy, x11.XStringToKeysym(name.encode()))
    if not code:
        sys.exit("no key code for " + name)
    return code


def tap(dpy, code):
    xtst.XTestFakeKeyEvent(dpy, code, 1, 0)
    xtst.XTestFakeKeyEvent(dpy, code, 0, 0)
    x11.XFlush(dpy)


def latency(win, keysym, x, y, w, h, rounds, rest_ms=150, undo=None):
    dpy = open_display()
    x11.XSetInputFocus(dpy, win, REVERT_TO_PARENT, 0)
    x11.XSync(dpy, 0)
    code = keycode(dpy, keysym)
    undo_code = keycode(dpy, undo) if undo else None
    times, polls = [], []
    for _ in range(rounds):
        time.sleep(rest_ms / 1000)
        before = grab(dpy, win, x, y, w, h)
        start = time.perf_counter()
        tap(dpy, code)
        n = 0
        while True:
            n += 1
            if grab(dpy, win, x, y, w, h) != before:
                break
            if time.perf_counter() - start > 2:
                sys.exit("no change within 2 s")
        ms = (time.perf_counter() - start) * 1000
        times.append(ms)
        polls.append(n)
        print(f"{ms:.2f} ms ({n} reads)")
        if undo_code:
            time.sleep(rest_ms / 2000)
            tap(dpy, undo_code)
    # What one read of the rectangle costs: the measurement's own resolution.
    t = time.perf_counter()
    for _ in range(200):
        grab(dpy, win, x, y, w, h)
    read_ms = (time.perf_counter() - t) * 1000 / 200
    print(f"summary rounds={rounds} median={statistics.median(times):.2f} max={max(times):.2f} "
          f"min={min(times):.2f} read={read_ms:.3f}")


def keys(win, count, burst=14, rest_ms=8):
    dpy = open_display()
    x11.XSetInputFocus(dpy, win, REVERT_TO_PARENT, 0)
    x11.XSync(dpy, 0)
    letters = [keycode(dpy, c) for c in "abcdefghijklmnopqrstuvwxyz"]
    ret = keycode(dpy, "Return")
    sent = 0
    while sent < count:
        for _ in range(min(burst, count - sent)):
            xtst.XTestFakeKeyEvent(dpy, ret if sent % 41 == 40 else letters[sent % 26], 1, 0)
            xtst.XTestFakeKeyEvent(dpy, ret if sent % 41 == 40 else letters[sent % 26], 0, 0)
            sent += 1
        x11.XSync(dpy, 0)
        time.sleep(rest_ms / 1000)
    print(f"sent {sent}")


def main(argv):
    if len(argv) >= 3 and argv[1] == "close":
        close(int(argv[2], 0))
    elif len(argv) >= 9 and argv[1] == "latency":
        latency(int(argv[2], 0), argv[3], *map(int, argv[4:9]), *map(int, argv[9:10]), *argv[10:11])
    elif len(argv) >= 4 and argv[1] == "keys":
        keys(int(argv[2], 0), *map(int, argv[3:6]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
