#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Debian copyright file says what .reuse/dep5 and LICENSES/ say.

  copyright_matches_reuse.py SOURCE_DIR

Every file .reuse/dep5 names has, in packaging/debian/copyright, the same
copyright holders and licence; every file the Debian file names apart from
the rest (Files: *) is in .reuse/dep5; and every licence but the GPLs, which
point to /usr/share/common-licenses, has its full text from LICENSES/.
"""

import fnmatch
import os
import sys


def paragraphs(path):
    """The file's paragraphs, each a dict of field to value (lines joined)."""
    out, fields, name = [], {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines() + [""]:
            if not line.strip():
                if fields:
                    out.append(fields)
                fields, name = {}, None
            elif line[0] in " \t" and name:
                fields[name] += "\n" + line[1:]
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
    return out


def holders(value):
    return sorted(" ".join(line.split()) for line in value.splitlines() if line.strip())


def words(text):
    return " ".join(text.replace("\n.\n", "\n\n").split())


def main(argv):
    if len(argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[0]
    reuse = [p for p in paragraphs(os.path.join(root, ".reuse/dep5")) if "Files" in p]
    debian = paragraphs(os.path.join(root, "packaging/debian/copyright"))
    files = [p for p in debian if "Files" in p]
    licenses = {p["License"].splitlines()[0]: p["License"] for p in debian
                if "License" in p and "Files" not in p}
    problems = []

    def governing(path):
        found = None
        for p in files:
            if any(fnmatch.fnmatchcase(path, pattern) for pattern in p["Files"].split()):
                found = p
        return found

    for p in reuse:
        for pattern in p["Files"].split():
            d = governing(pattern)
            if d is None:
                problems.append("%s: not in the Debian copyright file" % pattern)
                continue
            if d["License"].splitlines()[0] != p["License"]:
                problems.append("%s: licence %s there, %s in .reuse/dep5"
                                % (pattern, d["License"].splitlines()[0], p["License"]))
            if holders(d["Copyright"]) != holders(p["Copyright"]):
                problems.append("%s: copyright %s there, %s in .reuse/dep5"
                                % (pattern, holders(d["Copyright"]), holders(p["Copyright"])))
    named = {pattern for p in reuse for pattern in p["Files"].split()}
    for p in files:
        for pattern in p["Files"].split():
            if pattern != "*" and pattern not in named:
                problems.append("%s: in the Debian copyright file, not in .reuse/dep5" % pattern)

    for p in files:
        name = p["License"].splitlines()[0]
        if name not in licenses:
            problems.append("licence %s has no paragraph of its own" % name)
    for name, value in licenses.items():
        text = value.partition("\n")[2]
        if name in ("GPL-2.0-or-later", "GPL-3.0-or-later"):
            common = "/usr/share/common-licenses/GPL-" + name[4]
            if common not in text:
                problems.append("the %s paragraph does not point to %s" % (name, common))
            continue
        path = os.path.join(root, "LICENSES", name + ".txt")
        if not os.path.exists(path):
            problems.append("licence %s is not in LICENSES/" % name)
            continue
        with open(path, encoding="utf-8") as f:
            if words(f.read()) != words(text):
                problems.append("licence %s: the text differs from LICENSES/%s.txt" % (name, name))

    for p in problems:
        print("packaging/debian/copyright: " + p, file=sys.stderr)
    if not problems:
        print("packaging/debian/copyright: %d files paragraphs and %d licences, as REUSE has them"
              % (len(files), len(licenses)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
