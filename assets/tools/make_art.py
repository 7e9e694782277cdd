#!/usr/bin/env python3
"""Writes every SVG under assets/svg from the generators in art/. Run it after changing a generator;
the build renders the SVGs and never runs this script."""

import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from art import avatars, board, dice, gifts, icons, snakeladder, spin, tokens, ui  # noqa: E402
from art.svg import Catalogue  # noqa: E402

MODULES = [board, tokens, dice, avatars, icons, gifts, ui, spin, snakeladder]


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "svg"))
    shutil.rmtree(root, ignore_errors=True)
    cat = Catalogue(root)
    for module in MODULES:
        module.write_all(cat)
    print(f"wrote {len(cat.entries)} pictures to {root}")


if __name__ == "__main__":
    main()
