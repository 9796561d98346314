#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the German, French and Spanish word lists, models and bench texts:
learning/data/words-L.tsv, learning/data/ngrams-L.tsv and
bench/data/heldout-L.txt for L in de, fr, es.

Sources, all Debian packages (bookworm), unpacked into one folder ROOT:
  apt-get download onboard-data dasher-data wngerman wfrench wspanish \\
      fortunes-de fortunes-es trans-de-en
  for f in *.deb; do dpkg-deb -x "$f" ROOT; done
They read:
  onboard-data 1.4.1-5 (GPL-3+), word counts in their written case:
    usr/share/onboard/models/{de_DE,fr_FR,es_ES}.lm
  dasher-data 5.0.0~beta~repack2-4 (GPL-2+), running text:
    usr/share/dasher/training_{german_DE,french_FR,spanish_ES}.txt
  trans-de-en 1.9-6 (GPL-2+), the German phrases and example sentences of
    its entries: usr/share/trans/de-en
  fortunes-de 0.35-1 (GPL-2+): usr/share/games/fortunes/de/*.u8
  fortunes-es 1.36 (GPL-2+): usr/share/games/fortunes/es/*.fortunes
  wngerman 20161207-11, wfrench 1.2.7-2 (GPL-2+), wspanish 1.0.30 (public
    domain): usr/share/dict/{ngerman,french,spanish}, read only to choose a
    word's case and which rare words to keep.

  scripts/make-language-data.py ROOT       rebuild everything
  scripts/make-language-data.py --check    check the files written
  scripts/make-language-data.py --rate     top-3 hit rates on the bench texts

French elisions are split at the apostrophe ("l'homme" is "l" and "homme"),
as a hyphen splits "peut-être": the table types neither, and a space costs
what they would.
"""
import collections
import glob
import math
import os
import re
import sys
import unicodedata

LANGUAGES = ("de", "fr", "es")
WORDS_KEPT = 50_000
# Bytes of a model's file, a little under what the program should carry.
GRAM_BYTES = 7_750_000
HELDOUT = 200
# Sentences of the length a person writes in one go.
MIN_WORDS, MAX_WORDS = 3, 15
CORPUS_WEIGHT = 0.5  # of the unigram, against onboard's counts

SOURCES = {
    "de": dict(onboard="de_DE", dasher="german_DE", dict="ngerman",
               ding=True, fortunes="usr/share/games/fortunes/de/*.u8"),
    "fr": dict(onboard="fr_FR", dasher="french_FR", dict="french"),
    "es": dict(onboard="es_ES", dasher="spanish_ES", dict="spanish",
               fortunes="usr/share/games/fortunes/es/*.fortunes"),
}
# Not everyday text, or not text.
FORTUNES_LEFT_OUT = {"asciiart.u8", "channel-debian.fortunes.u8"}


def is_letter(c):
    o = ord(c)
    return ("a" <= c <= "z") or ("A" <= c <= "Z") or (0xC0 <= o <= 0x24F and o not in (0xD7, 0xF7))


def is_word(w):
    return bool(w) and all(is_letter(c) for c in w)


def fold(w):
    # Unicode lower case, kept only where it stays a word of Latin letters.
    low = w.lower()
    return low if len(low) == len(w) and is_word(low) else None


def nfc(text):
    return unicodedata.normalize("NFC", text.replace("\u2019", "'").replace("\u0085", "\n"))


# ---------------------------------------------------------------- sentences

SENTENCE_END = re.compile(r"(?<=[.!?…])[\"»”)]*\s+(?=[\"«„“(¿¡]*[^\s\"«„“(¿¡a-zß-ÿ])")


# A full stop after these does not end the sentence.
ABBREVIATIONS = {"Dr", "Prof", "St", "Nr", "Hr", "Hrn", "Fr", "Mr", "Mme", "Mlle", "Sr", "Sra",
                 "Srta", "Dra", "Ud", "Uds", "Vd", "Vds", "Art", "Abs", "Bd", "bzw", "ca", "vgl",
                 "usw", "etc", "Jh", "Jhd", "Mio", "Mrd", "HH", "No", "Nº", "núm", "pág", "av"}


def split_sentences(paragraph):
    out = []
    for s in SENTENCE_END.split(paragraph):
        s = s.strip()
        if not s:
            continue
        if out and re.search(r"(?:^|[\s(])(%s|\w)\.$" % "|".join(ABBREVIATIONS), out[-1]):
            out[-1] += " " + s
        else:
            out.append(s)
    return out


def paragraphs(lines):
    # Hard-wrapped text: a line that does not end a sentence goes on in the next.
    para = []
    for line in lines:
        line = line.strip()
        if not line:
            if para:
                yield " ".join(para)
            para = []
            continue
        para.append(line)
        if re.search(r"[.!?…:\"»”]$", line):
            yield " ".join(para)
            para = []
    if para:
        yield " ".join(para)


def dasher_text(root, name):
    with open(os.path.join(root, "usr/share/dasher/training_%s.txt" % name), encoding="utf-8") as f:
        text = nfc(f.read())
    for para in paragraphs(text.split("\n")):
        for s in split_sentences(para):
            yield s, True


def fortunes_text(root, pattern):
    for path in sorted(glob.glob(os.path.join(root, pattern))):
        if os.path.basename(path) in FORTUNES_LEFT_OUT:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            entries = f.read().split("\n%\n")
        for entry in entries:
            # An attribution is not part of what is said.
            lines = [l for l in nfc(entry).split("\n") if not re.match(r"\s*(--|—|-- )", l)]
            for para in paragraphs(lines):
                for s in split_sentences(para):
                    yield s, True


DING_SHORT = (("etw.", "etwas"), ("jdm.", "jemandem"), ("jdn.", "jemanden"),
              ("jds.", "jemandes"), ("jd.", "jemand"))


def ding_text(root):
    with open(os.path.join(root, "usr/share/trans/de-en"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or " :: " not in line:
                continue
            german = nfc(line.split(" :: ", 1)[0])
            for part in re.split(r"\s*[|;]\s*", german):
                # Grammar and field marks are not text.
                part = re.sub(r"\{[^}]*\}|\[[^]]*\]|<[^>]*>|\([^)]*\)|/[^/ ]+/", " ", part)
                for short, long in DING_SHORT:
                    part = part.replace(short, long)
                part = " ".join(part.split())
                if len(part.split()) < 2:
                    continue
                # An example sentence starts a sentence; a phrase does not.
                yield part, bool(re.match(r"[A-ZÄÖÜ]", part)) and part[-1] in ".!?"


def corpus(lang, root):
    src = SOURCES[lang]
    yield "dasher", dasher_text(root, src["dasher"])
    if src.get("ding"):
        yield "ding", ding_text(root)
    if src.get("fortunes"):
        yield "fortunes", fortunes_text(root, src["fortunes"])


def segments(sentence):
    """The sentence's runs of words: a token with a digit or another script
    breaks it, as a word the model cannot hold would."""
    runs, run = [], []
    for chunk in sentence.split():
        if re.search(r"\d", chunk) or any(c.isalpha() and not is_letter(c) for c in chunk):
            if run:
                runs.append(run)
            run = []
            continue
        run.extend(w for w in re.split(r"[^A-Za-z\u00c0-\u024f]+|[×÷]", chunk) if w)
    if run:
        runs.append(run)
    return runs


def bench_form(sentence):
    runs = segments(sentence)
    if len(runs) != 1 or not re.match(r"[\"«„“¿¡]*[A-ZÀ-ÞÄÖÜ]", sentence) or sentence.rstrip("\"»”)")[-1:] not in ".!?":
        return None
    words = runs[0]
    return " ".join(words) if MIN_WORDS <= len(words) <= MAX_WORDS else None


# -------------------------------------------------------------------- build


def read_onboard(root, name):
    counts = collections.Counter()
    with open(os.path.join(root, "usr/share/onboard/models/%s.lm" % name), encoding="utf-8") as f:
        section = None
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("\\"):
                section = line
                continue
            fields = line.split(" ")
            if section == "\\1-grams:" and len(fields) == 2:
                w = nfc(fields[1])
                if is_word(w) and fold(w):
                    counts[w] += int(fields[0])
    return counts


def read_dictionary(root, name):
    with open(os.path.join(root, "usr/share/dict", name), encoding="utf-8") as f:
        return {nfc(l.strip()) for l in f if l.strip()}


def build(lang, root):
    src = SOURCES[lang]
    sentences = []  # (text, starts a sentence)
    for name, text in corpus(lang, root):
        before = len(sentences)
        sentences.extend(text)
        print("%s: %s, %d sentences or phrases, %d words" % (lang, name, len(sentences) - before,
              sum(len(t.split()) for t, _ in sentences[before:])))

    # The bench's sentences, spread over all the text, and every copy of
    # them out of what is counted.
    candidates = []
    seen = set()
    for text, starts in sentences:
        b = bench_form(text) if starts else None
        if b and b.lower() not in seen:
            seen.add(b.lower())
            candidates.append(b)
    step = len(candidates) / HELDOUT
    heldout = [candidates[int(i * step)] for i in range(HELDOUT)]
    held = {h.lower() for h in heldout}
    training = [(t, s) for t, s in sentences if (bench_form(t) or "").lower() not in held]

    # Written forms: votes of the words not first in a sentence.
    votes = collections.Counter()
    counts = collections.Counter()
    runs = []
    for text, starts in training:
        for i, run in enumerate(segments(text)):
            for j, w in enumerate(run):
                f = fold(w)
                if f is None:
                    continue
                counts[f] += 1
                if not (starts and i == 0 and j == 0):
                    votes[w] += 1
            runs.append((starts and i == 0, run))

    onboard = read_onboard(root, src["onboard"])
    dictionary = read_dictionary(root, src["dict"])
    folded_dict = {fold(w) for w in dictionary if is_word(w) and fold(w)}
    onboard_folded = collections.Counter()
    for w, c in onboard.items():
        onboard_folded[fold(w)] += c
        votes[w] += c
    on_total = sum(onboard_folded.values())
    co_total = sum(counts.values())

    def weight(f):
        return ((1 - CORPUS_WEIGHT) * onboard_folded.get(f, 0) / on_total
                + CORPUS_WEIGHT * counts.get(f, 0) / co_total)

    keys = set(onboard_folded) | {f for f, c in counts.items() if c >= 2 or f in folded_dict}
    kept = sorted(keys, key=lambda f: (-weight(f), f))[:WORDS_KEPT]
    vocab = set(kept)
    total = sum(weight(f) for f in kept)
    p1 = {f: weight(f) / total for f in kept}

    forms = collections.defaultdict(list)
    for w in votes:
        f = fold(w)
        if f in vocab:
            forms[f].append(w)
    for w in dictionary:
        f = fold(w) if is_word(w) else None
        if f in vocab and w not in votes:
            forms[f].append(w)

    def written(f):
        # The dictionary's spelling where it has one, the usual one otherwise.
        cands = forms.get(f) or [f]
        in_dict = [w for w in cands if w in dictionary]
        return max(in_dict or cands, key=lambda w: (votes.get(w, 0), w == f, w))

    word_list = [(written(f), max(1, round(p1[f] * 1e9))) for f in kept]
    word_list.sort(key=lambda e: (-e[1], e[0]))

    # N-gram counts, words folded.
    grams = [collections.Counter(), collections.Counter()]
    for starts, run in runs:
        ws = (["<s>"] if starts else []) + [fold(w) for w in run]
        for i in range(1, len(ws)):
            if ws[i] not in vocab or ws[i - 1] not in vocab and ws[i - 1] != "<s>":
                continue
            grams[0][(ws[i - 1], ws[i])] += 1
            if i >= 2 and (ws[i - 2] in vocab or ws[i - 2] == "<s>"):
                grams[1][(ws[i - 2], ws[i - 1], ws[i])] += 1

    return word_list, p1, grams, heldout


def discount(counter):
    n1 = sum(1 for c in counter.values() if c == 1)
    n2 = sum(1 for c in counter.values() if c == 2)
    return n1 / (n1 + 2 * n2) if n1 + n2 else 0.5


def estimate(p1, grams):
    """Interpolated absolute discounting down to the word counts, pruned to
    the most frequent pairs and triples, written as a backoff model."""
    pairs, triples = grams
    d2, d3 = discount(pairs), discount(triples)

    # Keep the most frequent until the file's budget is spent; a triple's
    # context must be a kept pair.
    def size(g):
        return len(" ".join(g).encode()) + 16
    budget = GRAM_BYTES - sum(len(f.encode()) + 16 for f in p1) - 16
    by_count = sorted(((c, 2, g) for g, c in pairs.items()), key=lambda e: (-e[0], e[2]))
    by_count += sorted(((c, 3, g) for g, c in triples.items()), key=lambda e: (-e[0], e[2]))
    by_count.sort(key=lambda e: (-e[0], e[1]))
    kept2, kept3 = set(), set()
    used = 0
    for c, n, g in by_count:
        if n == 3 and g[:2] not in kept2:
            continue
        s = size(g) - (8 if n == 3 else 0)
        if used + s > budget:
            break
        used += s
        (kept2 if n == 2 else kept3).add(g)

    def context_stats(counter, n):
        total, types = collections.Counter(), collections.Counter()
        for g, c in counter.items():
            total[g[: n - 1]] += c
            types[g[: n - 1]] += 1
        return total, types

    t2, n2 = context_stats(pairs, 2)
    t3, n3 = context_stats(triples, 3)

    def uni(w):
        return p1[w]

    prob2 = {}
    for g in kept2:
        v, w = g
        gamma = d2 * n2[(v,)] / t2[(v,)]
        prob2[g] = max(pairs[g] - d2, 0) / t2[(v,)] + gamma * uni(w)
    bow1 = {}
    mass_p, mass_l = collections.defaultdict(float), collections.defaultdict(float)
    for (v, w), p in prob2.items():
        mass_p[v] += p
        mass_l[v] += uni(w)
    for v in mass_p:
        bow1[v] = (1 - mass_p[v]) / (1 - mass_l[v])

    def bo2(v, w):
        p = prob2.get((v, w))
        return p if p is not None else bow1.get(v, 1.0) * uni(w)

    prob3 = {}
    for g in kept3:
        u, v, w = g
        gamma = d3 * n3[(u, v)] / t3[(u, v)]
        prob3[g] = max(triples[g] - d3, 0) / t3[(u, v)] + gamma * bo2(v, w)
    bow2 = {}
    mass_p, mass_l = collections.defaultdict(float), collections.defaultdict(float)
    for (u, v, w), p in prob3.items():
        mass_p[(u, v)] += p
        mass_l[(u, v)] += bo2(v, w)
    for ctx in mass_p:
        bow2[ctx] = (1 - mass_p[ctx]) / (1 - mass_l[ctx])
    return prob2, bow1, prob3, bow2


def key(gram):
    return tuple(w.encode() for w in gram)


def write(lang, root):
    word_list, p1, grams, heldout = build(lang, root)
    prob2, bow1, prob3, bow2 = estimate(p1, grams)
    with open("learning/data/words-%s.tsv" % lang, "w", encoding="utf-8", newline="\n") as out:
        for w, c in word_list:
            out.write("%s\t%d\n" % (w, c))
    with open("learning/data/ngrams-%s.tsv" % lang, "w", encoding="utf-8", newline="\n") as out:
        words = sorted(list(p1) + ["<s>"], key=lambda w: w.encode())
        for w in words:
            lp = -99.0 if w == "<s>" else math.log10(p1[w])
            out.write("%s\t%.4f\t%.4f\n" % (w, lp, math.log10(bow1.get(w, 1.0))))
        for g in sorted(prob2, key=key):
            out.write("%s\t%.4f\t%.4f\n" % (" ".join(g), min(0.0, math.log10(prob2[g])),
                                           math.log10(bow2.get(g, 1.0))))
        for g in sorted(prob3, key=key):
            out.write("%s\t%.4f\n" % (" ".join(g), min(0.0, math.log10(prob3[g]))))
    os.makedirs("bench/data", exist_ok=True)
    with open("bench/data/heldout-%s.txt" % lang, "w", encoding="utf-8", newline="\n") as out:
        for s in heldout:
            out.write(s + "\n")
    print("%s: %d words, %d pairs, %d triples, %d bench sentences" %
          (lang, len(word_list), len(prob2), len(prob3), len(heldout)))


# -------------------------------------------------------------------- check


class Model:
    def __init__(self, path):
        self.p1, self.b1, self.p2, self.b2, self.p3 = {}, {}, {}, {}, {}
        self.follow2 = collections.defaultdict(dict)
        self.follow3 = collections.defaultdict(dict)
        order, previous = 1, None
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                where = "%s:%d: " % (path, number)
                fields = line.rstrip("\n").split("\t")
                gram = tuple(fields[0].split(" "))
                n = len(gram)
                assert 1 <= n <= 3, where + "an n-gram is one to three words"
                assert len(fields) == (3 if n < 3 else 2), where + "wrong number of fields"
                for w in gram:
                    assert w == "<s>" or (is_word(w) and fold(w) == w), where + "not a folded word: %r" % w
                    assert unicodedata.is_normalized("NFC", w), where + "not NFC"
                values = [float(x) for x in fields[1:]]
                assert all(math.isfinite(x) for x in values) and values[0] <= 0, where + "bad number"
                assert n >= order, where + "words before pairs before triples"
                if n > order:
                    order, previous = n, None
                assert previous is None or key(previous) < key(gram), where + "out of order or twice"
                previous = gram
                if n == 1:
                    self.p1[gram[0]], self.b1[gram[0]] = values
                    continue
                for w in gram:
                    assert w in self.p1, where + "%r is not among the words" % w
                if n == 2:
                    self.p2[gram], self.b2[gram] = values
                    self.follow2[gram[0]][gram[1]] = values[0]
                else:
                    assert gram[:2] in self.p2, where + "no pair of its first two words"
                    self.p3[gram] = values[0]
                    self.follow3[gram[:2]][gram[2]] = values[0]
        self.words = [w for w in self.p1 if w != "<s>"]

    def logprob(self, u, v, w):
        if (u, v, w) in self.p3:
            return self.p3[(u, v, w)]
        away = self.b2.get((u, v), 0.0)
        if (v, w) in self.p2:
            return away + self.p2[(v, w)]
        return away + self.b1.get(v, 0.0) + self.p1[w]

    def total(self, u, v):
        return sum(10 ** self.logprob(u, v, w) for w in self.words)


def check():
    for lang in LANGUAGES:
        m = Model("learning/data/ngrams-%s.tsv" % lang)
        size = os.path.getsize("learning/data/ngrams-%s.tsv" % lang)
        assert size <= 8_400_000, "%s: model of %d bytes" % (lang, size)
        uni = sum(10 ** m.p1[w] for w in m.words)
        assert abs(uni - 1) < 0.01, "%s: words sum to %f" % (lang, uni)
        contexts = [(None, "<s>")] + [(None, v) for v in sorted(m.follow2, key=lambda v: -len(m.follow2[v]))[:3]]
        contexts += sorted(m.follow3, key=lambda c: -len(m.follow3[c]))[:3]
        for u, v in dict.fromkeys(contexts):
            t = m.total(u, v)
            assert 0.98 < t < 1.001, "%s: followers of %s %s sum to %f" % (lang, u, v, t)
            print("%s: followers of %s sum to %.4f" % (lang, " ".join(x for x in (u, v) if x), t))
        previous = None
        seen = set()
        with open("learning/data/words-%s.tsv" % lang, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                where = "words-%s.tsv:%d: " % (lang, number)
                w, c = line.rstrip("\n").split("\t")
                assert is_word(w) and unicodedata.is_normalized("NFC", w), where + "not a word"
                assert int(c) > 0 and (previous is None or int(c) <= previous), where + "count"
                assert fold(w) in m.p1 and fold(w) not in seen, where + "not in the model, or twice"
                seen.add(fold(w))
                previous = int(c)
        with open("bench/data/heldout-%s.txt" % lang, encoding="utf-8") as f:
            lines = f.read().split("\n")[:-1]
        for s in lines:
            ws = s.split(" ")
            assert MIN_WORDS <= len(ws) <= MAX_WORDS and all(is_word(w) for w in ws), "bench: %r" % s
        print("%s: %d words, model %d bytes, %d bench sentences: good" % (lang, len(seen), size, len(lines)))


def rate():
    """How often the word typed is among the model's three best, before its
    first letter and after it."""
    for lang in LANGUAGES:
        m = Model("learning/data/ngrams-%s.tsv" % lang)
        by_letter = collections.defaultdict(list)
        ranked = sorted(m.words, key=lambda w: -m.p1[w])
        for w in ranked:
            by_letter[w[0]].append(w)

        def best(u, v, pool):
            scores = {}
            for w in list(m.follow3.get((u, v), {})) + list(m.follow2.get(v, {})):
                scores[w] = m.logprob(u, v, w)
            got = 0
            for w in pool:
                if w not in scores:
                    scores[w] = m.logprob(u, v, w)
                    got += 1
                    if got == 3:
                        break
            return scores

        hits0 = hits1 = n = 0
        with open("bench/data/heldout-%s.txt" % lang, encoding="utf-8") as f:
            for line in f:
                u, v = None, "<s>"
                for w in (fold(x) for x in line.split()):
                    s0 = best(u, v, ranked)
                    top0 = sorted(s0, key=lambda x: -s0[x])[:3]
                    s1 = {x: p for x, p in best(u, v, by_letter[w[0]]).items() if x[0] == w[0]}
                    top1 = sorted(s1, key=lambda x: -s1[x])[:3]
                    hits0 += w in top0
                    hits1 += w in top1
                    n += 1
                    u, v = v, (w if w in m.p1 else None)
                    if v is None:
                        u, v = None, None
        print("%s: %d words; among the three best before the first letter %.1f %%, after it %.1f %%"
              % (lang, n, 100 * hits0 / n, 100 * hits1 / n))


if __name__ == "__main__":
    if sys.argv[1:] == ["--check"]:
        check()
    elif sys.argv[1:] == ["--rate"]:
        rate()
    elif len(sys.argv) == 2 and os.path.isdir(sys.argv[1]):
        for lang in LANGUAGES:
            write(lang, sys.argv[1])
    else:
        sys.exit(__doc__)
