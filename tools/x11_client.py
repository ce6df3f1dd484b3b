"""libX11 and libXtst through ctypes, for the window tools beside this file:
no window manager and no Python packages needed, only the libraries every X
client has.

Covers what the tools do: open the display, turn key names into key codes,
give a key code to a key name the keyboard map lacks, press keys through
XTEST, focus a window, read a window's pixels and ask a window to close.
"""
import ctypes
import ctypes.util
import sys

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
x11.XDisplayKeycodes.argtypes = [Display_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x11.XGetKeyboardMapping.argtypes = [Display_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
x11.XChangeKeyboardMapping.argtypes = [Display_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_ulong),
                                       ctypes.c_int]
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
    """The display in $DISPLAY; ends the program when there is none."""
    dpy = x11.XOpenDisplay(None)
    if not dpy:
        sys.exit("cannot open the display")
    return dpy


def keycode(dpy, name):
    """The key code of an X keysym name ("a", "Return"); ends the program when there is none."""
    code = x11.XKeysymToKeycode(dpy, x11.XStringToKeysym(name.encode()))
    if not code:
        sys.exit(f"no key code for {name!r}")
    return code


def bind(dpy, name):
    """Gives the keysym a key code of its own, on a code the map leaves
    empty, unless some key has it already."""
    sym = x11.XStringToKeysym(name.encode())
    if not sym:
        sys.exit(f"no keysym {name!r}")
    if x11.XKeysymToKeycode(dpy, sym):
        return
    lo, hi = ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(dpy, ctypes.byref(lo), ctypes.byref(hi))
    per = ctypes.c_int()
    table = x11.XGetKeyboardMapping(dpy, lo.value, hi.value - lo.value + 1, ctypes.byref(per))
    try:
        for code in range(hi.value, lo.value - 1, -1):
            row = (code - lo.value) * per.value
            if not any(table[row + i] for i in range(per.value)):
                syms = (ctypes.c_ulong * per.value)(*([sym, sym] + [0] * (per.value - 2)))
                x11.XChangeKeyboardMapping(dpy, code, per.value, syms, 1)
                sync(dpy)
                return
    finally:
        x11.XFree(table)
    sys.exit(f"no free key code for {name!r}")


def key_event(dpy, code, down):
    """Queues a key press or release through XTEST; flush or sync to send it."""
    xtst.XTestFakeKeyEvent(dpy, code, 1 if down else 0, 0)


def flush(dpy):
    x11.XFlush(dpy)


def sync(dpy):
    """Sends everything queued and waits until the server has handled it."""
    x11.XSync(dpy, 0)


def focus(dpy, win):
    x11.XSetInputFocus(dpy, win, REVERT_TO_PARENT, 0)
    sync(dpy)


def grab(dpy, win, x, y, w, h):
    """The raw pixel bytes of a rectangle of the window."""
    p = x11.XGetImage(dpy, win, x, y, w, h, ALL_PLANES, Z_PIXMAP)
    if not p:
        sys.exit("XGetImage failed")
    img = XImage.from_address(p)
    raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
    x11.XFree(img.data)
    x11.XFree(p)
    return raw


def request_close(dpy, win):
    """What a window manager's close button sends: a WM_PROTOCOLS client
    message carrying WM_DELETE_WINDOW. Returns once the server has it."""
    ev = XEvent()
    ev.xclient.type = CLIENT_MESSAGE
    ev.xclient.window = win
    ev.xclient.message_type = x11.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    ev.xclient.format = 32
    ev.xclient.l[0] = x11.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    ev.xclient.l[1] = 0  # CurrentTime
    x11.XSendEvent(dpy, win, 0, 0, ctypes.byref(ev))
    sync(dpy)
