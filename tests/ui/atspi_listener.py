#!/usr/bin/python3
"""Records what a screen reader hears from the program, out of process, over AT-SPI.

Each accessible-description change is written as one line: whether its source held the
focus, the source's role and name, and the description read back at that moment.
Stops after the given number of seconds. usage: atspi_listener.py <seconds> <out file>"""
import sys

import pyatspi
from gi.repository import GLib

seconds, out_path = int(sys.argv[1]), sys.argv[2]
out = open(out_path, "w", encoding="utf-8", buffering=1)


def on_event(event):
    try:
        source = event.source
        focused = source.getState().contains(pyatspi.STATE_FOCUSED)
        out.write("\t".join([event.type, "focused" if focused else "unfocused",
                             source.getRoleName(), source.name, source.description]) + "\n")
    except Exception as error:  # a source gone between event and read: note it, go on
        out.write(f"{event.type}\terror\t{error}\n")


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description")
out.write("listening\n")
GLib.timeout_add_seconds(seconds, pyatspi.Registry.stop)
pyatspi.Registry.start()
