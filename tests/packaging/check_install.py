#!/usr/bin/env python3
"""Installs the build into a temporary prefix, checks the layout and the desktop entry, then starts
the installed program the way a menu does (Exec= in the folder Path=) under Xvfb and closes its window.
Usage: check_install.py <build folder> <source folder>"""
import ctypes
import filecmp
import os
import random
import struct
import subprocess
import sys
import tempfile
import time

TITLE = "Electronics: RLC circuits"
DATA_FILES = ["RLC1.jpg", "RLC2.jpg", "correct.png", "false.png", "help.txt"]
ICON_SIZES = [16, 32, 48, 64, 128, 256]

errors = []


def check(ok, message):
    if not ok:
        errors.append(message)
    return ok


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None


def read_entry(path):
    """The keys of the [Desktop Entry] group, string escapes resolved."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                out, i = [], 0
                while i < len(value):
                    if value[i] == "\\" and i + 1 < len(value):
                        out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], "\\" + value[i + 1]))
                        i += 2
                    else:
                        out.append(value[i])
                        i += 1
                keys[key.strip()] = "".join(out)
    return keys


def split_exec(command):
    """Splits an Exec value into arguments by the desktop entry quoting rules."""
    args, current, quoted, started, i = [], [], False, False, 0
    while i < len(command):
        c = command[i]
        if quoted and c == "\\" and i + 1 < len(command) and command[i + 1] in '"`$\\':
            current.append(command[i + 1])
            i += 1
        elif c == '"':
            quoted, started = not quoted, True
        elif c == " " and not quoted:
            if started:
                args.append("".join(current))
            current, started = [], False
        elif c == "%" and i + 1 < len(command) and command[i + 1] == "%":
            current.append("%")
            started = True
            i += 1
        else:
            current.append(c)
            started = True
        i += 1
    if started:
        args.append("".join(current))
    return args


def close_window(window):
    """Asks the window to close as a window manager does: a WM_DELETE_WINDOW client message."""
    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise RuntimeError("cannot open the X display")
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def run_program(argv, folder):
    """Under an X server: starts the program, waits for its main window, closes it, checks the exit."""
    runtime = tempfile.mkdtemp()  # Qt wants a private runtime folder
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    program = subprocess.Popen(argv, cwd=folder, env=env)
    try:
        window = None
        deadline = time.monotonic() + 60  # only against a hang, not a measurement
        while window is None and program.poll() is None and time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", TITLE],
                                   capture_output=True, text=True).stdout.split()
            window = int(found[0]) if found else None
            if window is None:
                time.sleep(0.2)
        if not check(window is not None, f"no visible window named {TITLE!r} appeared "
                                         f"(program exit code {program.poll()})"):
            return
        icon = subprocess.run(["xprop", "-id", str(window), "_NET_WM_ICON"], capture_output=True, text=True).stdout
        check("_NET_WM_ICON(CARDINAL) =" in icon, "the main window has no icon (_NET_WM_ICON unset)")
        close_window(window)
        try:
            check(program.wait(timeout=60) == 0, f"the program exited with code {program.returncode}")
        except subprocess.TimeoutExpired:
            check(False, "the program did not end after its main window was closed")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
        os.rmdir(runtime)


def main():
    if sys.argv[1] == "--run":  # second stage, inside xvfb-run
        run_program(sys.argv[3:], sys.argv[2])
        report()
        return
    build, source = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "inst dir")  # a space in it exercises the quoting of Exec
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        data = os.path.join(prefix, "share", "quorvel")
        program = os.path.join(prefix, "bin", "quorvel")
        check(os.access(program, os.X_OK), "bin/quorvel is missing or not executable")
        for name in DATA_FILES:
            path = os.path.join(data, name)
            check(os.path.isfile(path) and filecmp.cmp(path, os.path.join(source, "data", name), shallow=False),
                  f"share/quorvel/{name} is missing or differs from data/{name}")
        icons = os.path.join(prefix, "share", "icons", "hicolor")
        for n in ICON_SIZES:
            path = os.path.join(icons, f"{n}x{n}", "apps", "quorvel.png")
            check(os.path.isfile(path) and png_size(path) == (n, n), f"no {n}x{n} PNG at {path}")
        check(os.path.isfile(os.path.join(icons, "scalable", "apps", "quorvel.svg")), "no scalable icon")

        desktop = os.path.join(prefix, "share", "applications", "quorvel.desktop")
        if not check(os.path.isfile(desktop), "share/applications/quorvel.desktop is missing"):
            return report()
        validation = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
        # Hints are advice (Education and Science are both main categories, by design); errors and warnings fail.
        complaints = [l for l in (validation.stdout + validation.stderr).splitlines() if ": hint: " not in l]
        check(validation.returncode == 0 and not complaints, "desktop-file-validate: " + "\n".join(complaints))
        entry = read_entry(desktop)
        for key, value in {"Type": "Application", "Name": TITLE, "Icon": "quorvel", "Terminal": "false",
                           "Path": data}.items():
            check(entry.get(key) == value, f"desktop entry {key}={entry.get(key)!r}, expected {value!r}")
        check(set(entry.get("Categories", "").split(";")) >= {"Education", "Science", "Electronics"},
              f"desktop entry Categories={entry.get('Categories')!r}")
        argv = split_exec(entry.get("Exec", ""))
        check(argv == [program], f"desktop entry Exec gives {argv}, expected [{program!r}]")
        if errors:
            return report()
        # Started as a menu starts it: the entry's command in the entry's working folder.
        # xvfb-run -a takes the first free display from -n on; a random start keeps tests run in parallel apart.
        stage = subprocess.run(["xvfb-run", "-a", "-n", str(random.randrange(100, 1000)), "-s", "-screen 0 1400x900x24",
                                sys.executable, os.path.abspath(__file__), "--run", entry["Path"]] + argv)
        check(stage.returncode == 0, "the run of the installed program failed (above)")
    report()


def report():
    for e in errors:
        print("FAIL:", e, file=sys.stderr)
    if errors:
        sys.exit(1)


if __name__ == "__main__":
    main()
