#!/usr/bin/env python3
"""A release configure (-DQUORVEL_RELEASE=ON) refuses the placeholder maintainer and every
address at a reserved domain, and takes a real-looking one, which then stands in the package's
Maintainer field, the changelog's trailer and the copyright's Upstream-Contact.
Usage: check_release_configure.py <source folder>"""
import os
import re
import subprocess
import sys
import tempfile

from desktop_checks import check, report

REAL = "Someone at School <someone@school.org>"
# maintainer (None: the default) | accepted
CASES = [
    (None, False),
    ("Teacher <teacher@school.example>", False),
    ("Teacher <teacher@example.org>", False),
    ("Teacher <teacher@mail.invalid>", False),
    ("Teacher <teacher@school.TEST>", False),
    ("Teacher <teacher@localhost>", False),
    ("teacher@school.org", False),  # no name
    (REAL, True),
]


def configure(source, folder, maintainer, gui):
    args = ["cmake", "-S", source, "-B", folder, "-G", "Ninja", "-DQUORVEL_RELEASE=ON",
            "-DQUORVEL_TESTS=OFF", "-DQUORVEL_BENCHMARKS=OFF", f"-DQUORVEL_GUI={'ON' if gui else 'OFF'}"]
    if maintainer is not None:
        args.append(f"-DQUORVEL_MAINTAINER={maintainer}")
    return subprocess.run(args, capture_output=True, text=True)


def main():
    source = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        for i, (maintainer, accepted) in enumerate(CASES):
            # Only the accepted one needs the packaging part of the configure.
            done = configure(source, os.path.join(tmp, str(i)), maintainer, gui=accepted)
            print(f"{maintainer!r}: rc {done.returncode}")
            if accepted:
                check(done.returncode == 0, f"release configure with {maintainer!r} failed:\n{done.stderr}")
            else:
                check(done.returncode != 0 and "maintainer" in done.stderr.lower(),
                      f"release configure with {maintainer!r}: rc {done.returncode}, expected a refusal\n{done.stderr}")
        folder = os.path.join(tmp, str(len(CASES) - 1))
        if os.path.exists(os.path.join(folder, "CPackConfig.cmake")):
            with open(os.path.join(folder, "CPackConfig.cmake"), encoding="utf-8") as f:
                check(f'set(CPACK_DEBIAN_PACKAGE_MAINTAINER "{REAL}")' in f.read(), "CPack's Maintainer is not the setting")
            with open(os.path.join(folder, "packaging", "doc", "changelog"), encoding="utf-8") as f:
                trailer = re.search(r"^ -- (.*?)  ", f.read(), re.M)
            check(trailer and trailer.group(1) == REAL, f"changelog trailer {trailer and trailer.group(1)!r}")
            with open(os.path.join(folder, "packaging", "doc", "copyright"), encoding="utf-8") as f:
                check(f"\nUpstream-Contact: {REAL}\n" in f.read(), "the copyright's Upstream-Contact is not the setting")
    report()


if __name__ == "__main__":
    main()
