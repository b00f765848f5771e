#!/usr/bin/env python3
"""Writes assets/art/<family>/*.svg from the modules in families/."""

import argparse
import importlib
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

TOOLS = Path(__file__).resolve().parent
OUTPUT = TOOLS.parent.parent / "assets" / "art"
FAMILIES = sorted(module.stem for module in (TOOLS / "families").glob("*.py"))


def draw(family):
    """The family's files, as a map from file name to markup."""
    files = {}
    for name, picture in importlib.import_module(f"families.{family}").pictures():
        if not re.fullmatch(r"[a-z0-9_]+", name) or f"{name}.svg" in files:
            sys.exit(f"{family}/{name}: a name must be lower snake case and used once")
        files[f"{name}.svg"] = picture.markup()
    return files


def write(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.svg"):
        if old.name not in files:
            old.unlink()
    for name, markup in files.items():
        (folder / name).write_text(markup, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("family", nargs="*", help=f"one of {', '.join(FAMILIES)}; all of them when left out")
    chosen = parser.parse_args().family or FAMILIES
    if unknown := set(chosen) - set(FAMILIES):
        parser.error(f"no such family: {', '.join(sorted(unknown))}")
    for family in chosen:
        files = draw(family)
        write(OUTPUT / family, files)
        print(f"{family}: {len(files)} pictures")


if __name__ == "__main__":
    main()
