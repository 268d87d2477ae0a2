"""Drops files onto an X11 window as a file manager does (the XDND protocol, version 5), through libX11 by ctypes.

Usage: xdnd_drop.py WINDOW_ID FILE... ; exits 0 once the target said it finished, 1 when it never did.
"""
import ctypes
import ctypes.util
import pathlib
import sys
import time
import urllib.parse

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
Window = Atom = Time = ctypes.c_ulong


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", Window), ("requestor", Window), ("selection", Atom),
                ("target", Atom), ("property", Atom), ("time", Time)]


class SelectionNotify(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", Window), ("selection", Atom), ("target", Atom),
                ("property", Atom), ("time", Time)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("request", SelectionRequest),
                ("notify", SelectionNotify), ("pad", ctypes.c_long * 24)]


CLIENT_MESSAGE, SELECTION_REQUEST, SELECTION_NOTIFY = 33, 30, 31
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = Window
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window] + [ctypes.c_int] * 4 + [ctypes.c_uint] + [ctypes.c_ulong] * 2
x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, Atom, Window, Time]
x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, Window, Atom, Atom, ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(Window)]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window)] + [ctypes.POINTER(ctypes.c_int)] * 2 + \
                            [ctypes.POINTER(ctypes.c_uint)] * 4

display = x11.XOpenDisplay(None)
atom = lambda name: x11.XInternAtom(display, name.encode(), 0)
target = int(sys.argv[1], 0)
uris = "".join("file://" + urllib.parse.quote(str(pathlib.Path(f).resolve())) + "\r\n" for f in sys.argv[2:]).encode()
root = x11.XDefaultRootWindow(display)
source = x11.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
selection, uri_list, copy = atom("XdndSelection"), atom("text/uri-list"), atom("XdndActionCopy")
x11.XSetSelectionOwner(display, selection, source, 0)


def send(kind, *longs):
    event = Event()
    event.client.type, event.client.window, event.client.format = CLIENT_MESSAGE, target, 32
    event.client.message_type = atom(kind)
    event.client.l[0] = source
    for i, value in enumerate(longs, start=1):
        event.client.l[i] = value
    x11.XSendEvent(display, target, 0, 0, ctypes.byref(event))
    x11.XFlush(display)


# The middle of the window, in root coordinates.
w, h, border, depth = (ctypes.c_uint() for _ in range(4))
gx, gy, rx, ry = (ctypes.c_int() for _ in range(4))
parent = Window()
x11.XGetGeometry(display, target, ctypes.byref(parent), ctypes.byref(gx), ctypes.byref(gy), ctypes.byref(w),
                 ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
x11.XTranslateCoordinates(display, target, root, w.value // 2, h.value // 2, ctypes.byref(rx), ctypes.byref(ry),
                          ctypes.byref(parent))
send("XdndEnter", 5 << 24, uri_list, 0, 0)
send("XdndPosition", 0, (rx.value << 16) | ry.value, 0, copy)
deadline = time.time() + 10
dropped = False
while time.time() < deadline:
    if not x11.XPending(display):
        time.sleep(0.01)
        continue
    event = Event()
    x11.XNextEvent(display, ctypes.byref(event))
    if event.type == CLIENT_MESSAGE and event.client.message_type == atom("XdndStatus") and not dropped:
        send("XdndDrop", 0, 0)
        dropped = True
    elif event.type == SELECTION_REQUEST:
        request = event.request
        x11.XChangeProperty(display, request.requestor, request.property, uri_list, 8, 0, uris, len(uris))
        reply = Event()
        reply.notify.type, reply.notify.requestor, reply.notify.selection = SELECTION_NOTIFY, request.requestor, request.selection
        reply.notify.target, reply.notify.property, reply.notify.time = request.target, request.property, request.time
        x11.XSendEvent(display, request.requestor, 0, 0, ctypes.byref(reply))
        x11.XFlush(display)
    elif event.type == CLIENT_MESSAGE and event.client.message_type == atom("XdndFinished"):
        sys.exit(0)
sys.exit(1)
