#!/usr/bin/env python3
"""debian/control's Build-Depends and tools/packages.sh name the same build needs, and every
test need that Build-Depends marks <!nocheck> is a test need of packages.sh.
Usage: check_build_depends.py <source folder>"""
import os
import re
import subprocess
import sys

from desktop_checks import check, report

# Given by build-essential, which Build-Depends must not name.
BUILD_ESSENTIAL = {"g++"}


def packages(source, array):
    listed = subprocess.run(["bash", "-c", f'source tools/packages.sh && printf "%s\\n" "${{{array}[@]}}"'],
                            cwd=source, capture_output=True, text=True, check=True).stdout
    return set(listed.split())


def main():
    source = sys.argv[1]
    with open(os.path.join(source, "debian", "control"), encoding="utf-8") as f:
        control = f.read()
    field = re.search(r"^Build-Depends:((?:\n[ \t].*)*)", control, re.M)
    if not check(field, "debian/control has no Build-Depends"):
        return report()
    build, nocheck = set(), set()
    for item in field.group(1).split(","):
        item = item.strip()
        if not item:
            continue
        name = item.split()[0]
        if name == "debhelper-compat":
            continue
        (nocheck if "<!nocheck>" in item else build).add(name)
    build_needs = packages(source, "QUORVEL_BUILD_PACKAGES") - BUILD_ESSENTIAL
    test_needs = packages(source, "QUORVEL_TEST_PACKAGES")
    check(build == build_needs, f"Build-Depends {sorted(build)} and the build needs of tools/packages.sh "
                                f"{sorted(build_needs)} differ")
    check(nocheck <= test_needs, f"<!nocheck> needs not among the test needs: {sorted(nocheck - test_needs)}")
    report()


if __name__ == "__main__":
    main()
