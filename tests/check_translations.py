#!/usr/bin/env python3
"""Fails when a language's texts drift from the English ones: a term that is missing or left over, a placeholder,
markup tag, line break or page break (#) that was lost or mistyped, an edge space that the code joins on, or a
sentence that was copied untranslated, or a button that names the screen it opens otherwise than the screen names
itself. A missing term would quietly fall back to English; a broken placeholder
shows raw braces.

A feature's English file that no language has yet is allowed (its texts show in English until it is translated),
but a file that some languages have must be there in all of them."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TEXT = ROOT / "content/text"
TERM = re.compile(r'^\s*"([^"]+)"\s*:\s*"((?:[^"\\]|\\.)*)"', re.M)
MARKS = re.compile(r"\{[^{}]*\}|</?[a-z]+(?:=[^>]*)?>|\\n|#")
LANGUAGE = re.compile(r'\{"[^"]+",\s*"([a-z]{2})"')


def terms(file):
    return dict(TERM.findall(file.read_text(encoding="utf-8")))


def edges(text):
    return text[: len(text) - len(text.lstrip())], text[len(text.rstrip()):]


def compare(code, english):
    folder = TEXT / code
    if not folder.is_dir():
        return [f"{code}: there is no folder for this language"]
    faults = [f"{code}/{name}: there is no such English file"
              for name in sorted({f.name for f in folder.glob("*.json")} - english.keys())]
    for name, source in sorted(english.items()):
        file = folder / name
        if not file.exists():
            if name in translated_anywhere:
                faults.append(f"{code}/{name}: missing, though other languages have it")
            continue
        translated = terms(file)
        faults += [f"{code}/{name}: {term}: missing" for term in source if term not in translated]
        faults += [f"{code}/{name}: {term}: not an English term" for term in translated if term not in source]
        for term, text in source.items():
            if term not in translated:
                continue
            local = translated[term]
            if sorted(MARKS.findall(local)) != sorted(MARKS.findall(text)):
                faults.append(f"{code}/{name}: {term}: has {MARKS.findall(local)}, English has {MARKS.findall(text)}")
            if edges(local) != edges(text):
                faults.append(f"{code}/{name}: {term}: the spaces at its ends differ from English")
            if local == text and len(re.findall(r"[A-Za-z]{2,}", MARKS.sub(" ", text))) >= 3:
                faults.append(f"{code}/{name}: {term}: still in English")
    return faults


# A button and the screen or tab that it opens, which must read alike in every language.
SAME_NAME = [
    [("menu.json", "menu_equipment"), ("hangar.json", "hangar_gear"), ("devices.json", "Equipment and Weapon/loadout")],
    [("menu.json", "menu_quests"), ("quests.json", "Quest/title")],
    [("menu.json", "menu_achievements"), ("quests.json", "Quest/achievements")],
]


def names_differ(code):
    faults = []
    for group in SAME_NAME:
        texts = {}
        for name, term in group:
            file = TEXT / code / name
            if file.exists() and term in terms(file):
                texts[f"{name}: {term}"] = terms(file)[term]
        if len(set(texts.values())) > 1:
            named = ", ".join(f"{where} = {text!r}" for where, text in texts.items())
            faults.append(f"{code}: a button names its screen otherwise than the screen does: {named}")
    return faults


english = {file.name: terms(file) for file in (TEXT / "en").glob("*.json")}
codes = LANGUAGE.findall((ROOT / "src/engine/text/localization.cpp").read_text())
if "en" not in codes or len(codes) < 2:
    sys.exit("The list of languages was not found in the code")
translated_anywhere = {file.name for file in TEXT.glob("*/*.json") if file.parent.name != "en"}
faults = [fault for code in codes if code != "en" for fault in compare(code, english)]
faults += [fault for code in codes for fault in names_differ(code)]
faults += [f"{folder.name}: a folder for a language that the game does not offer"
           for folder in TEXT.iterdir() if folder.is_dir() and folder.name not in codes]
HINT = ("Translate each missing term in every language, or keep new English terms in a file of the feature's own "
        "until they are translated.")
sys.exit("\n".join(["These translations are out of step with English:", *faults, HINT]) if faults else 0)
