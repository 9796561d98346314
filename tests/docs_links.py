#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every relative link of README.md and docs/*.md leads to a file that
exists and, with #anchor, to a heading of it; and no line of them speaks in
the first person (I, me, my), outside code and quotations.
  docs_links.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path


def slug(heading):
    """A heading's anchor, as GitHub makes it."""
    text = re.sub(r"[`*_]", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    text = re.sub(r"```.*?```", "", path.read_text(encoding="utf-8"), flags=re.S)
    return {slug(m.group(1)) for m in re.finditer(r"^#+\s+(.*)$", text, re.M)}


def main():
    root = Path(sys.argv[1])
    pages = [root / "README.md"] + sorted((root / "docs").glob("*.md"))
    faults = []
    for page in pages:
        text = page.read_text(encoding="utf-8")
        prose = re.sub(r"```.*?```", "", text, flags=re.S)
        for m in re.finditer(r"\]\(([^)\s]+)\)", prose):
            target = m.group(1)
            if re.match(r"[a-z]+:", target):
                continue
            file, _, anchor = target.partition("#")
            goal = page if not file else (page.parent / file).resolve()
            if not goal.exists():
                faults.append(f"{page.relative_to(root)}: {target}: no such file")
            elif anchor and goal.suffix == ".md" and anchor not in anchors(goal):
                faults.append(f"{page.relative_to(root)}: {target}: no such heading")
        # Quotations and code are the program's or the user's words.
        words = re.sub(r"`[^`]*`", "", prose)
        words = re.sub(r'"[^"]*"', "", words)
        words = re.sub(r"!\[[^\]]*\]", "", words)
        words = re.sub(r"\]\([^)]*\)", "]", words)
        for n, line in enumerate(words.splitlines(), 1):
            if re.search(r"\b(I|I'm|I've|me|my|myself)\b", line):
                faults.append(f"{page.relative_to(root)}: in the first person: {line.strip()[:80]}")
    for f in faults:
        print(f)
    print(f"{len(pages)} pages: " + ("every link resolves" if not faults else f"{len(faults)} faults"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
