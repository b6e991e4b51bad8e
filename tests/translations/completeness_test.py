#!/usr/bin/env python3
"""Every text of the program is translated in every .ts file: none unfinished, missing or
left equal to its English source (but for the allowlist below), none with other
placeholders than its source, and none that the sources hold but the .ts file lacks.

usage: completeness_test.py <source dir> <lupdate>"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# (language, source): why the translation may equal the English.
SAME_AS_ENGLISH = {
    ("*", "%1 MiB"): "a unit, the same in every language",
    ("*", "%1 KiB"): "a unit, the same in every language",
    ("*", "I(f)"): "a symbol: the current as a function of the frequency",
    ("*", "|Z|(f)"): "a symbol: the impedance as a function of the frequency",
    ("*", "fr"): "a symbol: the resonance frequency",
    ("*", "−3 dB"): "a level in decibels, the same in every language",
    ("de", "Start"): "the German word for the button's first caption is Start too",
    ("de", "&Test"): "the German word for a test is Test too, with the same mnemonic",
    ("nl", "Start"): "the Dutch word for the button's first caption is Start too",
    ("nl", "%1 bytes"): "bytes is the Dutch word too",
    ("es", "%1 bytes"): "bytes is the Spanish word too",
    ("es", "Error"): "error is the Spanish word too",
    ("fr", "Question"): "the French word for the score's first box is Question too",
    ("fr", "&Options"): "the French word for the menu is Options too, with the same mnemonic",
    ("fr", "&Circuits"): "the French word for the menu is Circuits too, with the same mnemonic",
    ("fr", "inductance"): "inductance is the French term too",
    ("fr", "Inductance (H)"): "inductance is the French term too",
    ("de", "Name:"): "the German word for a name is Name too",
    ("de", "%1 %"): "a percentage is written so in German too",
    ("es", "%1 %"): "a percentage is written so in Spanish too",
    ("de", "%1: %2"): "a name and its reason are written so in German too",
    ("nl", "%1: %2"): "a name and its reason are written so in Dutch too",
    ("es", "%1: %2"): "a name and its reason are written so in Spanish too",
    ("nl", "Score"): "the Dutch word for the score is Score too, as for the success box",
}

PLACEHOLDER = re.compile(r"%L?\d")


def messages(ts_path):
    root = ET.parse(ts_path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def check(ts_path, language):
    problems = []
    for context, message in messages(ts_path):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        text = (translation.text or "") if translation is not None else ""
        kind = translation.get("type", "") if translation is not None else "missing"
        where = f"{ts_path.name} [{context}] {source!r}"
        if kind:
            problems.append(f"{where}: {kind}")
        elif not text:
            problems.append(f"{where}: empty")
        elif text == source and (language, source) not in SAME_AS_ENGLISH and ("*", source) not in SAME_AS_ENGLISH:
            problems.append(f"{where}: equal to the English")
        if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)) and text:
            problems.append(f"{where}: placeholders {PLACEHOLDER.findall(text)} instead of {PLACEHOLDER.findall(source)}")
    return problems


def main():
    source_dir = pathlib.Path(sys.argv[1])
    lupdate = sys.argv[2]
    ts_files = sorted((source_dir / "translations").glob("quorvel_*.ts"))
    if not ts_files:
        print("no .ts files found")
        return 1
    sources = [str(p) for folder in ("ui", "app", "classbook") for pattern in ("*.cpp", "*.h", "*.ui")
               for p in sorted((source_dir / folder).glob(pattern))]
    problems = []
    for ts in ts_files:
        language = ts.stem.split("_", 1)[1]
        problems += check(ts, language)
        # A copy brought up to date with the sources: a text the code holds and the .ts
        # file lacks shows as unfinished there.
        with tempfile.TemporaryDirectory() as tmp:
            fresh = pathlib.Path(tmp) / ts.name
            fresh.write_bytes(ts.read_bytes())
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources, "-ts", str(fresh)],
                           check=True)
            problems += [p.replace(ts.name, ts.name + " (refreshed from the sources)")
                         for p in check(fresh, language) if p not in check(ts, language)]
    for problem in problems:
        print("FAIL:", problem)
    if not problems:
        print(f"complete: {', '.join(t.name for t in ts_files)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
