#!/usr/bin/env python3
"""Fails when the code names a term that has no English text, even on a path that no test takes."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFINED = re.compile(r'^\s*"([^"]+)"\s*:', re.M)
USED = re.compile(r'\b(?:Localize|SetTerm)\(\s*"([^"]+)"\s*[,)]')

terms = {term for file in (ROOT / "content/text/en").glob("*.json") for term in DEFINED.findall(file.read_text())}
missing = [f"{file.relative_to(ROOT)}: {term}" for file in sorted((ROOT / "src").rglob("*.cpp"))
           for term in USED.findall(file.read_text()) if term not in terms]
sys.exit("\n".join(["These terms have no English text:", *missing]) if missing else 0)
