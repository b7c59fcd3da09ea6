#!/usr/bin/env python3

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Builds data/grammar.tsv, the grammar data of the Grammatical lines
setting, from what OpenCorpora's dictionaries say of the default
dictionary's spellings (data/opencorpora/readings.tsv.xz, written by
tools/update_grammar.py), the parts of speech of festvox-ru's lexicon and
the prepositions' cases written for this program (data/prepositions.txt).

Of each spelling's readings it keeps those the composer can use: readings
that are names, abbreviations, misspellings or slang go, and so does a
reading far less likely than the spelling's best one; where the readings tie
and festvox-ru names the word's part of speech, the others go. A
preposition's readings are the cases the table gives it.

The file, Windows-1251 with LF line ends, keyed by spelling so that any
dictionary gains it for the words it shares with the default one: see its
header. Needs no network.

Usage:
    python3 tools/make_grammar.py            # rewrites data/grammar.tsv
    python3 tools/make_grammar.py --check    # compares it with a fresh build
"""

import argparse
import lzma
import os
import sys
from collections import Counter

sys.dont_write_bytecode = True  # no __pycache__ beside the tools
import make_default_dictionary as dictionary  # noqa: E402

DEFAULT_READINGS = os.path.join(dictionary.DATA_DIR, "opencorpora", "readings.tsv.xz")
DEFAULT_PREPOSITIONS = os.path.join(dictionary.DATA_DIR, "prepositions.txt")
DEFAULT_OUTPUT = os.path.join(dictionary.DATA_DIR, "grammar.tsv")

# Readings the composer never uses; the pronouns used as adjectives (мой,
# весь, этот, ничей) are few and would stand in every other line.
DROPPED_GRAMMEMES = frozenset({"Apro", "Name", "Surn", "Patr", "Geox", "Orgn", "Trad",
                               "Abbr", "Init", "Erro", "Dist", "Slng", "Infr",
                               "Arch", "voct", "acc2", "impr", "excl", "Fixd"})
# A reading less likely than this part of the spelling's best one goes.
LEAST_SHARE = 0.1

PARTS = {"NOUN": "N", "ADJF": "A", "PRTF": "A", "ADJS": "S", "PRTS": "S",
         "VERB": "V", "INFN": "I", "GRND": "G", "ADVB": "D", "COMP": "K",
         "PRED": "X", "CONJ": "C", "PRCL": "R", "INTJ": "J", "NPRO": "Y",
         "NUMR": "M"}
GENDERS = {"masc": "m", "femn": "f", "neut": "n", "ms-f": "c"}
NUMBERS = {"sing": "s", "plur": "p"}
CASES = {"nomn": "n", "gent": "g", "gen2": "g", "datv": "d", "accs": "a",
         "ablt": "i", "loct": "l", "loc2": "L"}
ANIMACY = {"anim": "a", "inan": "i"}
TENSES = {"past": "p", "pres": "r", "futr": "f"}
PERSONS = {"1per": "1", "2per": "2", "3per": "3"}
# festvox-ru's parts of speech as the readings' letters.
LEXICON_PARTS = {"n": "N", "v": "VIGS", "adj": "ASK", "adv": "DKX"}

HEADER = """\
# The grammar data of the Grammatical lines setting: what each spelling can be
# in a phrase. Derived from OpenCorpora (http://opencorpora.org), licence
# CC BY-SA 3.0, through the npm package az; the prepositions' cases were
# written for this program. Written by tools/make_grammar.py; run it again
# rather than edit.
#
# Lines "=N<TAB>readings" give reading set N; the other lines "spelling<TAB>N"
# give a spelling its set. A reading is a part of speech and its features:
#   N noun, A adjective or participle, Y pronoun: gender, number, case,
#     animacy;
#   S short adjective or participle: gender, number;
#   V finite verb: tense (p past, r present, f future), number, person,
#     gender;
#   P preposition: the cases it governs;
#   I infinitive, G gerund, D adverb, K comparative, X predicative,
#   C conjunction, R particle, J interjection, M numeral: nothing more.
# Gender m f n, c (either); number s p; case n g d a i l, L the second
# prepositional; animacy a i; person 1 2 3; "-" where a reading has none.
"""


def dictionary_spellings(path):
    """The spellings of the dictionary file's entries, without stress marks."""
    with open(path, "rb") as f:
        text = f.read().decode("cp1251")
    words = set()
    for line in text.split("\r\n"):
        marker = line.endswith("@")
        word = line[:-1] if marker else line
        word = word.replace("!", "")
        if word:
            words.add(word)
        if marker:
            break
    return words


def read_readings(path):
    """{spelling: [(tag grammemes, score)]} of the readings file."""
    with open(path, "rb") as f:
        text = lzma.decompress(f.read()).decode("utf-8")
    readings = {}
    for line in text.splitlines():
        if line.startswith("#"):
            continue
        word, *parts = line.split("\t")
        readings[word] = [(tag.replace(" ", ",").split(","), float(score))
                          for tag, score in (p.rsplit(" ", 1) for p in parts)]
    return readings


def read_prepositions(path):
    """{preposition: its token "P" + cases}."""
    table = {}
    for number, line in dictionary.data_lines(path):
        word, *cases = line.split()
        if not cases or any(c not in "gdailL" or len(c) != 1 for c in cases):
            raise SystemExit(f"{path}:{number}: a preposition and its cases")
        table[word] = "P" + "".join(cases)
    return table


def lexicon_parts(source):
    """{word: letters of its part of speech} of festvox-ru's lexicon."""
    parts = {}
    for word, tag, _, _ in dictionary.read_lexicon(source):
        if tag in LEXICON_PARTS:
            parts[word] = parts.get(word, "") + LEXICON_PARTS[tag]
    return parts


def field(grammemes, table):
    for g in grammemes:
        if g in table:
            return table[g]
    return "-"


def token(grammemes):
    """A reading as the file writes it; None when the composer has no use
    for it."""
    part = PARTS.get(grammemes[0])
    if part is None or DROPPED_GRAMMEMES.intersection(grammemes):
        return None
    number = field(grammemes, NUMBERS)
    if part in "NAY":
        case = field(grammemes, CASES)
        if case == "-" and part != "Y":
            return None
        gender = "-" if number == "p" else field(grammemes, GENDERS)
        animacy = field(grammemes, ANIMACY)
        # Only a masculine singular or a plural accusative tells animacy
        # in its adjective; a noun's animacy matters only there.
        if case != "a" or (number == "s" and gender != "m"):
            animacy = "-"
        return part + gender + number + case + animacy
    if part == "S":
        return part + ("-" if number == "p" else field(grammemes, GENDERS)) + number
    if part == "V":
        if "indc" not in grammemes:
            return None
        tense = field(grammemes, TENSES)
        gender = field(grammemes, GENDERS) if tense == "p" and number == "s" else "-"
        person = field(grammemes, PERSONS) if tense != "p" else "-"
        return part + tense + number + person + gender
    return part


def kept_tokens(word, readings, lexicon):
    """The tokens of a spelling's readings that the composer keeps."""
    scored = [(token(grammemes), score) for grammemes, score in readings]
    scored = [(t, s) for t, s in scored if t is not None and t[0] != "P"]
    if not scored:
        return []
    parts = lexicon.get(word)
    if parts:
        matching = [s for t, s in scored if t[0] in parts]
        if matching:
            top = max(matching)
            scored = [(t, s) for t, s in scored if t[0] in parts or s > top]
    best = max(s for _, s in scored)
    return sorted({t for t, s in scored if s >= best * LEAST_SHARE})


def build(readings_path, prepositions_path, source):
    readings = read_readings(readings_path)
    prepositions = read_prepositions(prepositions_path)
    lexicon = lexicon_parts(source)
    words = {}
    for word in set(readings) | set(prepositions):
        tokens = kept_tokens(word, readings.get(word, []), lexicon)
        if word in prepositions:
            tokens = sorted(set(tokens) | {prepositions[word]})
        if tokens:
            words[word] = " ".join(tokens)
    counts = Counter(words.values())
    sets = sorted(counts, key=lambda s: (-counts[s], s))
    number = {s: i + 1 for i, s in enumerate(sets)}
    lines = [f"={number[s]}\t{s}" for s in sets]
    lines += [f"{word}\t{number[words[word]]}" for word in sorted(words)]
    text = HEADER + "".join(line + "\n" for line in lines)
    return text.encode("cp1251"), len(words), len(sets)


def main(argv=None):
    parser = argparse.ArgumentParser(description="Build the grammar data.")
    parser.add_argument("--check", action="store_true",
                        help="compare data/grammar.tsv with a fresh build")
    parser.add_argument("--output", default=DEFAULT_OUTPUT)
    args = parser.parse_args(argv)
    if not os.path.isfile(dictionary.DEFAULT_SOURCE):
        print(f"not installed: {dictionary.DEFAULT_SOURCE} (festvox-ru)", file=sys.stderr)
        return dictionary.EXIT_SKIP if args.check else 1
    data, words, sets = build(DEFAULT_READINGS, DEFAULT_PREPOSITIONS,
                              dictionary.DEFAULT_SOURCE)
    output = os.path.normpath(args.output)
    if args.check:
        if not dictionary.matches(output, data):
            return 1
        print(f"{output} matches a fresh build ({words} spellings, {sets} reading sets)")
        return 0
    with open(output, "wb") as f:
        f.write(data)
    print(f"{output}: {words} spellings, {sets} reading sets")
    return 0


if __name__ == "__main__":
    sys.exit(main())
