#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Each manual page documents exactly the options its program's --help lists.

  man_pages.py [--version X.Y.Z] PROGRAM PAGE [PROGRAM PAGE]...

Compared: the options that start a line of --help with the options that tag
an item of the page's OPTIONS section, and for each option the names it
offers (--help: the names that start the lines of its list, or a list after
a colon such as "default, extended"; the page: the bold tags of the items
nested under it). Also: the page renders without a warning, as lintian
renders it, and names the version in its title line.
"""

import os
import re
import shutil
import subprocess
import sys

OPTION = r"-{1,2}[A-Za-z0-9][A-Za-z0-9-]*"


def help_options(text):
    """{option: set of the names it offers} from a --help text."""
    options = {}
    current = None
    description = {}
    for line in text.splitlines():
        m = re.match(r"^ {2}(%s(?:, *%s)*)(?=\s|$)" % (OPTION, OPTION), line)
        if m:
            names = [n.strip() for n in m.group(1).split(",")]
            for n in names:
                options[n] = set()
            current = names
            description[names[0]] = line[m.end():]
            continue
        if current is None:
            continue
        if not line.startswith("   "):
            current = None  # the end of the options, or a paragraph of its own
            continue
        choice = re.match(r"^ {22}([a-z][a-z0-9]*)(?=[\[: ]|$)", line)
        if choice:
            for n in current:
                options[n].add(choice.group(1))
        else:
            description[current[0]] += " " + line.strip()
    # A list in the running text: "TABLE: default, extended or a file".
    for name, words in description.items():
        inline = re.search(r":\s+([a-z]+(?:,\s+[a-z]+)+)\s+(?:\(|or\b)", words)
        if inline and not options[name]:
            options[name] = set(re.split(r",\s+", inline.group(1)))
    return options


def plain(troff):
    """A troff line's text, without its macro, font changes and quotes."""
    troff = re.sub(r"^\.[A-Z]{1,2}\s*", "", troff)
    troff = troff.replace("\\-", "-").replace("\\&", "").replace("\\%", "")
    troff = re.sub(r"\\f(\[[^]]*\]|\(..|.)", "", troff)
    return troff.replace('"', "")


def page_options(page):
    """{option: set of the names it offers}, and the title line's fields."""
    options = {}
    current = []
    in_options = False
    depth = 0
    title = []
    lines = page.splitlines()
    for i, line in enumerate(lines):
        if line.startswith(".TH "):
            title = re.findall(r'"[^"]*"|\S+', line[4:])
        if line.startswith(".SH "):
            in_options = line[4:].strip().strip('"') == "OPTIONS"
            depth = 0
            continue
        if not in_options:
            continue
        if line.startswith(".RS"):
            depth += 1
        elif line.startswith(".RE"):
            depth -= 1
        elif line.startswith(".TP") and i + 1 < len(lines):
            tag = lines[i + 1]
            words = plain(tag).split()
            if depth == 0:
                names = []
                for w in words:
                    if not w.startswith("-"):
                        break
                    names.append(w.rstrip(","))
                for n in names:
                    options[n] = set()
                current = names
            elif depth == 1 and tag.startswith(".B"):
                m = re.match(r"[a-z][a-z0-9]*", plain(tag))
                if m:
                    for n in current:
                        options[n].add(m.group(0))
    return options, title


def render_warnings(path):
    """What groff says while rendering the page, as lintian's check runs it."""
    env = dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH="80")
    r = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", path],
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return r.stderr.strip() or ("" if r.returncode == 0 else "man exited %d" % r.returncode)


def main(argv):
    version = None
    if len(argv) >= 2 and argv[0] == "--version":
        version, argv = argv[1], argv[2:]
    if not argv or len(argv) % 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    failures = 0
    for program, path in zip(argv[0::2], argv[1::2]):
        name = os.path.basename(program)
        shown = subprocess.run([program, "--help"], stdout=subprocess.PIPE, check=True,
                               text=True).stdout
        want = help_options(shown)
        with open(path, encoding="utf-8") as f:
            got, title = page_options(f.read())
        problems = []
        for o in sorted(set(want) - set(got)):
            problems.append("%s --help lists %s, the page does not" % (name, o))
        for o in sorted(set(got) - set(want)):
            problems.append("the page documents %s, %s --help does not list it" % (o, name))
        for o in sorted(set(want) & set(got)):
            if want[o] != got[o]:
                problems.append("%s: --help offers %s, the page %s"
                                % (o, sorted(want[o]) or "none", sorted(got[o]) or "none"))
        if len(want) < 2:
            problems.append("%s --help lists only %s: is its format still understood?"
                            % (name, sorted(want)))
        if version and (len(title) < 4 or title[3].strip('"') != "tavrel " + version):
            problems.append("the title line names %s, not tavrel %s"
                            % (title[3] if len(title) > 3 else "no version", version))
        if shutil.which("man"):
            said = render_warnings(path)
            if said:
                problems.append("rendering it warns: " + said)
        else:
            print("%s: man is not installed; rendering not checked" % path)
        for p in problems:
            print("%s: %s" % (path, p), file=sys.stderr)
        failures += len(problems)
        if not problems:
            print("%s: %d options, as %s --help lists them" % (path, len(want), name))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
