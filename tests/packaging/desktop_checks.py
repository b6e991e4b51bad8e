#!/usr/bin/env python3
"""What the install test and the package test share: the collected failures, the reading of a
desktop entry, the checks of an installed tree against the sources, and the start of the installed
program the way a menu starts it (Exec= in the folder Path=) under Xvfb.
Run as `desktop_checks.py --run <folder> <program> [args...]` it is the stage inside xvfb-run."""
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
DATA_FILES = ["RLC1.jpg", "RLC2.jpg", "correct.png", "false.png", "help.txt", "help_nl.txt", "help_de.txt", "help_fr.txt", "help_es.txt"]
ICON_SIZES = [16, 32, 48, 64, 128, 256]
# Under X11 a dock pairs a window with its entry by the class of WM_CLASS.
WM_CLASS = "quorvel"

errors = []


def check(ok, message):
    if not ok:
        errors.append(message)
    return ok


def report():
    for e in errors:
        print("FAIL:", e, file=sys.stderr)
    if errors:
        sys.exit(1)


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


def check_tree(share, source, app_id):
    """Checks the data files, the icons and the desktop entry under an installed share folder.
    Returns the desktop entry's keys, or None when there is no entry to read."""
    data = os.path.join(share, "quorvel")
    for name in DATA_FILES:
        path = os.path.join(data, name)
        check(os.path.isfile(path) and filecmp.cmp(path, os.path.join(source, "data", name), shallow=False),
              f"share/quorvel/{name} is missing or differs from data/{name}")
    icons = os.path.join(share, "icons", "hicolor")
    for n in ICON_SIZES:
        path = os.path.join(icons, f"{n}x{n}", "apps", f"{app_id}.png")
        check(os.path.isfile(path) and png_size(path) == (n, n), f"no {n}x{n} PNG at {path}")
    check(os.path.isfile(os.path.join(icons, "scalable", "apps", f"{app_id}.svg")), "no scalable icon")

    desktop = os.path.join(share, "applications", f"{app_id}.desktop")
    if not check(os.path.isfile(desktop), f"share/applications/{app_id}.desktop is missing"):
        return None
    validation = subprocess.run(["desktop-file-validate", desktop], capture_output=True, text=True)
    # Hints are advice (Education and Science are both main categories, by design); errors and warnings fail.
    complaints = [l for l in (validation.stdout + validation.stderr).splitlines() if ": hint: " not in l]
    check(validation.returncode == 0 and not complaints, "desktop-file-validate: " + "\n".join(complaints))
    entry = read_entry(desktop)
    for key, value in {"Type": "Application", "Name": TITLE, "Icon": app_id, "Terminal": "false",
                       "StartupWMClass": WM_CLASS}.items():
        check(entry.get(key) == value, f"desktop entry {key}={entry.get(key)!r}, expected {value!r}")
    generic = entry.get("GenericName", "")
    check(generic and generic != TITLE, f"desktop entry GenericName={generic!r}: a menu shows it under the name")
    check(set(entry.get("Categories", "").split(";")) >= {"Education", "Science", "Electronics"},
          f"desktop entry Categories={entry.get('Categories')!r}")
    # Every key a user reads, in each language the program speaks.
    for language in ("nl", "de", "fr", "es"):
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            translated = entry.get(f"{key}[{language}]", "")
            check(translated and translated != entry.get(key), f"desktop entry {key}[{language}]={translated!r}")
    return entry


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


def picture_colours(window, x, y, width, height):
    """The number of colours in a rectangle of the window's client area, from a screenshot."""
    with tempfile.TemporaryDirectory() as shots:
        shot = os.path.join(shots, "window.png")
        subprocess.run(["import", "-window", str(window), shot], check=True)
        counted = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                                  "-format", "%k", "info:"], capture_output=True, text=True, check=True)
        return int(counted.stdout)


def start_exercise(window, pid):
    """Presses Start and checks that the circuit picture is shown: no error report, and the
    picture box is no longer blank."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                              capture_output=True, text=True, check=True).stdout
    height = int(dict(l.split("=", 1) for l in geometry.split())["HEIGHT"])
    menubar = height - 452  # the client area is 452 pixels high
    # The picture box of the window's design, and its button.
    box = (16, menubar + 69, 500, 250)
    check(picture_colours(window, *box) <= 2, "the picture box is not blank before Start")
    subprocess.run(["xdotool", "mousemove", "--window", str(window), "1154", str(menubar + 431), "click", "1"],
                   check=True)
    time.sleep(1.5)
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."],
                           capture_output=True, text=True).stdout.split()
    others = [w for w in shown if int(w) != window]
    names = [subprocess.run(["xdotool", "getwindowname", w], capture_output=True, text=True).stdout.strip()
             for w in others]
    check(not others, f"after Start the program shows another window (an error report?): {names}")
    colours = picture_colours(window, *box)
    print(f"after Start the circuit picture has {colours} colours")
    check(colours > 8, "after Start the circuit picture is not shown")
    # Check with every box empty: a judged exercise, whose row goes to the journal.
    subprocess.run(["xdotool", "mousemove", "--window", str(window), "1154", str(menubar + 431), "click", "1"],
                   check=True)
    time.sleep(1)


def run_program(argv, folder, exercise=False):
    """Under an X server: starts the program, waits for its main window, optionally starts an
    exercise, closes the window, checks the exit."""
    with tempfile.TemporaryDirectory() as runtime:  # Qt wants a private runtime folder
        run_program_in(argv, folder, exercise, runtime)


def run_program_in(argv, folder, exercise, runtime):
    # A session bus started for the program leaves its files in the runtime folder, so the
    # folder is removed as a tree.
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime)
    env.setdefault("XDG_DATA_HOME", os.path.join(runtime, "data"))  # journals never go to the user's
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
        props = subprocess.run(["xprop", "-id", str(window), "_NET_WM_ICON", "WM_CLASS"],
                               capture_output=True, text=True).stdout
        check("_NET_WM_ICON(CARDINAL) =" in props, "the main window has no icon (_NET_WM_ICON unset)")
        wm_class = [line for line in props.splitlines() if line.startswith("WM_CLASS")]
        check(wm_class and wm_class[0].rstrip().endswith(f', "{WM_CLASS}"'),
              f"the main window's class is not {WM_CLASS!r}, which the desktop entry names: {wm_class}")
        print(f"main window {window:#x} shown, {wm_class[0] if wm_class else 'no WM_CLASS'}")
        if exercise:
            time.sleep(0.5)
            start_exercise(window, program.pid)
        close_window(window)
        try:
            check(program.wait(timeout=60) == 0, f"the program exited with code {program.returncode}")
        except subprocess.TimeoutExpired:
            check(False, "the program did not end after its main window was closed")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def run_under_xvfb(folder, argv, exercise=False, env=None):
    """Starts argv in folder on a fresh Xvfb display, closes its window; the failures join errors.
    With exercise, presses Start first, checks that the circuit picture is shown, and presses
    Check."""
    # xvfb-run -a takes the first free display from -n on; a random start keeps tests run in parallel apart.
    stage = subprocess.run(["xvfb-run", "-a", "-n", str(random.randrange(100, 1000)), "-s", "-screen 0 1400x900x24",
                            sys.executable, os.path.abspath(__file__), "--run" + ("-exercise" if exercise else ""),
                            folder] + argv, env=env)
    check(stage.returncode == 0, "the run of the installed program failed (above)")


if __name__ == "__main__" and sys.argv[1:2] in (["--run"], ["--run-exercise"]):
    run_program(sys.argv[3:], sys.argv[2], exercise=sys.argv[1] == "--run-exercise")
    report()
