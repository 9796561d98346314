#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes learning/data/words-en.tsv from Debian's python3-zxcvbn.

Its English Wikipedia and US television and film lists rank words by
frequency (each word in one list only); a rank r becomes the count
10,000,000 / r, as Zipf's law has it, so that both lists rank on one scale.
Only words of the letters a to z, two or more, are kept: the others cannot
be typed whole.
"""
import re
import sys

from zxcvbn.frequency_lists import FREQUENCY_LISTS

counts = {}
for name in ("english_wikipedia", "us_tv_and_film"):
    for rank, word in enumerate(FREQUENCY_LISTS[name], start=1):
        if re.fullmatch(r"[a-z]{2,}", word):
            counts[word] = max(counts.get(word, 0), 10_000_000 // rank)

out = sys.argv[1] if len(sys.argv) > 1 else "learning/data/words-en.tsv"
with open(out, "w") as f:
    for word, count in sorted(counts.items(), key=lambda wc: (-wc[1], wc[0])):
        f.write("%s\t%d\n" % (word, count))
