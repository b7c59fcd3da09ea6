#!/usr/bin/env python3

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Builds the default dictionary data/cool.txt from the Russian stress lexicon
of Debian's package festvox-ru, with the one-syllable words of Debian's
Russian spelling dictionary (hunspell-ru) and the short words of
data/short_words.txt.

The lexicon holds lines such as

    ("абажур" n (3))
    ("вперед" adv (2) fix_yo)

a word form, its part of speech and the position of its stressed vowel,
counted among the vowels а е и о у ы э ю я ё from 1. The flag fix_yo says
that the word is written with е where ё belongs.

What goes into the dictionary:

  * entries tagged name, surname or sname (proper names) are left out;
  * a word must consist of lower-case Cyrillic letters only (а-я, ё);
  * its stress number must point at one of its vowels (0, or a number beyond
    the word's vowels, leaves the entry out);
  * proper names the lexicon does not tag are left out too: a word that
    Debian's Russian spelling dictionary (hunspell-ru) rejects in lower case
    but accepts capitalised ("сергеевич", "Сергеевич") is taken for a name.
    The lexicon's spelling is looked up, all words by one hunspell process;
  * so is a word that the morphological dictionaries of OpenCorpora know only
    as a first name, surname, patronymic or place name (every parse of the
    word carries Name, Surn, Patr or Geox: "наполеоне", "петрарка"). What
    those dictionaries say of the words is read from
    data/opencorpora/parses.tsv, which tools/update_opencorpora.py derives
    from them; a word they also know as a common word stays ("вера", "орёл");
  * the forms of data/left_out.txt are left out by hand: names the
    dictionaries also know as a rare common word spelled alike ("наполеоне",
    the cake's too) and abbreviations they count as nouns ("кбит");
  * a fix_yo entry whose stressed vowel is е gets ё there;
  * where the word, read with е for every ё, is a lower-case word of the list
    of words safely spelled with ё (data/eyo/safe.txt, the "safe" dictionary
    of the npm package eyo-kernel), and every ё the list adds falls on the
    vowel the lexicon stresses (ё is always stressed; where it does not, the
    list and the lexicon disagree and the word keeps the lexicon's spelling),
    it is spelled as the list spells it: ё
    at exactly the list's positions, е everywhere else ("актер" becomes
    "актёр"), even where that undoes a fix_yo ё. Words the package counts as
    uncertain ("все" or "всё") are not in that list and keep their spelling;
  * the word is written with "!" just before the stressed vowel; ё and е are
    both vowels, so putting one for the other keeps the mark in place;
  * the reviewed stresses of data/stress_review.tsv, the program's own
    corrections in data/stress_fixes.tsv, the second review,
    data/stress_review2.tsv, and the program's own additions of everyday
    words, data/everyday_words.tsv, are applied in that order to the
    entries so spelled, each to what the ones before it made: a REPLACE
    row writes its new form in place of the entry (where the new form is an
    entry already, the wrong one just goes); an ADD row keeps the entry and
    adds the new form after it (an entry may have several); the new forms
    are spelled with ё from the list too. Where an ADD row's note
    writes the entry's word with ё on its stressed е ("иссушённ-" for
    "иссуш!енной"), the entry is spelled with that ё. A row that would add
    back a form an earlier file replaced is skipped: the correction stands
    (and so is a NEW row of a form a review replaces);
  * a NEW row of a review (every row of data/everyday_words.tsv is one)
    is a word form the lexicon lacks, or one of its entries that the cap
    on crowded rhymes below must keep. It is held to the rules for the
    lexicon's words above (names, forms left out by hand, function words,
    one-syllable words, ё from the list) and goes into the lexicon's
    entries by alphabetical order (ё counted as е);
  * one-syllable words: hunspell-ru's word list, expanded through the
    suffix rules of its affix file, gives the word forms with exactly one
    vowel. Such a form is taken, with "!" before its vowel and ё from the
    list, when OpenCorpora knows it as a noun, adjective, verb, participle,
    gerund, numeral, pronoun, adverb or predicative that is not a name, an
    abbreviation, an indeclinable word (the names of letters and notes: "эм",
    "ре"), slang, informal, misspelt or distorted. The lexicon's own
    one-syllable entries are held to the same rule, so interjections and
    letters' names go;
  * the short words of data/short_words.txt are added last: the one-syllable
    prepositions, conjunctions and particles without a stress mark ("на",
    "и", "же"), so that verse may put them on any syllable, and a few
    interjections with it ("!ах"). A word of that list is never also written
    with a stress mark;
  * an entry identical to one already taken is left out.

The rhyme tail of a word is its text after the "!", taken once ё is written
(so "шагн!ёт" and "бал!ет" have different tails); a word without a mark is
its own tail. No tail may have more than 1001 entries: the program's rhyme
draw cannot hold more candidates and would answer "Unexpected error" in
place of a word. Where a tail has more words, its one-syllable words and the
entries the stress reviews wrote (their new forms among them) are all kept; of the others the
commoner words go first (their level in data/common_words.txt, below), and
of one level the shorter ones, a level and syllable count at a time; the
group that no longer fits whole is sorted in alphabetical order (ё counted
as е, ties by the letter itself) and, n of them sharing the k places left,
the words at the positions i * n // k for i = 0 .. k - 1 are kept. That
keeps the everyday words (рук!а, бород!а among the thousands ending in -!а),
spreads the rest evenly over the alphabet and gives the same choice every
time.

The entries from the lexicon stay in its own order, the one-syllable words
of the spelling dictionary follow in its order, then the short words in the
order of their list. The file is Windows-1251, one entry per line, every
line ending in CR LF, and the last line carries the end marker "@" directly
after its word. Running the tool twice gives the same bytes. The tool says
how many entries each rule that needs outside data changed.

Beside the dictionary the tool writes data/common_words.txt, how common
each of its words is, which the build puts into the program: 3 when one of
the word's lemmas is a lemma of a word of the sentences festvox-ru's voice
was recorded from (everyday prose), 2 when the Russian thesaurus of
mythes-ru names one of them at least THESAURUS_WELL_KNOWN times (as a
headword or a one-word synonym), 1 when it names one at all; a word with
none is rare (0). A word's lemmas are the word itself, the
words of hunspell-ru's list whose suffix rules make it, and those
OpenCorpora gives (data/opencorpora/lemmas.tsv, written by
tools/update_opencorpora.py). The thesaurus leaves out many technical
words (хорд, кнель, шунт) and the sentences hold the everyday ones it
lacks (река, ночь).

The file also says how often each word is used: a count of the word form
in three texts, lower case and ё read as е: the sayings of Debian's
package fortunes-ru (every file but the *.dat indexes and the *.u8 links;
not their authors' lines), counted twice; the Russian of the Mueller
dictionary of mueller7accent-dict, whose capital letters mark stresses
(not its labels such as "_бот."), once; and the recorded sentences, few
but everyday, FESTVOX_WEIGHT times. A form rare in them whose lemma is
not (рукою) counts a LEMMA_SHARE-th of its lemma's count, the counts of
every form that has it as its only lemma; a form of several lemmas, a
homograph (тока, of ток and a spoken только), and one of one or two
letters (в, also an abbreviation of век) neither share nor take a share.
The lemmas are those of the levels, the form itself aside. A
word of level 0 is listed when it is used; one used nowhere is not. The
levels and the cap above do not read the counts.

Building needs python3, festvox-ru, hunspell, hunspell-ru, mythes-ru,
fortunes-ru and mueller7accent-dict; the ё list,
the OpenCorpora parses, the short words and the stress review are kept in
the repository, so nothing is downloaded. --update-eyo fetches the ё list
afresh from the npm registry (npm pack eyo-kernel@EYO_VERSION), checks the
package's checksum and writes data/eyo/; only that option and
tools/update_opencorpora.py use the network.

Usage:
    python3 tools/make_default_dictionary.py               # writes data/cool.txt
                                                           # and data/common_words.txt
    python3 tools/make_default_dictionary.py --check       # compares instead
    python3 tools/make_default_dictionary.py --update-eyo  # refreshes data/eyo/
"""

import argparse
import base64
import gzip
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
from collections import Counter, defaultdict

DEFAULT_SOURCE = ("/usr/share/festival/voices/russian/msu_ru_nsh_clunits/"
                  "dict/msu_ru_nsh_dict.scm")
DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                        os.pardir, "data")
DEFAULT_OUTPUT = os.path.join(DATA_DIR, "cool.txt")

# The spelling dictionary that tells names from common words and gives the
# one-syllable words, and the program that reads it.
HUNSPELL = "hunspell"
DEFAULT_SPELLING = "/usr/share/hunspell/ru_RU"

# The list of words spelled with ё: a verbatim copy of dictionary/safe.txt
# from the npm package eyo-kernel (MIT licence, beside it in data/eyo/).
EYO_PACKAGE = "eyo-kernel"
EYO_VERSION = "4.0.1"
EYO_INTEGRITY = ("sha512-RzKvMsHMUdc88OxmuC9Hcu5g59Fo/ufZniZwS6fQfErzfxq/"
                 "CwzZevX8PMYU69H1kj1OdOVAPLUdNywxCQRdqA==")
EYO_FILES = {"package/dictionary/safe.txt": "safe.txt",
             "package/LICENSE": "LICENSE"}
DEFAULT_EYO = os.path.join(DATA_DIR, "eyo", "safe.txt")
EYO_SHA256 = "e1b62c9af1e888273918aeca36264aa43ecb9824474fe8596922143a8f6d7761"

# What OpenCorpora's dictionaries say of the candidate words, the short
# words added by hand, the forms left out by hand and the reviewed stresses.
DEFAULT_PARSES = os.path.join(DATA_DIR, "opencorpora", "parses.tsv")
DEFAULT_SHORT_WORDS = os.path.join(DATA_DIR, "short_words.txt")
DEFAULT_LEFT_OUT = os.path.join(DATA_DIR, "left_out.txt")
DEFAULT_REVIEW = os.path.join(DATA_DIR, "stress_review.tsv")
# The second review: more readings of words the dictionary has, and forms
# of general vocabulary it lacks.
DEFAULT_REVIEW_2 = os.path.join(DATA_DIR, "stress_review2.tsv")
# The program's own corrections, in the review's format, applied with it.
DEFAULT_FIXES = os.path.join(DATA_DIR, "stress_fixes.tsv")
# The program's own additions in the same format: the forms of everyday
# words the dictionary lacked (лун!а, сует!а, навсегд!а).
DEFAULT_EVERYDAY = os.path.join(DATA_DIR, "everyday_words.tsv")
# The reviews in the order they are applied.
REVIEWS = (DEFAULT_REVIEW, DEFAULT_FIXES, DEFAULT_REVIEW_2, DEFAULT_EVERYDAY)

# How common each word of the dictionary is, written beside it from the
# Russian thesaurus of Debian's package mythes-ru, the sentences festvox-ru's
# voice was recorded from, and the lemmas of the words that hunspell-ru and
# OpenCorpora (data/opencorpora/lemmas.tsv) give.
DEFAULT_THESAURUS = "/usr/share/mythes/th_ru_RU_v2.dat"
DEFAULT_CORPUS = ("/usr/share/festival/voices/russian/msu_ru_nsh_clunits/"
                  "etc/txt.done.data")
DEFAULT_LEMMAS = os.path.join(DATA_DIR, "opencorpora", "lemmas.tsv")
DEFAULT_COMMON = os.path.join(DATA_DIR, "common_words.txt")
# The levels of commonness: a lemma of the recorded sentences; one the
# thesaurus names at least THESAURUS_WELL_KNOWN times; one it names at all.
IN_SENTENCES = 3
WELL_KNOWN = 2
IN_THESAURUS = 1
THESAURUS_WELL_KNOWN = 3
# How often each word is used, counted in the sayings of fortunes-ru, the
# Russian of the Mueller dictionary (mueller7accent-dict, dictzip'd) and
# the recorded sentences, with these weights: the sayings are the commonest
# Russian, the dictionary's translations lean to a book's register and the
# sentences are few. A form counts at least a LEMMA_SHARE-th of its lemma.
DEFAULT_FORTUNES = "/usr/share/games/fortunes/ru"
DEFAULT_MUELLER = "/usr/share/dictd/mueller7accent.dict.dz"
FORTUNES_WEIGHT = 2
MUELLER_WEIGHT = 1
FESTVOX_WEIGHT = 40
LEMMA_SHARE = 16

VOWELS = frozenset("аеиоуыэюяё")
PROPER_NAME_TAGS = frozenset({"name", "surname", "sname"})
RHYME_CAPACITY = 1001
STRESS_MARK = "!"
END_MARKER = "@"
LINE_END = "\r\n"

# OpenCorpora's grammemes of names: first names, surnames, patronymics and
# places.
NAME_GRAMMEMES = frozenset({"Name", "Surn", "Patr", "Geox"})
# The parts of speech that make a one-syllable form a word for verse, and
# the grammemes that do not: abbreviations, indeclinable words (the names of
# letters and notes), slang, informal, misspelt and distorted forms.
CONTENT_PARTS = frozenset({"NOUN", "ADJF", "ADJS", "COMP", "VERB", "INFN",
                           "PRTF", "PRTS", "GRND", "NUMR", "ADVB", "NPRO",
                           "PRED"})
UNWANTED_GRAMMEMES = frozenset({"Abbr", "Fixd", "Slng", "Infr", "Erro",
                                "Dist"})

REPLACE = "REPLACE"
ADD = "ADD"
NEW = "NEW"
# The acute accent the review's notes write over stressed vowels.
ACUTE = "\u0301"

# Exit code for "nothing to compare against": ctest reads it as a skip.
EXIT_SKIP = 77

# One lexicon entry: ("word" tag (stress ...) flag ...). The lexicon has a
# line holding two entries, so entries are found in the whole text rather
# than line by line.
ENTRY = re.compile(r'\("([^"]*)"\s+(\S+)\s+\(([^()]*)\)((?:\s+[^\s()]+)*)\)')
LOWER_CYRILLIC = re.compile(r"[а-яё]+")
# The author's line of a saying of fortunes-ru, and a label of the Mueller
# dictionary.
FORTUNE_AUTHOR = re.compile(r"^\s*--.*$", re.MULTILINE)
MUELLER_LABEL = re.compile(r"_\S*")
# A suffix rule's condition: letters, [letters], [^letters] and ".".
AFFIX_CONDITION = re.compile(r"(?:\[\^?[а-яё]+\]|[а-яё]|\.)+")


def read_lexicon(path):
    """The lexicon's entries as (word, tag, stress field, flags), in file order."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return [(m.group(1), m.group(2), m.group(3).split(), m.group(4).split())
            for m in ENTRY.finditer(text)]


def read_yo_list(path):
    """The lower-case words of the ё list, keyed by their spelling with е.

    A line holds a word, or a stem with its endings, "стем(|а|ом)" standing
    for "стем", "стема" and "стемом"; "#" starts a comment. A leading "_"
    marks a word that is used in lower case only. Words starting with a
    capital apply to capitalised words only, which the dictionary has none
    of, so they are skipped. As in the package, a later line wins over an
    earlier one for the same key. The copy in data/eyo/ must be the
    package's file unchanged.
    """
    with open(path, "rb") as f:
        raw = f.read()
    digest = hashlib.sha256(raw).hexdigest()
    shipped = os.path.exists(DEFAULT_EYO) and os.path.samefile(path, DEFAULT_EYO)
    if shipped and digest != EYO_SHA256:
        raise SystemExit(f"{path}: sha256 {digest}, expected {EYO_SHA256} "
                         f"(the copy from {EYO_PACKAGE} {EYO_VERSION}; "
                         f"--update-eyo restores it)")
    words = {}
    for line in raw.decode("utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        if "(" in line:
            parts = re.split(r"[(|)]", line)
            forms = [parts[0] + ending for ending in parts[1:-1]]
        else:
            forms = [line]
        for form in forms:
            form = form.lstrip("_")
            if not LOWER_CYRILLIC.fullmatch(form):
                continue
            words[form.replace("ё", "е")] = form
    return words


def data_lines(path):
    """The lines of a data file of the repository, without comments ("#" to
    the end of the line) and blank lines, as (line number, text)."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise SystemExit(f"{path}: {e.strerror}")
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if line:
            yield number, line


def word_table(path, what):
    """The rows of a data file that lists words, each once, with fields
    about them, all separated by tabs: (word, fields). `what` names the
    fields in the message about a row that is not so."""
    seen = set()
    for number, line in data_lines(path):
        word, *fields = line.split("\t")
        if not fields or word in seen:
            raise SystemExit(f"{path}:{number}: expected a word not listed "
                             f"before and its {what}")
        seen.add(word)
        yield word, fields


def read_parses(path):
    """What OpenCorpora's dictionaries know of the words that
    data/opencorpora/parses.tsv lists: for each word, its parses as
    (spelling, set of the part of speech and the grammemes kept).

    A line is the word, then one field per parse, "spelling PART Grammeme
    ...", all separated by tabs. A word the file does not list is one the
    dictionaries know neither as a name nor, for one-syllable words, at all.
    """
    return {word: [(f.split(" ")[0], frozenset(f.split(" ")[1:]))
                   for f in fields]
            for word, fields in word_table(path, "parses")}


def names_only(parses):
    """Whether every parse of a word is a first name, surname, patronymic or
    place."""
    return bool(parses) and all(grammemes & NAME_GRAMMEMES
                                for _, grammemes in parses)


def content_word(parses):
    """Whether a parse makes the word a word for verse: a part of speech of
    CONTENT_PARTS, not a name and none of UNWANTED_GRAMMEMES."""
    return any(grammemes & CONTENT_PARTS
               and not grammemes & (NAME_GRAMMEMES | UNWANTED_GRAMMEMES)
               for _, grammemes in parses or ())


def syllables(word):
    return sum(letter in VOWELS for letter in word)


def read_words(path):
    """The words of a plain word list, one a line, in its order."""
    words = []
    for number, line in data_lines(path):
        if not LOWER_CYRILLIC.fullmatch(line):
            raise SystemExit(f"{path}:{number}: {line!r} is not a lower-case word")
        words.append(line)
    return words


def is_entry(text):
    """Whether `text` is a lower-case word with one "!" before a vowel."""
    mark = text.find(STRESS_MARK)
    word = text.replace(STRESS_MARK, "", 1)
    return (mark >= 0 and LOWER_CYRILLIC.fullmatch(word) is not None
            and mark < len(word) and word[mark] in VOWELS)


def read_short_words(path):
    """The short words added by hand, in their order: words without a stress
    mark (the function words) and entries with one."""
    entries = []
    for number, line in data_lines(path):
        if STRESS_MARK in line:
            well_formed = is_entry(line)
        else:
            well_formed = LOWER_CYRILLIC.fullmatch(line) is not None
        if not well_formed or syllables(line) > 1:
            raise SystemExit(f"{path}:{number}: {line!r} is not a word of at "
                             f"most one syllable, unmarked or with \"!\" "
                             f"before its vowel")
        entries.append(line)
    return entries


def read_review(path):
    """The rows of the stress review as (entry, verdict, new form, note).

    Lines starting with "#" are notes on the file; the first other line
    names the columns. A NEW row names no entry: its form is a word form
    the dictionary lacks."""
    rows = []
    header_seen = False
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        if not header_seen:
            header_seen = True
            continue
        fields = line.split("\t")
        if len(fields) != 4 or fields[1] not in (REPLACE, ADD, NEW) \
                or (fields[0] == "") != (fields[1] == NEW) \
                or (fields[0] and not is_entry(fields[0])) \
                or not is_entry(fields[2]):
            raise SystemExit(f"{path}:{number}: expected an entry, REPLACE "
                             f"or ADD, an entry and a note, or no entry, "
                             f"NEW, an entry and a note")
        rows.append(tuple(fields))
    return rows


def with_noted_yo(entry, note):
    """An ADD row's entry spelled with ё on its stressed е where the row's
    note writes the word so: some word of the note agrees with the entry, ё
    in place of that е, up to and including the ё ("иссушённ-" for
    "иссуш!енной")."""
    mark = entry.index(STRESS_MARK)
    word = entry.replace(STRESS_MARK, "")
    if word[mark] != "е":
        return entry
    with_yo_there = word[:mark] + "ё"
    for noted in re.findall(r"[а-яё]+", note.replace(ACUTE, "").lower()):
        if noted.startswith(with_yo_there):
            return entry[:mark + 1] + "ё" + entry[mark + 2:]
    return entry


def new_forms(rows):
    """The forms of the review's NEW rows as (word, entry), in their order."""
    return [(row[2].replace(STRESS_MARK, ""), row[2]) for row in rows
            if row[1] == NEW]


def merged(entries, fresh):
    """`fresh` merged into `entries` by alphabetical order, ё counted as е:
    each fresh entry goes before the first entry that sorts after it, so the
    file reads in the lexicon's order still."""
    result = []
    fresh = sorted(fresh, key=alphabetical)
    at = 0
    for entry in entries:
        key = alphabetical(entry)
        while at < len(fresh) and alphabetical(fresh[at]) < key:
            result.append(fresh[at])
            at += 1
        result.append(entry)
    result.extend(fresh[at:])
    return result


def apply_reviews(entries, reviews, yo_words):
    """`entries` with the reviews applied one after the other, each to what
    the ones before it made; also the entries they wrote and the counts of
    apply_review, added up. The forms a review writes are spelled as the ё
    list spells them, as every entry is. A later review does not write back
    a form an earlier one replaced, nor review again an entry an earlier one
    replaced (the program's own corrections stand against a reading the
    later review calls in use); such rows are counted as "undone"."""
    written = set()
    replaced = set()
    counts = defaultdict(int)
    for rows in reviews:
        rows = [(entry, verdict, with_yo(new_form, yo_words), note)
                for entry, verdict, new_form, note in rows]
        kept = [row for row in rows
                if row[2] not in replaced and row[0] not in replaced]
        counts["undone"] += len(rows) - len(kept)
        entries, wrote, review_counts = apply_review(entries, kept)
        written = (written & set(entries)) | wrote
        replaced.update(row[0] for row in kept if row[1] == REPLACE)
        for key, value in review_counts.items():
            counts[key] += value
    return entries, written, dict(counts)


def apply_review(entries, rows):
    """`entries` with the reviewed stresses applied, repeats left out; also
    the entries the review wrote and how many entries each rule changed. An
    entry may have several ADD rows (a homograph of three readings), its new
    forms added in the rows' order, but a REPLACE row is its only one."""
    by_entry = defaultdict(list)
    for row in rows:
        if by_entry[row[0]] and REPLACE in (row[1], by_entry[row[0]][0][1]):
            raise SystemExit(f"the stress review lists {row[0]} twice, once "
                             f"to replace it")
        by_entry[row[0]].append(row)
    present = set(entries)
    missing = sorted(row[0] for row in rows if row[0] not in present)
    if missing:
        raise SystemExit(f"the stress review lists entries the dictionary "
                         f"does not hold: {', '.join(missing[:5])}")
    chained = sorted(row[2] for row in rows if row[2] in by_entry)
    if chained:
        raise SystemExit(f"the stress review writes forms it also reviews: "
                         f"{', '.join(chained[:5])}")

    result = []
    seen = set()
    written = set()
    counts = {"replaced": 0, "replaced_present": 0, "added": 0,
              "added_present": 0, "review_yo": 0}

    def take(entry):
        if entry not in seen:
            seen.add(entry)
            result.append(entry)

    for entry in entries:
        entry_rows = by_entry.get(entry)
        if not entry_rows:
            take(entry)
            continue
        if entry_rows[0][1] == REPLACE:
            counts["replaced"] += 1
            counts["replaced_present"] += entry_rows[0][2] in present
        else:
            kept = entry
            for _, _, _, note in entry_rows:
                kept = with_noted_yo(kept, note)
            counts["review_yo"] += kept != entry
            take(kept)
            written.add(kept)
        for _, verdict, new_form, _ in entry_rows:
            if verdict == ADD:
                counts["added"] += 1
                counts["added_present"] += new_form in present
            take(new_form)
            written.add(new_form)
    return result, written, counts


def read_affixes(path):
    """The suffix rules of a hunspell affix file, by flag: (strip, add,
    condition) each. Only what hunspell-ru's file uses is read (UTF-8, one
    letter a flag, suffixes without flags of their own); anything else is
    refused rather than read wrong."""
    rules = defaultdict(list)
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for number, line in enumerate(lines, 1):
        fields = line.split()
        if not fields or fields[0].startswith("#") or fields[0] == "TRY":
            continue
        if fields[0] == "SET" and fields[1:] == ["UTF-8"]:
            continue
        if fields[0] == "SFX" and len(fields) == 4:
            continue  # a rule group's header: flag, cross product, count
        if fields[0] == "SFX" and len(fields) >= 5:
            flag, strip, add, condition = fields[1:5]
            strip = "" if strip == "0" else strip
            add = "" if add == "0" else add
            if len(flag) == 1 and "/" not in add \
                    and AFFIX_CONDITION.fullmatch(condition):
                rules[flag].append((strip, add, re.compile(f"(?:{condition})$")))
                continue
        raise SystemExit(f"{path}:{number}: an affix rule this tool does not "
                         f"read: {line}")
    return rules


def expanded(spelling):
    """The word forms of the spelling dictionary as (word, form), each word
    of its list (the lemma, mostly) followed by the forms its flags' suffix
    rules make, in the dictionary's order."""
    rules = read_affixes(spelling + ".aff")
    with open(spelling + ".dic", encoding="utf-8") as f:
        lines = f.read().splitlines()[1:]  # the first line counts the words
    for line in lines:
        word, _, flags = line.partition("/")
        yield word, word
        for flag in flags:
            for strip, add, condition in rules.get(flag, ()):
                if word.endswith(strip) and condition.search(word):
                    yield word, word[:len(word) - len(strip)] + add


def spelling_forms(spelling):
    """The word forms of the spelling dictionary, each word followed by the
    forms its flags' suffix rules make, in the dictionary's order."""
    return [form for _, form in expanded(spelling)]


def spelling_stems(spelling):
    """For each lower-case form of the spelling dictionary (ё read as е), the
    words of its list that make it: its lemmas, as far as hunspell-ru
    knows (шла has its own)."""
    stems = defaultdict(set)
    for word, form in expanded(spelling):
        stems[yo_as_ye(form)].add(yo_as_ye(word.lower()))
    return stems


def yo_as_ye(word):
    return word.replace("ё", "е")


def one_syllable_forms(spelling):
    """The lower-case forms of the spelling dictionary with exactly one
    vowel, each once, in the dictionary's order."""
    seen = set()
    forms = []
    for form in spelling_forms(spelling):
        if form not in seen and LOWER_CYRILLIC.fullmatch(form) \
                and syllables(form) == 1:
            seen.add(form)
            forms.append(form)
    return forms


def capitalised(word):
    return word[:1].upper() + word[1:]


def rejected(words, dictionary):
    """The words of `words` that hunspell does not accept, all looked up by
    one hunspell process."""
    env = dict(os.environ, LC_ALL="C.UTF-8")
    result = subprocess.run(
        [HUNSPELL, "-d", dictionary, "-i", "utf-8", "-l"],
        input="".join(w + "\n" for w in words), capture_output=True,
        text=True, encoding="utf-8", env=env, check=False)
    if result.returncode != 0:
        raise SystemExit(f"{HUNSPELL} -d {dictionary} failed: "
                         f"{result.stderr.strip()}")
    answer = set(result.stdout.split())
    unknown = answer.difference(words)
    if unknown:
        raise SystemExit(f"{HUNSPELL} answered words it was not given: "
                         f"{sorted(unknown)[:5]}")
    return answer


def proper_names(words, dictionary):
    """The words of `words` that the spelling dictionary accepts capitalised
    only: rejected in lower case, accepted with a capital first letter."""
    lower_rejected = sorted(rejected(sorted(set(words)), dictionary))
    capital_rejected = rejected([capitalised(w) for w in lower_rejected],
                                dictionary)
    return {w for w in lower_rejected if capitalised(w) not in capital_rejected}


def vowel_offset(word, number):
    """Offset in `word` of its `number`-th vowel (1-based), or None."""
    seen = 0
    for offset, letter in enumerate(word):
        if letter in VOWELS:
            seen += 1
            if seen == number:
                return offset
    return None


def usable(word, tag, stress):
    """The offset of the entry's stressed vowel, or None when the entry is
    left out whatever its spelling."""
    if tag in PROPER_NAME_TAGS:
        return None
    if not LOWER_CYRILLIC.fullmatch(word):
        return None
    if len(stress) != 1 or not stress[0].isdigit():
        return None
    return vowel_offset(word, int(stress[0]))


def usable_entries(lexicon):
    """The lexicon's usable entries as (word, entry with its stress mark), in
    its order."""
    entries = []
    for word, tag, stress, flags in lexicon:
        offset = usable(word, tag, stress)
        if offset is not None:
            entries.append((word, marked(word, offset, flags)))
    return entries


def marked(word, offset, flags):
    """The word with the lexicon's own spelling and its stress mark."""
    vowel = word[offset]
    if "fix_yo" in flags and vowel == "е":
        vowel = "ё"
    return word[:offset] + STRESS_MARK + vowel + word[offset + 1:]


def with_yo(entry, yo_words):
    """`entry` spelled as the ё list spells its word, or as it is when the
    list does not hold the word. ё and е take one letter each, so the stress
    mark stays at its offset."""
    mark = entry.index(STRESS_MARK)
    word = entry[:mark] + entry[mark + 1:]
    spelling = yo_words.get(word.replace("ё", "е"))
    if spelling is None:
        return entry
    # ё is always stressed: where the list puts one on a vowel the lexicon
    # does not stress, the two disagree about the word, and it keeps the
    # lexicon's spelling rather than a ё read off the stress.
    for offset, letter in enumerate(spelling):
        if letter == "ё" and offset != mark and word[offset] != "ё":
            return entry
    return spelling[:mark] + STRESS_MARK + spelling[mark:]


def rhyme_tail(entry):
    """The text after the last "!", or the whole entry where that is empty."""
    return entry[entry.rfind(STRESS_MARK) + 1:] or entry


def alphabetical(entry):
    word = entry.replace(STRESS_MARK, "")
    return (word.replace("ё", "е"), word, entry)


def cap_tails(entries, kept_first, levels):
    """`entries` with every rhyme tail cut down to RHYME_CAPACITY words, in
    their order; also the number of tails that were cut. The entries of
    `kept_first` stay; the others share the places left, the commoner
    first by `levels` (a word, marks taken out, to how common it is)."""
    by_tail = defaultdict(list)
    for entry in entries:
        by_tail[rhyme_tail(entry)].append(entry)
    dropped = set()
    capped = 0
    for tail, words in by_tail.items():
        if len(words) <= RHYME_CAPACITY:
            continue
        capped += 1
        others = [w for w in words if w not in kept_first]
        room = RHYME_CAPACITY - (len(words) - len(others))
        if room < 0:
            raise SystemExit(f"more than {RHYME_CAPACITY} entries to keep "
                             f"rhyme on -{tail}")
        # The commoner words first, and of one level the shorter, the
        # everyday ones most verse is made of; the group that no longer fits
        # whole shares the places left, spread over the alphabet.
        by_rank = defaultdict(list)
        for w in others:
            level = levels.get(w.replace(STRESS_MARK, ""), 0)
            by_rank[(-level, syllables(w))].append(w)
        for rank in sorted(by_rank):
            group = sorted(by_rank[rank], key=alphabetical)
            if len(group) <= room:
                room -= len(group)
                continue
            n = len(group)
            kept = {i * n // room for i in range(room)}
            dropped.update(w for i, w in enumerate(group) if i not in kept)
            room = 0
    return [e for e in entries if e not in dropped], capped


def build(source, spelling, yo_list, parses_path, short_path, left_out_path,
          review_paths, thesaurus=DEFAULT_THESAURUS, corpus=DEFAULT_CORPUS,
          lemmas_path=DEFAULT_LEMMAS, fortunes=DEFAULT_FORTUNES,
          mueller=DEFAULT_MUELLER):
    """The dictionary file's bytes, those of the list of common words and a
    few counts about them."""
    lexicon = read_lexicon(source)
    yo_words = read_yo_list(yo_list)
    parses = read_parses(parses_path)
    short_words = read_short_words(short_path)
    left_out = set(read_words(left_out_path))
    reviews = [read_review(path) for path in review_paths]
    added_forms = new_forms(row for rows in reviews for row in rows)
    reviews = [[row for row in rows if row[1] != NEW] for rows in reviews]
    function_words = {w for w in short_words if STRESS_MARK not in w}
    from_lexicon = usable_entries(lexicon)
    names = proper_names([word for word, _ in from_lexicon + added_forms],
                         spelling)

    named = set()
    corpus_named = set()
    by_hand = set()
    unwanted = set()
    respelled = set()

    def admitted(candidates):
        """The candidates that pass the rules for words, spelled with ё from
        the list, each once, in their order."""
        taken = []
        seen = set()
        for word, entry in candidates:
            if word in names:
                named.add(entry)
                continue
            if names_only(parses.get(word)):
                corpus_named.add(entry)
                continue
            if word in left_out:
                by_hand.add(entry)
                continue
            if word in function_words:
                continue  # written without its stress mark below
            if syllables(word) == 1 and not content_word(parses.get(word)):
                unwanted.add(entry)
                continue
            spelled = with_yo(entry, yo_words)
            if spelled != entry:
                respelled.add(entry)
            if spelled in seen:
                continue
            seen.add(spelled)
            taken.append(spelled)
        return taken

    entries, reviewed, review_counts = apply_reviews(admitted(from_lexicon),
                                                     reviews, yo_words)
    seen = set(entries)
    # A new form may be an entry already that the cap on crowded rhymes
    # used to drop ("тишин!а"): the review keeps it all the same. A form a
    # review replaces as wrong is not written back by a NEW row.
    replaced = {row[0] for rows in reviews for row in rows if row[1] == REPLACE}
    new = admitted(added_forms)
    review_counts["undone"] += sum(e in replaced for e in new)
    new = [e for e in new if e not in replaced]
    fresh = [e for e in new if e not in seen]
    entries = merged(entries, fresh)
    seen.update(fresh)
    reviewed.update(new)
    review_counts["new"] = len(fresh)
    review_counts["new_present"] = len(new) - len(fresh)
    review_counts["new_left_out"] = len(added_forms) - len(new)

    # The one-syllable forms the expansion gives must be words hunspell
    # itself accepts, or the affix rules were read wrong.
    short_forms = one_syllable_forms(spelling)
    wrong = rejected(short_forms, spelling)
    if wrong:
        raise SystemExit(f"{spelling}: forms made from its affix rules that "
                         f"hunspell rejects: {sorted(wrong)[:5]}")
    added_short = 0
    for form in short_forms:
        if form in left_out:
            by_hand.add(form)
            continue
        if form in function_words or not content_word(parses.get(form)):
            continue
        entry = with_yo(marked(form, vowel_offset(form, 1), ()), yo_words)
        if entry not in seen:
            seen.add(entry)
            entries.append(entry)
            added_short += 1
    for entry in short_words:
        if entry not in seen:
            seen.add(entry)
            entries.append(entry)

    # How common a word is depends on the word alone, so it is read for
    # every candidate: the cap keeps the commoner ones.
    stems = spelling_stems(spelling)
    lemmas = read_lemmas(lemmas_path)
    candidate_levels = common_words(entries, read_thesaurus(thesaurus),
                                    corpus_words(corpus), stems, lemmas)
    kept_first = reviewed | {e for e in entries if syllables(e) == 1}
    selected, capped = cap_tails(entries, kept_first, dict(candidate_levels))
    if not selected:
        raise SystemExit(f"{source}: no usable entry")
    lines = selected[:-1] + [selected[-1] + END_MARKER]
    data = "".join(line + LINE_END for line in lines).encode("cp1251")
    written = {e.replace(STRESS_MARK, "") for e in selected}
    uses = word_uses(written, use_counts(fortunes, mueller, corpus), stems,
                     lemmas)
    known = dict(candidate_levels)
    levels = [(word, known.get(word, 0), uses.get(yo_as_ye(word), 0))
              for word in sorted(written)
              if word in known or uses.get(yo_as_ye(word), 0) > 0]
    # The counts are of distinct entries (word and stress), however many
    # lexicon lines give one.
    counts = {"lexicon": len(lexicon), "selected": len(entries),
              "written": len(selected), "capped": capped,
              "names": len(named), "corpus_names": len(corpus_named),
              "by_hand": len(by_hand),
              "unwanted": len(unwanted), "yo": len(respelled),
              "short": added_short, "short_words": len(short_words),
              "common": sum(level > 0 for _, level, _ in levels),
              "used": sum(count > 0 for _, _, count in levels),
              **review_counts}
    return data, common_words_file(levels), counts


def sentence_words(path):
    """The words of festvox-ru's recorded sentences as they come, in lower
    case, with the "+" that marks some stresses taken out. A line is
    ( ru_0001 "Text of the sentence." )."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    words = []
    for sentence in re.findall(r'"([^"]*)"', text):
        words += text_words(sentence.replace("+", ""))
    return words


def corpus_words(path):
    """The words of festvox-ru's recorded sentences, each once."""
    return set(sentence_words(path))


def text_words(text):
    """The Russian words of a text, in lower case."""
    return re.findall(r"[а-яё]+", text.lower())


def use_counts(fortunes, mueller, corpus):
    """How often each word form is used (ё read as е): its count in the
    sayings of fortunes-ru, the Russian of the Mueller dictionary and the
    recorded sentences, weighted."""
    counts = Counter()
    names = sorted(n for n in os.listdir(fortunes)
                   if not n.endswith((".dat", ".u8")))
    for name in names:
        path = os.path.join(fortunes, name)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        # A saying's author stands on a line of its own after "--" (Чехов,
        # Поляков): names are not counted.
        text = FORTUNE_AUTHOR.sub("", text)
        for word in text_words(text):
            counts[yo_as_ye(word)] += FORTUNES_WEIGHT
    # The translations' capital letters mark stressed vowels (рукА):
    # lower case takes them out. The labels of subjects and grammar, such as
    # "_бот." (botany) or "_мед." (medicine), are not words of the text.
    with gzip.open(mueller, "rt", encoding="utf-8") as f:
        text = MUELLER_LABEL.sub("", f.read())
    for word in text_words(text):
        counts[yo_as_ye(word)] += MUELLER_WEIGHT
    for word in sentence_words(corpus):
        counts[yo_as_ye(word)] += FESTVOX_WEIGHT
    return counts


def lemmas_of(word, stems, lemmas):
    """The lemmas of `word` (ё read as е): itself, and those hunspell-ru's
    stems and OpenCorpora's lemmas give."""
    key = yo_as_ye(word)
    return {key} | stems.get(key, set()) | lemmas.get(key, set())


def word_uses(words, counts, stems, lemmas):
    """How often each of `words` is used, by its spelling with ё read as
    е: the form's count, or, for a form of one lemma, a LEMMA_SHARE-th of
    that lemma's (the counts of the forms that have it as their only
    lemma) where that is more. Words used nowhere are left out."""
    # Only a form of one lemma (itself when none other is given) shares its
    # count with it, and takes a share of it: a form of several is a
    # homograph whose count belongs to one reading (тока, a form of ток and
    # a spoken только), and a form of one or two letters is mostly a
    # preposition or a conjunction that OpenCorpora also reads as an
    # abbreviation (в for век).
    def only_lemma(form):
        if len(form) <= 2:
            return None
        theirs = lemmas_of(form, stems, lemmas) - {form}
        if not theirs:
            return form
        return next(iter(theirs)) if len(theirs) == 1 else None

    by_lemma = Counter()
    for form, count in counts.items():
        lemma = only_lemma(form)
        if lemma is not None:
            by_lemma[lemma] += count
    uses = {}
    for word in words:
        key = yo_as_ye(word)
        lemma = only_lemma(key)
        best = by_lemma[lemma] if lemma is not None else 0
        count = max(counts[key], best // LEMMA_SHARE)
        if count > 0:
            uses[key] = count
    return uses


def read_thesaurus(path):
    """How often the thesaurus names each word, ё read as е: as a headword,
    and as a one-word synonym or related term in any of its senses.

    The file (MyThes' format, UTF-8 after its first line naming the
    encoding) holds "headword|n" followed by n lines "(kind)|word|word ..."."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    if not lines or lines[0].lstrip("\ufeff").strip() != "UTF-8":
        raise SystemExit(f"{path}: expected a thesaurus in UTF-8")
    mentions = defaultdict(int)
    at = 1
    while at < len(lines):
        head, _, count = lines[at].rpartition("|")
        if not head or not count.isdigit():
            raise SystemExit(f"{path}:{at + 1}: expected a headword and a "
                             f"count of senses")
        mentions[yo_as_ye(head.lower())] += 1
        for sense in lines[at + 1:at + 1 + int(count)]:
            for word in sense.split("|")[1:]:
                word = word.strip().lower()
                if LOWER_CYRILLIC.fullmatch(word):
                    mentions[yo_as_ye(word)] += 1
        at += 1 + int(count)
    return mentions


def read_lemmas(path):
    """OpenCorpora's lemmas of the words data/opencorpora/lemmas.tsv lists,
    where they add to the word itself and hunspell-ru's: word -> lemmas."""
    return {word: set(theirs) for word, theirs in word_table(path, "lemmas")}


def common_words(entries, thesaurus, corpus, stems, lemmas):
    """The words of `entries` (marks taken out, each once, sorted) with how
    common each is, from 1 to IN_SENTENCES; a word of level 0 is not listed.
    A word's level is the best of its lemmas' (itself, hunspell-ru's and
    OpenCorpora's): IN_SENTENCES for a lemma of a word of the recorded
    sentences, WELL_KNOWN for one the thesaurus names THESAURUS_WELL_KNOWN
    times or more, IN_THESAURUS for one it names at all."""
    in_sentences = set()
    for word in corpus:
        in_sentences |= lemmas_of(word, stems, lemmas)
    levels = {}
    for entry in entries:
        word = entry.replace(STRESS_MARK, "")
        if word in levels:
            continue
        theirs = lemmas_of(word, stems, lemmas)
        named = max(thesaurus.get(lemma, 0) for lemma in theirs)
        if theirs & in_sentences:
            levels[word] = IN_SENTENCES
        elif named >= THESAURUS_WELL_KNOWN:
            levels[word] = WELL_KNOWN
        elif named > 0:
            levels[word] = IN_THESAURUS
    return sorted(levels.items())


def common_words_file(levels):
    """The bytes of data/common_words.txt."""
    header = [
        "# How common the words of the default dictionary are, from 1 to 3:",
        "# 3, a lemma of a word of the sentences festvox-ru's voice was recorded",
        "# from; 2, a lemma the Russian thesaurus of mythes-ru names at least",
        f"# {THESAURUS_WELL_KNOWN} times (as a headword or a synonym); 1, one it names at all;",
        "# 0, none (rare). The lemmas are the word itself and those hunspell-ru",
        "# and OpenCorpora give. Then how often the word is used: its count in",
        f"# the sayings of fortunes-ru (x{FORTUNES_WEIGHT}), the Russian of mueller7accent-dict",
        f"# (x{MUELLER_WEIGHT}) and those sentences (x{FESTVOX_WEIGHT}), at least a {LEMMA_SHARE}th of its",
        "# lemma's. A word of level 0 used nowhere is not listed.",
        "# Written by tools/make_default_dictionary.py; run it again rather than edit.",
        "# A line: the level, a space, the word (lower case, no stress mark), a",
        "# space, the count.",
    ]
    lines = header + [f"{level} {word} {count}" for word, level, count in levels]
    return "".join(line + "\n" for line in lines).encode("utf-8")


def report(counts):
    """What the rules that need outside data changed, for the tool's output."""
    return (f"{counts['names']} names removed by hunspell-ru, "
            f"{counts['corpus_names']} by OpenCorpora; "
            f"{counts['by_hand']} forms left out by hand; "
            f"{counts['yo']} spelled with ё from the list; "
            f"stress review: {counts['replaced']} replaced "
            f"({counts['replaced_present']} by an entry already there), "
            f"{counts['added']} added ({counts['added_present']} there "
            f"already), {counts['review_yo']} spelled with ё, {counts['new']} "
            f"new forms ({counts['new_present']} there already, "
            f"{counts['new_left_out']} left out), "
            f"{counts['undone']} rows not undoing a replacement; "
            f"{counts['unwanted']} one-syllable entries of the lexicon left "
            f"out, {counts['short']} one-syllable words added from "
            f"hunspell-ru, {counts['short_words']} short words by hand")


def update_eyo(directory):
    """Fetches eyo-kernel EYO_VERSION with npm, checks its checksum and
    writes the files the dictionary needs into `directory`."""
    with tempfile.TemporaryDirectory() as tmp:
        tarball = npm_pack(EYO_PACKAGE, EYO_VERSION, EYO_INTEGRITY, tmp)
        os.makedirs(directory, exist_ok=True)
        with tarfile.open(tarball) as tar:
            for member, name in EYO_FILES.items():
                with tar.extractfile(member) as src, \
                        open(os.path.join(directory, name), "wb") as dst:
                    shutil.copyfileobj(src, dst)
    print(f"{directory}: {', '.join(EYO_FILES.values())} from "
          f"{EYO_PACKAGE} {EYO_VERSION}")


def npm_pack(package, version, integrity, directory):
    """Fetches the tarball of `package` `version` from the npm registry into
    `directory`, checks it against `integrity` and returns its path."""
    subprocess.run(["npm", "pack", f"{package}@{version}", "--silent",
                    "--pack-destination", directory], check=True,
                   stdout=subprocess.DEVNULL)
    tarball = os.path.join(directory, f"{package}-{version}.tgz")
    with open(tarball, "rb") as f:
        digest = base64.b64encode(hashlib.sha512(f.read()).digest())
    got = "sha512-" + digest.decode("ascii")
    if got != integrity:
        raise SystemExit(f"{tarball}: {got}, expected {integrity}")
    return tarball


def missing_tools(source, spelling):
    """What regenerating needs and does not find, as Debian package names."""
    missing = []
    if not os.path.isfile(source):
        missing.append(f"{source} (festvox-ru)")
    if shutil.which(HUNSPELL) is None:
        missing.append(f"{HUNSPELL} (hunspell)")
    if not os.path.isfile(spelling + ".dic") or not os.path.isfile(spelling + ".aff"):
        missing.append(f"{spelling}.dic/.aff (hunspell-ru)")
    if not os.path.isfile(DEFAULT_THESAURUS):
        missing.append(f"{DEFAULT_THESAURUS} (mythes-ru)")
    if not os.path.isdir(DEFAULT_FORTUNES):
        missing.append(f"{DEFAULT_FORTUNES} (fortunes-ru)")
    if not os.path.isfile(DEFAULT_MUELLER):
        missing.append(f"{DEFAULT_MUELLER} (mueller7accent-dict)")
    return missing


def matches(output, fresh, source_note=""):
    """Whether the file `output` holds the bytes `fresh`; when not, says why
    on standard error (`source_note` ends the sentence of a difference)."""
    try:
        with open(output, "rb") as f:
            current = f.read()
    except OSError as e:
        print(f"{output}: {e.strerror}", file=sys.stderr)
        return False
    if current != fresh:
        print(f"{output} differs from a fresh build{source_note}", file=sys.stderr)
        return False
    return True


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Build the default dictionary from festvox-ru's lexicon.")
    parser.add_argument("--source", default=DEFAULT_SOURCE,
                        help="the lexicon (default: %(default)s)")
    parser.add_argument("--output", default=DEFAULT_OUTPUT,
                        help="the dictionary file (default: data/cool.txt)")
    parser.add_argument("--common-output", default=DEFAULT_COMMON,
                        help="the list of how common its words are "
                             "(default: data/common_words.txt)")
    parser.add_argument("--spelling", default=DEFAULT_SPELLING,
                        help="hunspell's Russian dictionary, without .dic/.aff "
                             "(default: %(default)s)")
    parser.add_argument("--yo-list", default=DEFAULT_EYO,
                        help="the list of words spelled with ё "
                             "(default: data/eyo/safe.txt)")
    parser.add_argument("--check", action="store_true",
                        help="compare the output file with a fresh build "
                             "instead of writing it; exits %d when a Debian "
                             "package it needs is not installed" % EXIT_SKIP)
    parser.add_argument("--update-eyo", action="store_true",
                        help=f"fetch {EYO_PACKAGE} {EYO_VERSION} with npm and "
                             "rewrite the ё list's copy in data/eyo/")
    args = parser.parse_args(argv)

    if args.update_eyo:
        update_eyo(os.path.normpath(os.path.dirname(DEFAULT_EYO)))
        return 0

    missing = missing_tools(args.source, args.spelling)
    if missing:
        print("not installed: " + ", ".join(missing), file=sys.stderr)
        return EXIT_SKIP if args.check else 1

    data, common, counts = build(args.source, args.spelling, args.yo_list,
                                 DEFAULT_PARSES, DEFAULT_SHORT_WORDS,
                                 DEFAULT_LEFT_OUT, REVIEWS)
    outputs = ((os.path.normpath(args.output), data),
               (os.path.normpath(args.common_output), common))

    if args.check:
        for output, fresh in outputs:
            if not matches(output, fresh, f" from {args.source}"):
                return 1
        print(f"{outputs[0][0]} and {outputs[1][0]} match a fresh build "
              f"({counts['written']} entries, {counts['common']} words of "
              f"some commonness, {counts['used']} used; {report(counts)})")
        return 0

    for output, fresh in outputs:
        os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
        with open(output, "wb") as f:
            f.write(fresh)
    output = outputs[0][0]
    print(f"{output}: {counts['written']} entries, {counts['common']} words "
          f"of some commonness, {counts['used']} used, in {outputs[1][0]} "
          f"({counts['lexicon']} in the lexicon, {counts['selected']} selected, "
          f"{counts['capped']} rhyme tails cut to {RHYME_CAPACITY}; "
          f"{report(counts)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
