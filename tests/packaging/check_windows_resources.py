#!/usr/bin/env python3
"""Compiles app/windows/quorvel.rc with the mingw-w64 resource compiler and checks what the
executable would carry: MAINICON with its six 32-bit images and the manifest with its settings."""
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

WINDRES = "x86_64-w64-mingw32-windres"
OBJDUMP = "x86_64-w64-mingw32-objdump"
RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24

errors = []


def check(ok, message):
    if not ok:
        errors.append(re.sub(r"\{[^}]*\}(?=\w)", "", message))  # element paths without their namespaces
    return ok


def read_res(data):
    """Returns {(type, name): payload} of a .res file; ids are ints, names upper-case strings."""
    def name_or_id(pos):
        if struct.unpack_from("<H", data, pos)[0] == 0xFFFF:
            return struct.unpack_from("<H", data, pos + 2)[0], pos + 4
        end = pos
        while struct.unpack_from("<H", data, end)[0] != 0:
            end += 2
        return data[pos:end].decode("utf-16-le").upper(), end + 2

    resources, pos = {}, 0
    while pos + 8 <= len(data):
        size, header = struct.unpack_from("<II", data, pos)
        rtype, p = name_or_id(pos + 8)
        rname, p = name_or_id(p)
        payload = data[pos + header:pos + header + size]
        if size:  # the first, empty entry only marks the format
            resources[(rtype, rname)] = payload
        pos = (pos + header + size + 3) & ~3
    return resources


def image_shape(img):
    """(width, height, bits per pixel) of one icon image, stored as PNG or as a DIB."""
    if img[:8] == b"\x89PNG\r\n\x1a\n":
        w, h, depth, colour = struct.unpack_from(">IIBB", img, 16)
        return w, h, depth * 4 if colour == 6 else None  # 6 is RGBA
    _, w, h, _, bpp = struct.unpack_from("<IiiHH", img, 0)
    return w, h // 2, bpp  # a DIB in an icon stacks the colour and the mask: twice the height


def check_icon(res):
    group = res.get((RT_GROUP_ICON, "MAINICON"))
    if not check(group is not None, "no icon group MAINICON"):
        return
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    check(kind == 1 and count == 6, f"MAINICON: type {kind}, {count} images; expected an icon with 6")
    sizes = []
    for i in range(count):
        w, h, _, _, planes, bits, length, ident = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        w, h = w or 256, h or 256
        sizes.append(w)
        check(w == h and bits == 32 and planes == 1,
              f"MAINICON entry {i}: {w}x{h}, {bits} bpp, {planes} planes; expected square, 32 bpp")
        img = res.get((RT_ICON, ident))
        if check(img is not None and len(img) == length, f"MAINICON entry {i}: image {ident} missing or cut"):
            shape = image_shape(img)
            check(shape == (w, w, 32), f"MAINICON entry {i}: the image itself is {shape}, not {(w, w, 32)}")
    check(sorted(sizes) == [16, 32, 48, 64, 128, 256], f"MAINICON sizes {sizes}")


def check_manifest(res, source):
    data = res.get((RT_MANIFEST, 1))
    if not check(data is not None, "no RT_MANIFEST resource with id 1"):
        return
    with open(source, "rb") as f:
        check(data == f.read(), "the manifest resource differs from app/windows/quorvel.manifest")
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        check(False, f"manifest is not well-formed XML: {e}")
        return
    v1, v3 = "{urn:schemas-microsoft-com:asm.v1}", "{urn:schemas-microsoft-com:asm.v3}"
    compat = "{urn:schemas-microsoft-com:compatibility.v1}"
    ws2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
    ws2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"

    def attrs(path, expected):
        node = root.find(path)
        if check(node is not None, f"manifest: no {path}"):
            for key, value in expected.items():
                check(node.get(key) == value, f"manifest: {path} {key}={node.get(key)!r}, expected {value!r}")

    def text(path, expected):
        node = root.find(path)
        check(node is not None and node.text == expected,
              f"manifest: {path} is {None if node is None else node.text!r}, expected {expected!r}")

    check(root.tag == v1 + "assembly" and root.get("manifestVersion") == "1.0", "manifest: root is not an assembly 1.0")
    attrs(v1 + "assemblyIdentity", {"type": "win32", "version": "1.0.0.0", "processorArchitecture": "*",
                                    "name": "CompanyName.ProductName.AppName"})
    text(v1 + "description", "Your application description.")
    attrs(f"{v1}dependency/{v1}dependentAssembly/{v1}assemblyIdentity",
          {"type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
           "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"})
    attrs(f"{v3}trustInfo/{v3}security/{v3}requestedPrivileges/{v3}requestedExecutionLevel",
          {"level": "asInvoker", "uiAccess": "false"})
    found = [n.get("Id") for n in root.findall(f"{compat}compatibility/{compat}application/{compat}supportedOS")]
    expected = ["{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Vista
                "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
                "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
                "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
                "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"]  # 10
    check(sorted(found) == sorted(expected), f"manifest: supportedOS {found}")
    settings = f"{v3}application/{v3}windowsSettings/"
    text(settings + ws2005 + "dpiAware", "False")
    text(settings + ws2016 + "longPathAware", "false")


def main():
    source_dir = sys.argv[1]
    rc = os.path.join(source_dir, "app", "windows", "quorvel.rc")
    # The host's preprocessor stands in for mingw-w64's gcc, which the check does not need.
    # Run from the build folder, as a real build does, so the script's relative paths are exercised.
    base = [WINDRES, "--preprocessor=cpp", "-i", rc]
    subprocess.run(base + ["-O", "res", "-o", "quorvel.res"], check=True)
    subprocess.run(base + ["-O", "coff", "-o", "quorvel-rc.o"], check=True)
    sections = subprocess.run([OBJDUMP, "-h", "quorvel-rc.o"], check=True, capture_output=True, text=True).stdout
    check(".rsrc" in sections, "the compiled resource object has no .rsrc section")
    with open("quorvel.res", "rb") as f:
        res = read_res(f.read())
    check_icon(res)
    check_manifest(res, os.path.join(source_dir, "app", "windows", "quorvel.manifest"))
    for e in errors:
        print("FAIL:", e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
