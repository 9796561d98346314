#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes docs/characters.md, every character of the default and the
extended table with the corners that write it, from the tables themselves
(tavrel-tracegen --strokes), so that the guide cannot go stale.

  scripts/characters.py TRACEGEN            writes docs/characters.md
  scripts/characters.py TRACEGEN --check    fails when it is not current
"""
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "docs" / "characters.md"


def strokes(tracegen, table):
    out = subprocess.run([tracegen, "--strokes", "--table", table], check=True, capture_output=True,
                         text=True, env={"LANG": "C.UTF-8"}).stdout
    return [line.split("\t") for line in out.splitlines()]


def rank(item):
    index, (label, *_) = item
    # Letters a to z, then digits, then the rest in the table's order.
    if len(label) == 1 and "a" <= label <= "z":
        return (0, label)
    if len(label) == 1 and label.isdigit():
        return (1, label)
    return (2, index)


def rows(entries):
    lines = ["| character | corners, in order | other ways |", "|---|---|---|"]
    for _, (label, first, *others) in sorted(enumerate(entries), key=rank):
        shown = label.replace("|", "\\|").replace("`", "\\`")
        lines.append(f"| {shown} | {first} | {'; '.join(others)} |")
    return lines


def text(tracegen):
    default = strokes(tracegen, "default")
    extended = strokes(tracegen, "extended")
    known = {e[0] for e in default}
    added = [e for e in extended if e[0] not in known]
    lines = [
        "<!-- Made by scripts/characters.py from the tables; do not edit by hand. -->",
        "# Every character, and the corners that write it",
        "",
        "Start at rest in the centre, move through the corners in the order given, then back to the",
        "centre and rest there (or press the switch, with Dwell > Switch). TL is the top left corner,",
        "TR the top right, BR the bottom right and BL the bottom left. The gesture chart (Help >",
        "Gesture Chart) shows the same as pictures.",
        "",
        "- **A capital**: the letter's corners, then TL, in the same stroke (TL BL TL BR TL writes H).",
        "- **A quick space**: a flick to the right and back, through no corner; **a quick backspace**:",
        "  a flick to the left.",
        "- **Word completion**: with Mode > Word Completion on, TL, TR or BL alone picks the word",
        "  shown in that corner, and its space; a backspace right after takes the pick back.",
        "- **Mouse mode**: the stroke of the chart's mouse-mode cell; a click on the square, with the",
        "  switch, brings the typing back.",
        "",
        "## The default table",
        "",
    ]
    lines += rows(default)
    lines += [
        "",
        "## What Mode > Extended Characters adds",
        "",
        "Punctuation, symbols and the accents of other languages. An accent (acute, grave,",
        "circumflex, diaeresis, tilde, ring, cedilla) writes nothing by itself: it waits for the next",
        "letter (acute, then e: é), and after a space it writes the accent alone.",
        "",
    ]
    lines += rows(added)
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    wanted = text(sys.argv[1])
    if sys.argv[2:] == ["--check"]:
        if not OUT.exists() or OUT.read_text(encoding="utf-8") != wanted:
            print(f"{OUT} is not what the tables give: run scripts/characters.py {sys.argv[1]}")
            return 1
        return 0
    OUT.write_text(wanted, encoding="utf-8")
    print(f"characters: {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
