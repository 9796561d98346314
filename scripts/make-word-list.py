#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes learning/data/words-en.tsv from Debian's python3-zxcvbn (and lintian
and wamerican, see below).

Its English Wikipedia and US television and film lists rank words by
frequency (each word in one list only); a rank r becomes the count
10,000,000 / r, as Zipf's law has it, so that both lists rank on one scale.
Only words of the letters a to z, two or more, are kept: the others cannot
be typed whole.

The subtitles hold misspellings ("recieved", "begining"), which completion
must not offer: a word that lintian's list of misspellings names is left
out, unless a dictionary (wamerican) has it too, or its correction is a
contraction ("dont" is "don't" written without the apostrophe, as the
default table has none). Both files are read here only, when the list is
made, never by the program.
"""
import os
import re
import sys

MISSPELLINGS = "/usr/share/lintian/data/spelling/corrections"
DICTIONARY = "/usr/share/dict/american-english"

try:
    from zxcvbn.frequency_lists import FREQUENCY_LISTS
except ImportError:
    FREQUENCY_LISTS = None
if FREQUENCY_LISTS is None or not all(os.path.exists(p) for p in (MISSPELLINGS, DICTIONARY)):
    sys.exit("make-word-list: run it with Debian's /usr/bin/python3 after "
             "apt-get install python3-zxcvbn lintian wamerican")


def misspellings():
    with open(DICTIONARY) as f:
        words = {line.strip().lower() for line in f}
    out = set()
    with open(MISSPELLINGS) as f:
        for line in f:
            wrong, sep, right = line.rstrip("\n").partition("||")
            if sep and not line.startswith("#") and "'" not in right and wrong not in words:
                out.add(wrong)
    return out


wrong = misspellings()
counts = {}
for name in ("english_wikipedia", "us_tv_and_film"):
    for rank, word in enumerate(FREQUENCY_LISTS[name], start=1):
        if re.fullmatch(r"[a-z]{2,}", word) and word not in wrong:
            counts[word] = max(counts.get(word, 0), 10_000_000 // rank)

out = sys.argv[1] if len(sys.argv) > 1 else "learning/data/words-en.tsv"
with open(out, "w") as f:
    for word, count in sorted(counts.items(), key=lambda wc: (-wc[1], wc[0])):
        f.write("%s\t%d\n" % (word, count))
