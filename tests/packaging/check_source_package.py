#!/usr/bin/env python3
"""Builds the source package as Debian builds it, `dpkg-buildpackage -us -uc -b` in a copy of the
source tree (with the files' times kept), and checks the result: lintian on the .changes without
errors or warnings, the hardening of the binary, and the package's fields and files.
Usage: check_source_package.py <source folder> <application id> <version>"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from check_package import check_hardening, check_lintian, control_fields, expected_files
from desktop_checks import check, errors, report

# What the copy leaves out: the build folders and what is not the project's.
IGNORED = shutil.ignore_patterns(".git", "build*", "fuzz-out", "obj-*", "debian/.debhelper")


def main():
    source, app_id, version = sys.argv[1:4]
    jobs = os.cpu_count() or 1
    with tempfile.TemporaryDirectory() as tmp:
        tree = os.path.join(tmp, "quorvel")
        shutil.copytree(source, tree, ignore=IGNORED, symlinks=True)  # copy2 keeps the times
        # nocheck: ./test runs every test in its own builds; here it is the package that counts,
        # and a build without the test needs shows that <!nocheck> marks the right ones.
        env = dict(os.environ, DEB_BUILD_OPTIONS=f"nocheck parallel={jobs}", DEB_BUILD_PROFILES="nocheck")
        env.pop("SOURCE_DATE_EPOCH", None)  # dpkg-buildpackage takes it from the changelog
        started = time.monotonic()
        # At the lowest priority: the tests that time a window under Xvfb run beside it.
        built = subprocess.run(["nice", "-n", "19", "dpkg-buildpackage", "-us", "-uc", "-b"], cwd=tree, env=env,
                               capture_output=True, text=True)
        print(f"dpkg-buildpackage -us -uc -b: {time.monotonic() - started:.0f} s with {jobs} jobs")
        if not check(built.returncode == 0, f"dpkg-buildpackage failed:\n{built.stdout[-20000:]}{built.stderr}"):
            return report()
        changes = glob.glob(os.path.join(tmp, "*.changes"))
        if not check(len(changes) == 1, f"expected one .changes, found {changes}"):
            return report()
        check_lintian(changes[0])

        deb = glob.glob(os.path.join(tmp, f"quorvel_{version}_*.deb"))
        if not check(len(deb) == 1, f"expected one quorvel_{version} package, found {deb}"):
            return report()
        fields = control_fields(deb[0])
        for key, value in {"Version": version, "Section": "education"}.items():
            check(fields.get(key) == value, f"control {key}: {fields.get(key)!r}, expected {value!r}")
        check("libqt6sql6-sqlite" in fields.get("Depends", ""), f"control Depends: {fields.get('Depends')!r}")
        check("qt6-translations-l10n" in fields.get("Recommends", ""), f"control Recommends: {fields.get('Recommends')!r}")
        root = os.path.join(tmp, "root")
        subprocess.run(["dpkg-deb", "-x", deb[0], root], check=True)
        files = {os.path.relpath(os.path.join(d, f), root) for d, _, names in os.walk(root) for f in names}
        want = expected_files(app_id)
        check(want <= files, f"missing from the package: {sorted(want - files)}")
        check_hardening(os.path.join(root, "usr", "bin", "quorvel"), "the program of the source package")
    report()


if __name__ == "__main__":
    main()
