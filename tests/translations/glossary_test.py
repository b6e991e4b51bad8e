#!/usr/bin/env python3
"""The teacher's terms: in every language, the quantities' names, the row labels, the
score's labels and the button's four captions are the glossary's standard term or its
short form for the same thing (the table below, from the project's glossary of the
field's terms in each language). A parenthesised part of a term may be left out; the
first letter's case follows the language and the place.

usage: glossary_test.py <source dir>"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGES = ("nl", "de", "fr", "es")

# English: (Dutch, German, French, Spanish); each entry one term or a tuple of terms.
QUANTITIES = {
    # In French and Spanish without "alternating": the name heads the Solution table's first
    # column, where the whole term would push the verdicts out of the window, and the
    # supply is an AC one in every exercise.
    "supply voltage": ("wisselspanning van de bron", "Versorgungsspannung (Wechselspannung)",
                       ("tension d'alimentation alternative", "tension d'alimentation"),
                       ("tensión de alimentación alterna", "tensión de alimentación")),
    "resistance": ("weerstand", "Widerstand", "résistance", "resistencia"),
    "inductance": ("zelfinductie", "Induktivität", "inductance", "inductancia"),
    "capacitance": ("capaciteit", "Kapazität", "capacité", "capacidad"),
    "inductive reactance": ("inductieve reactantie", "induktiver Blindwiderstand", "réactance inductive",
                            "reactancia inductiva"),
    "capacitive reactance": ("capacitieve reactantie", "kapazitiver Blindwiderstand", "réactance capacitive",
                             "reactancia capacitiva"),
    "impedance": ("totale impedantie", "Scheinwiderstand (Impedanz)", "impédance totale", "impedancia total"),
    "resonance frequency": ("resonantiefrequentie", "Resonanzfrequenz", "fréquence de résonance",
                            "frecuencia de resonancia"),
    "total current": (("totale stroom (bij resonantie)", "totale stroom"), ("Gesamtstrom (bei Resonanz)", "Gesamtstrom"),
                      ("courant total (à la résonance)", "courant total"), ("corriente total (en resonancia)", "corriente total")),
    "quality factor": ("kwaliteitsfactor", ("Güte (Gütefaktor)", "Güte"), "facteur de qualité", "factor de calidad"),
    "bandwidth": ("bandbreedte", "Bandbreite", "bande passante", "ancho de banda"),
    "lower cut-off frequency": (("onderste grensfrequentie", "onderste grensfreq."),
                                ("untere Grenzfrequenz", "untere Grenzfreq."),
                                ("fréquence de coupure basse", "coupure basse"),
                                ("frecuencia de corte inferior", "corte inferior")),
    "upper cut-off frequency": (("bovenste grensfrequentie", "bovenste grensfreq."),
                                ("obere Grenzfrequenz", "obere Grenzfreq."),
                                ("fréquence de coupure haute", "coupure haute"),
                                ("frecuencia de corte superior", "corte superior")),
    "inductor voltage": (("spanning over de spoel", "spoelspanning"), ("Spannung an der Spule", "Spulenspannung"),
                         ("tension aux bornes de la bobine", "tension bobine"), ("tensión en la bobina", "tensión bobina")),
    "capacitor voltage": (("spanning over de condensator", "condensatorspanning"),
                          ("Spannung am Kondensator", "Kondensatorspannung", "Spannung an C"),
                          ("tension aux bornes du condensateur", "tension condensateur"),
                          ("tensión en el condensador", "tensión condensador")),
    "inductor current": (("stroom door de spoel", "spoelstroom"), ("Strom durch die Spule", "Spulenstrom"),
                         ("courant dans la bobine", "courant bobine"), ("corriente en la bobina", "corriente bobina")),
    "capacitor current": (("stroom door de condensator", "condensatorstroom"),
                          ("Strom durch den Kondensator", "Kondensatorstrom"),
                          ("courant dans le condensateur", "courant condensateur"),
                          ("corriente en el condensador", "corriente condensador")),
}

# The main window's row labels: the short form, or the standard term of the same quantity.
ROW_LABELS = {
    "AC supply:": ("Voeding:", "Versorgung:", "Alimentation :", "Alimentación:"),
    "Components:": ("Componenten:", "Bauteile:", "Composants :", "Componentes:"),
    "Resonance:": ("Resonantie:", "Resonanz:", "Résonance :", "Resonancia:"),
    "Frequency": ("Frequentie", "Frequenz", "Fréquence", "Frecuencia"),
    "Total current": "total current",
    "Inductor voltage": "inductor voltage",
    "Capacitor voltage": "capacitor voltage",
    "Inductor current": "inductor current",
    "Capacitor current": "capacitor current",
    "Quality factor": "quality factor",
    "Bandwidth": "bandwidth",
    "Lower cut-off": "lower cut-off frequency",
    "Upper cut-off": "upper cut-off frequency",
    "Question": ("Vraag", "Aufgabe", "Question", "Pregunta"),
    "Correct": ("Goed", "Richtig", "Justes", "Aciertos"),
    "Success": ("Score", "Erfolg", "Réussite", "Éxito"),
    "Start": ("Start", "Start", "Lancer", "Iniciar"),
    "Check": ("Nakijken", "Prüfen", "Vérifier", "Revisar"),
    "Next": ("Verder", "Weiter", "Suivant", "Seguir"),
    "View": ("Bekijken", "Ansehen", "Voir", "Ver"),
    "All results with 2 decimals": ("Alle resultaten met 2 decimalen", "Alle Werte mit 2 Nachkommastellen",
                                    "Tous les résultats à 2 décimales", "Resultados con 2 decimales"),
}


def forms(entry, language):
    """Every accepted spelling of a glossary entry, parenthesised parts optional."""
    terms = entry[LANGUAGES.index(language)] if isinstance(entry, tuple) else entry
    result = set()
    for term in (terms,) if isinstance(terms, str) else terms:
        result.add(term)
        result.add(re.sub(r"\s*\([^)]*\)", "", term))
    return {f.replace(" :", "\u00a0:") for f in result}


def same(a, b):
    return a[:1].lower() + a[1:] == b[:1].lower() + b[1:]


def main():
    source_dir = pathlib.Path(sys.argv[1])
    problems = []
    for language in LANGUAGES:
        ts = source_dir / "translations" / f"quorvel_{language}.ts"
        if not ts.exists():
            problems.append(f"{ts.name} is missing")
            continue
        translations = {}
        for context in ET.parse(ts).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translations[(name, message.findtext("source"))] = message.findtext("translation") or ""
        checks = [(("TQuantityName", english), forms(entry, language)) for english, entry in QUANTITIES.items()]
        for english, entry in ROW_LABELS.items():
            allowed = forms(QUANTITIES[entry], language) if isinstance(entry, str) else forms(entry, language)
            checks.append((("TfQuorvel", english), allowed))
        for key, allowed in checks:
            if key not in translations:
                problems.append(f"{language}: {key[1]!r} is not in {ts.name}")
            elif not any(same(translations[key], form) for form in allowed):
                problems.append(f"{language}: {key[1]!r} is {translations[key]!r}, not the glossary's "
                                f"{' or '.join(sorted(allowed))}")
    for problem in problems:
        print("FAIL:", problem)
    if not problems:
        print(f"the glossary's terms in {', '.join(LANGUAGES)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
