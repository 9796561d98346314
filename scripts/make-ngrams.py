#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes learning/data/ngrams-en.tsv, the model next-word prediction uses,
and bench/data/heldout-wordnet.txt and heldout-dasher.txt, the sentences
the bench measures it on.

The model is CMU Sphinx's US English trigram model as Debian's
pocketsphinx-en-us ships it (en-us.lm.bin; BSD-2-Clause), written out as
ARPA text first:
  sphinx_lm_convert -i /usr/share/pocketsphinx/model/en-us/en-us.lm.bin \\
      -o en-us.arpa -ofmt arpa
Debian's sphinx_lm_convert (sphinxbase-utils) stops on an assertion there:
6 of its 2,051,547 pairs cannot be reached in its trie. Built from
sphinxbase's sources with that check turned into "write those that can be
reached", it writes the rest; see learning/data/README.md.

Kept: the words of the word list (learning/data/words-en.tsv) and "a" and
"i", with an apostrophe dropped as the default table types them ("don't" is
"dont"); their probabilities are added where two become one (up to 1). Pairs and
triples are pruned to the most likely (by the probability of the whole
pair or triple) to keep the program small; the backoff weights stay as the
model has them.

The bench's sentences come from texts the model was not made from, both
in Debian and free to carry: the example sentences of WordNet 3.0
(wordnet-base; WordNet licence) and Dasher's English training text
(dasher-data; GPL-2+), a hundred of each, spread over them.
  scripts/make-ngrams.py EN-US.ARPA
"""
import collections
import glob
import math
import os
import re
import sys

PAIRS_KEPT = 400_000
TRIPLES_KEPT = 300_000
WORDNET = "/usr/share/wordnet"
DASHER = "/usr/share/dasher/training_english_GB.txt"
if len(sys.argv) != 2 or not os.path.isdir(WORDNET) or not os.path.exists(DASHER):
    sys.exit("usage: make-ngrams.py EN-US.ARPA, after apt-get install wordnet-base dasher-data")

with open("learning/data/words-en.tsv") as f:
    vocabulary = {line.split("\t")[0] for line in f} | {"a", "i", "<s>"}


def word(w):
    w = w.replace("'", "")
    return w if w in vocabulary else None


# log10 probabilities (and backoffs) by n-gram, words merged as above.
probs = [collections.defaultdict(float) for _ in range(3)]
backoffs = [dict() for _ in range(2)]
order = 0
with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
    for line in f:
        m = re.match(r"\\(\d)-grams:", line)
        if m:
            order = int(m.group(1))
            continue
        fields = line.rstrip("\n").split("\t")
        if order == 0 or len(fields) < order + 1:
            continue
        words = tuple(word(w) for w in fields[1 : order + 1])
        if None in words:
            continue
        probs[order - 1][words] += 10 ** float(fields[0])
        if order < 3 and len(fields) > order + 1:
            # Of merged contexts, the more likely one's weight.
            backoffs[order - 1].setdefault(words, float(fields[order + 1]))

unigram = probs[0]


def log10(p):
    # Merged words can add up past 1 where the model's mass was spread
    # between their spellings.
    return min(0.0, math.log10(p))


def joint(gram):
    p = unigram.get(gram[:1], 1e-9)
    for n in range(2, len(gram) + 1):
        p *= probs[n - 1].get(gram[:n], 1e-9) if n < len(gram) else probs[n - 1][gram]
    return p


with open("learning/data/ngrams-en.tsv", "w") as out:
    for gram, p in sorted(unigram.items()):
        out.write("%s\t%.4f\t%.4f\n" % (gram[0], log10(p), backoffs[0].get(gram, 0.0)))
    pairs = set()
    for n, kept in ((2, PAIRS_KEPT), (3, TRIPLES_KEPT)):
        grams = probs[n - 1] if n == 2 else [g for g in probs[2] if g[:2] in pairs]
        best = sorted(grams, key=lambda g: -joint(g))[:kept]
        if n == 2:
            pairs = set(best)  # a triple backs off through its first two words
        for gram in sorted(best):
            out.write("%s\t%.4f" % (" ".join(gram), log10(probs[n - 1][gram])))
            if n == 2:
                out.write("\t%.4f" % backoffs[1].get(gram, 0.0))
            out.write("\n")


def wordnet_sentences():
    for path in sorted(glob.glob(os.path.join(WORDNET, "data.*"))):
        with open(path, encoding="latin-1") as f:
            for line in f:
                if not line.startswith("  ") and "|" in line:
                    yield from re.findall(r'"([^"]+)"', line.split("|", 1)[1])


def dasher_sentences():
    with open(DASHER, encoding="utf-8", errors="replace") as f:
        for line in f:
            yield from re.split(r"(?<=[.?!])\s+", line.strip())


os.makedirs("bench/data", exist_ok=True)
for name, source in (("wordnet", wordnet_sentences()), ("dasher", dasher_sentences())):
    # As a person would write them: lower case letters and spaces, three to
    # twelve words.
    kept = []
    for sentence in source:
        words = re.findall(r"[a-z]+", re.sub(r"(?<=\w)'(?=\w)", "", sentence.lower()))
        if 3 <= len(words) <= 12:
            kept.append(" ".join(words))
    with open("bench/data/heldout-%s.txt" % name, "w") as out:
        for sentence in kept[:: max(1, len(kept) // 100)][:100]:
            out.write(sentence + "\n")
