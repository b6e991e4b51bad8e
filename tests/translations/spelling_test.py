#!/usr/bin/env python3
"""Every word of every translation and of every translated help file passes hunspell with
the language's dictionary, or stands in the project's word list
(translations/words_<language>.txt: one word a line, then "#" and where it comes from).
Symbols, units, option names and numbers are no words.

usage: spelling_test.py <source dir>"""
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

DICTIONARIES = {"de": "de_DE", "nl": "nl", "fr": "fr_FR", "es": "es_ES"}

# The quantities' symbols and the units, the same in every language.
SYMBOLS = {"VS", "R", "L", "C", "XL", "XC", "Z", "fr", "I", "Q", "BW", "fL", "fH", "VL", "VC", "IL", "IC",
           "V", "A", "H", "Hz", "Ω", "µF", "F", "f", "MiB", "KiB", "CSV", "csv", "CODE", "N", "K", "E", "π"}

WORD = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)?")


def words_of(text):
    # Placeholders, options (--seed N, --circuits series|parallel|both), formulas' names.
    text = re.sub(r"&(?=\w)", "", text)  # mnemonics: Schal&tungen
    text = re.sub(r"%L?\d", " ", text)
    text = re.sub(r"[\u00B2\u00B3\u00B9\u2070-\u209F]", " ", text)  # superscripts: BW², 10⁻⁶
    text = re.sub(r"--?[\w-]+(?:\s+(?:[A-Z]+\b|series\|parallel\|both))?", " ", text)
    text = re.sub(r"\b\w*\d\w*\b", " ", text)  # codes such as K7Q2M-4XD9P, 2022
    return [w for w in WORD.findall(text) if w not in SYMBOLS]


def word_list(path):
    words = set()
    problems = []
    if not path.exists():
        return words, problems
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        word, _, source = line.partition("#")
        if not source.strip():
            problems.append(f"{path.name}:{number}: {word.strip()!r} gives no source")
        words.add(word.strip())
    return words, problems


def unknown(words, dictionary):
    result = subprocess.run(["hunspell", "-d", dictionary, "-i", "utf-8", "-l"], input="\n".join(words),
                            capture_output=True, text=True, check=True)
    return set(result.stdout.split())


def main():
    source_dir = pathlib.Path(sys.argv[1])
    problems = []
    for ts in sorted((source_dir / "translations").glob("quorvel_*.ts")):
        language = ts.stem.split("_", 1)[1]
        texts = {}
        for message in ET.parse(ts).getroot().iter("message"):
            translation = message.findtext("translation") or ""
            for word in words_of(translation):
                texts.setdefault(word, f"{ts.name}: {translation[:60]!r}")
        help_file = source_dir / "data" / f"help_{language}.txt"
        if help_file.exists():
            for number, line in enumerate(help_file.read_text(encoding="utf-8").splitlines(), 1):
                for word in words_of(line):
                    texts.setdefault(word, f"{help_file.name}:{number}")
        else:
            problems.append(f"{help_file.name} is missing")
        allowed, list_problems = word_list(source_dir / "translations" / f"words_{language}.txt")
        problems += list_problems
        for word in sorted(unknown(sorted(texts), DICTIONARIES[language]) - allowed):
            problems.append(f"{language}: {word!r} is unknown to hunspell ({texts.get(word, '?')})")
        unused = sorted(w for w in allowed if w not in texts)
        problems += [f"words_{language}.txt: {w!r} is used nowhere" for w in unused]
    for problem in problems:
        print("FAIL:", problem)
    if not problems:
        print("every word is spelt as hunspell or the word list knows it")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
