#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Chooses the corner sequences of the extended table and writes it.

Characters are taken most frequent first. Each takes, among the sequences
that type nothing yet, one that no slip can reach from another entry (add,
drop or change one corner of either and you never get the other), the
shortest such, and among those the one with the fewest different corners
(a back-and-forth is the easiest to learn). Pairs are drawn as mirror
images: ( and ), the quotes, the brackets; ¿ and ¡ are ? and ! turned
upside down. Nothing may end in TL (the capital rule), be one corner at
TL, TR or BL (word picks), or come within one corner of the stroke into
mouse mode. The letters' capitals (one more TL) count as entries too.

  tools/extended_table.py recognition/character_table.cpp > recognition/tables/extended.table
"""
import functools
import re
import sys

CORNERS = {'TL': 1, 'TR': 2, 'BR': 4, 'BL': 8}
NAMES = {v: k for k, v in CORNERS.items()}
TL = 1
COMMAND = (4, 2, 8, 2)
MIRROR = {1: 2, 2: 1, 4: 8, 8: 4}
TURN = {1: 4, 4: 1, 2: 8, 8: 2}

# Most frequent first, from the punctuation of English and the accented
# letters of the languages the table serves. Accents are combining marks:
# a stroke that waits for the letter after it.
ORDER = [
    (',', 'comma'), ("'", 'apostrophe'), ('U+0301', 'acute: é á í ó ú ý'), ('-', 'hyphen'),
    ('"', 'quotation mark'), (('?', '¿'), 'question marks', TURN),
    ('U+0308', 'diaeresis: ä ö ü ë ï ÿ'), ('U+0300', 'grave: à è ì ò ù'),
    (('!', '¡'), 'exclamation marks', TURN), (':', 'colon'), (('(', ')'), 'parentheses', MIRROR),
    (';', 'semicolon'), ('/', 'slash'), ('U+0302', 'circumflex: â ê î ô û'), ('@', 'at'),
    ('ß', 'sharp s'), ('&', 'ampersand'), ('U+0303', 'tilde: ã ñ õ'), ('U+0327', 'cedilla: ç'),
    ('U+030A', 'ring: å'), ('ø', 'o with stroke'), ('æ', 'ae'), ('+', 'plus'), ('=', 'equals'),
    ('_', 'underscore'), ('#', 'number sign'), ('%', 'percent'), ('*', 'asterisk'),
    ('$', 'dollar'), ('€', 'euro'), (('«', '»'), 'guillemets', MIRROR), ('œ', 'oe'),
    (('<', '>'), 'less and greater', MIRROR), (('[', ']'), 'brackets', MIRROR),
    (('{', '}'), 'braces', MIRROR), ('\\', 'backslash'), ('|', 'vertical bar'),
    ('ð', 'eth'), ('þ', 'thorn'),
]
LETTERS = set('ßøæœðþ')


def collapse(s):
    out = []
    for c in s:
        if not out or out[-1] != c:
            out.append(c)
    return tuple(out)


@functools.lru_cache(maxsize=None)
def slips(s):
    near = set()
    for i in range(len(s) + 1):
        for c in CORNERS.values():
            near.add(collapse(s[:i] + (c,) + s[i:]))
    for i in range(len(s)):
        near.add(collapse(s[:i] + s[i + 1:]))
        for c in CORNERS.values():
            near.add(collapse(s[:i] + (c,) + s[i + 1:]))
    near.discard(s)
    near.discard(())
    return frozenset(near)


def sequences(longest):
    out = []

    def grow(p):
        out.append(p)
        if len(p) < longest:
            for c in CORNERS.values():
                if c != p[-1]:
                    grow(p + (c,))
    for first in CORNERS.values():
        grow((first,))
    return out


def main():
    source = open(sys.argv[1], encoding='utf-8').read()
    default = {}
    for m in re.finditer(r"\{Seq\(([A-Z, ]+)\), ([^}]+)\}", source):
        default[tuple(CORNERS[x.strip()] for x in m.group(1).split(','))] = m.group(2)
    taken = set(default)
    reach = set(default) | {(1,), (2,), (8,)}
    for s, v in default.items():
        if re.fullmatch(r"'[a-z]'", v):
            reach.add(s + (TL,))

    def forms(s, letter):
        return [s, s + (TL,)] if letter else [s]

    def free(s, letter):
        if s in taken or s[-1] == TL or len(s) < 2:
            return False
        return all(f != COMMAND and COMMAND not in slips(f) for f in forms(s, letter))

    def cost(s, letter):
        own = set(forms(s, letter))
        near = sum(len((slips(f) - own) & reach) for f in own)
        return (near, len(s), len(set(s)))

    def take(s, letter):
        taken.add(s)
        reach.update(forms(s, letter))

    # Shortest first: once a sequence that no slip reaches is found, no
    # longer one can do better.
    candidates = sorted(sequences(7), key=len)

    def best_of(options):
        best = None
        for length, cost_of, payload in options:
            if best is not None and best[0][0] == 0 and length > best[1]:
                break
            c = cost_of()
            if best is None or c < best[0]:
                best = (c, length, payload)
        return best[2]

    chosen = []
    for item in ORDER:
        chars, what = item[0], item[1]
        if isinstance(chars, tuple):
            turn = item[2]

            def pairs():
                for s in candidates:
                    p = tuple(turn[c] for c in s)
                    if p != s and free(s, False) and free(p, False):
                        yield len(s), (lambda s=s, p=p: tuple(
                            x + y for x, y in zip(cost(s, False), cost(p, False)))), (s, p)
            s, p = best_of(pairs())
            take(s, False)
            take(p, False)
            chosen.append((what, [(chars[0], s), (chars[1], p)]))
        else:
            letter = chars in LETTERS
            s = best_of((len(s), (lambda s=s: cost(s, letter)), s)
                        for s in candidates if free(s, letter))
            take(s, letter)
            chosen.append((what, [(chars, s)]))

    print('# The extended table: the default table, and punctuation, symbols and accents.')
    print('# Made by tools/extended_table.py; see docs/guide.md for how the sequences were chosen.')
    print('# An accent (a combining mark, U+03xx) types nothing: it waits for the next')
    print('# letter (acute, then e: é; acute, then a space: the accent alone).')
    print('include default')
    for what, entries in chosen:
        print(f'# {what}')
        for ch, s in entries:
            print(f"{' '.join(NAMES[c] for c in s)} {ch}")


main()
