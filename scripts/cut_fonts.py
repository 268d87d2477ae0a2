#!/usr/bin/env python3
"""Cuts the game's font for the page: only the characters the game writes (printable ASCII, the Russian alphabet
and whatever else its string literals hold), the layout features browsers apply by themselves, no hinting (the
browsers' rasterisers draw these faces the same without it), packed as WOFF2.
Usage: scripts/cut_fonts.py SOURCE_FOLDER OUT_FOLDER FONT.ttf..."""
import pathlib
import re
import sys

from fontTools import subset

# A string literal, with the comments taken out first so that a character only a comment mentions is left out.
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
LITERAL = re.compile(r'"((?:\\.|[^"\\\n])*)"')
ALWAYS = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0x410, 0x450)} | {"\u0401", "\u0451"}


def game_characters(sources):
    found = set(ALWAYS)
    for path in sorted(sources.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = COMMENT.sub("", path.read_text(encoding="utf-8"))
        for literal in LITERAL.findall(text):
            found.update(ch for ch in literal if ord(ch) > 0x7E)
    return found


def main():
    sources, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    characters = "".join(sorted(game_characters(sources)))
    out.mkdir(parents=True, exist_ok=True)
    for font in sys.argv[3:]:
        target = out / (pathlib.Path(font).stem + ".woff2")
        options = subset.Options()
        options.flavor = "woff2"
        options.hinting = False
        options.desubroutinize = True
        cutter = subset.Subsetter(options)
        face = subset.load_font(font, options)
        cutter.populate(text=characters)
        cutter.subset(face)
        subset.save_font(face, str(target), options)


if __name__ == "__main__":
    main()
