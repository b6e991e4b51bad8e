#!/usr/bin/env python3
"""Builds the Debian package with cpack into a temporary folder, twice with the changelog's
SOURCE_DATE_EPOCH, and checks that both are the same bytes; then checks it as a user and the
distribution's tools see it: the control fields, the file list, lintian, the hardening of the
binary, the AppStream metainfo, the manual page, the copyright and the changelog with the build's
maintainer. It extracts it into a temporary root (never the machine's own folders) and starts the
extracted program under Xvfb from its desktop entry's working folder, and from another folder,
where it must find its data files beside itself.
Usage: check_package.py <build folder> <source folder> <application id> <version>"""
import glob
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from desktop_checks import DATA_FILES, ICON_SIZES, check, check_tree, errors, report, run_under_xvfb, split_exec

PACKAGE = "quorvel"


def changelog_epoch(source):
    """SOURCE_DATE_EPOCH as Debian's tools take it: the date of the newest changelog entry."""
    return subprocess.run(["dpkg-parsechangelog", "-l", os.path.join(source, "debian", "changelog"),
                           "-STimestamp"], capture_output=True, text=True, check=True).stdout.strip()


def check_hardening(binary, what):
    """The five features of dpkg-buildflags' hardening=+all on Debian 12 (which has no
    control-flow protection), and no compiler notes left by the strip."""
    result = subprocess.run(["hardening-check", "--nocfprotection", binary], capture_output=True, text=True)
    print(result.stdout, end="")
    check(result.returncode == 0, f"hardening-check on {what}:\n{result.stdout}{result.stderr}")
    sections = subprocess.run(["readelf", "--section-headers", "--wide", binary],
                              capture_output=True, text=True, check=True).stdout
    check(not re.search(r"\s\.comment\s", sections), f"{what} keeps its .comment section")


def expected_files(app_id):
    files = ["usr/bin/quorvel",
             f"usr/share/applications/{app_id}.desktop",
             f"usr/share/metainfo/{app_id}.metainfo.xml",
             "usr/share/man/man1/quorvel.1.gz",
             "usr/share/doc/quorvel/copyright",
             "usr/share/doc/quorvel/changelog.gz",
             f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg"]
    files += [f"usr/share/quorvel/{name}" for name in DATA_FILES]
    files += [f"usr/share/icons/hicolor/{n}x{n}/apps/{app_id}.png" for n in ICON_SIZES]
    return set(files)


def control_fields(deb):
    text = subprocess.run(["dpkg-deb", "--field", deb], capture_output=True, text=True, check=True).stdout
    fields, key = {}, None
    for line in text.splitlines():
        if line.startswith((" ", "\t")) and key:
            fields[key] += "\n" + line
        elif ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def cached(build, name):
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
        found = re.search(rf"^{name}:\w+=(.*)$", f.read(), re.M)
    return found.group(1) if found else None


def check_control(fields, version, arch, maintainer):
    for key, value in {"Package": PACKAGE, "Version": version, "Architecture": arch,
                       "Section": "education", "Priority": "optional"}.items():
        check(fields.get(key) == value, f"control {key}: {fields.get(key)!r}, expected {value!r}")
    check(fields.get("Maintainer") == maintainer,
          f"control Maintainer: {fields.get('Maintainer')!r}, the build's QUORVEL_MAINTAINER is {maintainer!r}")
    depends = {d.split()[0] for d in re.split(r"[,|]", fields.get("Depends", "")) if d.strip()}
    # Computed from the binary: the Qt modules it links, and the C and C++ run-times; and the
    # SQLite driver, a plugin that no library shows.
    check({"libqt6core6", "libqt6gui6", "libqt6widgets6", "libc6", "libstdc++6", "libqt6sql6-sqlite"} <= depends,
          f"control Depends: {fields.get('Depends')!r}")
    recommends = {d.split()[0] for d in re.split(r"[,|]", fields.get("Recommends", "")) if d.strip()}
    check({"qt6-translations-l10n", "fonts-liberation2"} <= recommends, f"control Recommends: {fields.get('Recommends')!r}")
    synopsis, _, extended = fields.get("Description", "").partition("\n")
    check(synopsis and len(synopsis) <= 80 and not synopsis.endswith("."), f"synopsis {synopsis!r}")
    lines = [l[1:] for l in extended.splitlines()]
    check(len(lines) >= 3 and synopsis not in lines[0], "no extended description apart from the synopsis")


def check_listing(deb, app_id):
    listing = subprocess.run(["dpkg-deb", "--contents", deb], capture_output=True, text=True, check=True).stdout
    files = set()
    for line in listing.splitlines():
        mode, owner, _size, _date, _time, path = line.split(None, 5)
        path = path[2:] if path.startswith("./") else path
        check(owner == "root/root", f"{path} belongs to {owner}")
        if mode.startswith("d"):
            check(mode == "drwxr-xr-x", f"directory {path} has mode {mode}")
        else:
            files.add(path)
            expected = "-rwxr-xr-x" if path.startswith("usr/bin/") else "-rw-r--r--"
            check(mode == expected, f"{path} has mode {mode}, expected {expected}")
    want = expected_files(app_id)
    check(not want - files, f"missing from the package: {sorted(want - files)}")
    check(not files - want, f"unexpected in the package: {sorted(files - want)}")


def check_gzip(path):
    """As Debian wants it: best compression (XFL 2), no file name, no time stamp."""
    with open(path, "rb") as f:
        head = f.read(10)
    ok = head[:3] == b"\x1f\x8b\x08" and not head[3] & 0x08 and head[4:8] == b"\0\0\0\0" and head[8] == 2
    check(ok, f"{path} is not compressed with gzip -9n (header {head.hex()})")


def check_docs(root, app_id, version, maintainer):
    doc = os.path.join(root, "usr/share/doc/quorvel")
    changelog = os.path.join(doc, "changelog.gz")
    manpage = os.path.join(root, "usr/share/man/man1/quorvel.1.gz")
    for path in (changelog, manpage):
        check_gzip(path)
    with gzip.open(changelog, "rt", encoding="utf-8") as f:
        changelog_text = f.read()
    first = changelog_text.partition("\n")[0]
    check(re.match(rf"{PACKAGE} \({re.escape(version)}\) ", first),
          f"the newest changelog entry is {first.strip()!r}, not version {version}")
    trailer = re.search(r"^ -- (.*?)  ", changelog_text, re.M)
    check(trailer and trailer.group(1) == maintainer,
          f"the newest changelog entry is signed {trailer and trailer.group(1)!r}, not by {maintainer!r}")

    with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
        copyright_text = f.read()
    check(copyright_text.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
          "the copyright file is not machine-readable (no DEP-5 Format line)")
    check(re.search(r"^Files: \*\nCopyright: .+\nLicense: GPL-3\+$", copyright_text, re.M),
          "the copyright file does not put every file under GPL-3+")
    check("/usr/share/common-licenses/GPL-3" in copyright_text, "the copyright file does not point to the GPL text")
    contact = re.search(r"^Upstream-Contact: (.*)$", copyright_text, re.M)
    check(contact and contact.group(1) == maintainer,
          f"the copyright's Upstream-Contact is {contact and contact.group(1)!r}, not {maintainer!r}")

    # The page keeps in step with the program: every option of its usage text is on the page.
    program = os.path.join(root, "usr/bin/quorvel")
    usage = subprocess.run([program, "--help"], capture_output=True, text=True)
    options = set(re.findall(r"^\s+(?:-\w, )?(--?[\w-]+)", usage.stdout, re.M))
    options |= set(re.findall(r"^\s+(-\w),", usage.stdout, re.M))
    check(usage.returncode == 0 and {"--help", "--version"} <= options,
          f"quorvel --help: rc {usage.returncode}, options {sorted(options)}\n{usage.stdout}{usage.stderr}")
    shown_version = subprocess.run([program, "--version"], capture_output=True, text=True).stdout
    check(shown_version == f"quorvel {version}\n", f"quorvel --version prints {shown_version!r}, the package is {version}")

    # The page must render without a warning of man or of groff, in a plain and a UTF-8 locale.
    for lang in ("C", "C.UTF-8"):
        env = dict(os.environ, LC_ALL=lang, MANWIDTH="80")
        shown = subprocess.run(["man", "--warnings", "-l", manpage], capture_output=True, text=True, env=env)
        check(shown.returncode == 0 and not shown.stderr,
              f"man --warnings -l quorvel.1.gz ({lang}): rc {shown.returncode}\n{shown.stderr}")
        for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS"):
            check(re.search(rf"^{section}$", shown.stdout, re.M), f"the manual page has no {section} section")
        for option in options:
            check(re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", shown.stdout),
                  f"the manual page does not describe {option}, which quorvel --help lists")

    metainfo = os.path.join(root, f"usr/share/metainfo/{app_id}.metainfo.xml")
    validation = subprocess.run(["appstreamcli", "validate", "--no-net", "--no-color", metainfo],
                                capture_output=True, text=True)
    complaints = [l for l in validation.stdout.splitlines() if re.match(r"\s*[EW]: ", l)]
    check(validation.returncode == 0 and not complaints,
          f"appstreamcli validate --no-net: rc {validation.returncode}\n{validation.stdout}{validation.stderr}")
    component = ET.parse(metainfo).getroot()
    for key, value in {"id": app_id, "metadata_license": "FSFAP", "project_license": "GPL-3.0-or-later",
                       "launchable": f"{app_id}.desktop"}.items():
        check(component.findtext(key) == value, f"metainfo {key}: {component.findtext(key)!r}, expected {value!r}")
    release = component.find("releases/release")
    check(release is not None and release.get("version") == version,
          f"the newest release in the metainfo is not {version}")


def check_lintian(deb):
    result = subprocess.run(["lintian", "--display-info", "--no-tag-display-limit", deb],
                            capture_output=True, text=True)
    print(result.stdout, end="")
    tags = re.findall(r"^([EWI]): \S+: (\S+)", result.stdout, re.M)
    # Infos are advice; an error or a warning fails.
    for severity, tag in tags:
        check(severity == "I", f"lintian {severity}: {tag}")
    check(result.returncode == 0, f"lintian: exit code {result.returncode}\n{result.stderr}")


def build_twice(build, tmp, epoch, name):
    """Two cpack runs with the same SOURCE_DATE_EPOCH; returns the first package, or None."""
    env = dict(os.environ, SOURCE_DATE_EPOCH=epoch)
    debs = []
    for run in ("out", "again"):
        out = os.path.join(tmp, run)
        made = subprocess.run(["cpack", "-G", "DEB", "-B", out], cwd=build, capture_output=True, text=True, env=env)
        if not check(made.returncode == 0, f"cpack failed:\n{made.stdout}{made.stderr}"):
            return None
        found = glob.glob(os.path.join(out, "*.deb"))
        if not check([os.path.basename(d) for d in found] == [name], f"cpack made {found}, expected one {name}"):
            return None
        debs.append(found[0])
    hashes = []
    for deb in debs:
        with open(deb, "rb") as f:
            hashes.append(hashlib.sha256(f.read()).hexdigest())
    print(f"SOURCE_DATE_EPOCH={epoch}: sha256 {hashes[0]}, again {hashes[1]}")
    check(hashes[0] == hashes[1], "two builds of the package with the same SOURCE_DATE_EPOCH differ")
    return debs[0]


def run_from_elsewhere(tmp, root):
    """The extracted program started from a folder without data files: it finds them beside
    itself, and it reads a file named relatively on its command line from that folder."""
    elsewhere = os.path.join(tmp, "home")
    data_home = os.path.join(tmp, "data-home")
    os.mkdir(elsewhere)
    program = os.path.join(root, "usr", "bin", "quorvel")
    run_under_xvfb(elsewhere, [program], exercise=True, env=dict(os.environ, XDG_DATA_HOME=data_home))
    journals = glob.glob(os.path.join(data_home, "quorvel", "journal-*.csv"))
    if not check(len(journals) == 1, f"one journal expected after a judged exercise: {journals}"):
        return
    usage = subprocess.run([program, "--help"], capture_output=True, text=True).stdout
    if "--verify" not in usage:
        print("this build has no --verify: the resolution of a relative file argument is left to its own test")
        return
    # The session's own record beside the user, named relatively.
    shutil.copy(journals[0], os.path.join(elsewhere, "record.csv"))
    verified = subprocess.run([program, "--verify", "record.csv"], cwd=elsewhere, capture_output=True, text=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    check(verified.returncode == 0, f"--verify record.csv from {elsewhere}: rc {verified.returncode}\n"
                                    f"{verified.stdout}{verified.stderr}")


def main():
    build, source, app_id, version = sys.argv[1:5]
    arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True, check=True).stdout.strip()
    maintainer = cached(build, "QUORVEL_MAINTAINER")
    with tempfile.TemporaryDirectory() as tmp:
        deb = build_twice(build, tmp, changelog_epoch(source), f"{PACKAGE}_{version}_{arch}.deb")
        if deb is None:
            return report()
        print(subprocess.run(["dpkg-deb", "--info", deb], capture_output=True, text=True).stdout)

        check_control(control_fields(deb), version, arch, maintainer)
        check_listing(deb, app_id)
        check_lintian(deb)
        if errors:  # the checks of the contents below need every file in place
            return report()

        root = os.path.join(tmp, "root")
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
        check_hardening(os.path.join(root, "usr", "bin", "quorvel"), "the program of the cpack package")
        check_docs(root, app_id, version, maintainer)
        entry = check_tree(os.path.join(root, "usr", "share"), source, app_id)
        if entry is None:
            return report()
        check(entry.get("Path") == "/usr/share/quorvel", f"desktop entry Path={entry.get('Path')!r}")
        argv = split_exec(entry.get("Exec", ""))
        check(argv == ["/usr/bin/quorvel"], f"desktop entry Exec gives {argv}")
        if errors:
            return report()
        # The entry's command and folder, moved into the extracted root.
        run_under_xvfb(root + entry["Path"], [root + argv[0]])
        run_from_elsewhere(tmp, root)
    report()


if __name__ == "__main__":
    main()
