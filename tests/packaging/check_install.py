#!/usr/bin/env python3
"""Installs the build into a temporary prefix, checks the layout and the desktop entry, then starts
the installed program the way a menu does (Exec= in the folder Path=) under Xvfb and closes its window.
Usage: check_install.py <build folder> <source folder> <application id>"""
import os
import subprocess
import sys
import tempfile

from desktop_checks import check, check_tree, errors, report, run_under_xvfb, split_exec


def main():
    build, source, app_id = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "inst dir")  # a space in it exercises the quoting of Exec
        subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        program = os.path.join(prefix, "bin", "quorvel")
        check(os.access(program, os.X_OK), "bin/quorvel is missing or not executable")
        entry = check_tree(os.path.join(prefix, "share"), source, app_id)
        if entry is None:
            return report()
        data = os.path.join(prefix, "share", "quorvel")
        check(entry.get("Path") == data, f"desktop entry Path={entry.get('Path')!r}, expected {data!r}")
        argv = split_exec(entry.get("Exec", ""))
        check(argv == [program], f"desktop entry Exec gives {argv}, expected [{program!r}]")
        if errors:
            return report()
        # Started as a menu starts it: the entry's command in the entry's working folder.
        run_under_xvfb(entry["Path"], argv)
    report()


if __name__ == "__main__":
    main()
