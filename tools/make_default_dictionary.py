#!/usr/bin/env python3
"""Builds the default dictionary data/cool.txt from the Russian stress lexicon
of Debian's package festvox-ru.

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
  * a fix_yo entry whose stressed vowel is е gets ё there;
  * the word is written with "!" just before the stressed vowel;
  * an entry identical to one already taken is left out.

The rhyme tail of a word is its text after the "!". No tail may have more
than 1001 entries: the program's rhyme draw cannot hold more candidates and
would answer "Unexpected error" in place of a word. Where a tail has more
words, its words are sorted in alphabetical order (ё counted as е, ties by
the letter itself) and the 1001 words at the positions i * n // 1001 for
i = 0 .. 1000 are kept, n being the number of the tail's words. That spreads
the kept words evenly over the alphabet and gives the same choice every time.

The kept entries stay in the lexicon's own order. The file is Windows-1251,
one entry per line, every line ending in CR LF, and the last line carries the
end marker "@" directly after its word. Running the tool twice gives the same
bytes.

Usage:
    python3 tools/make_default_dictionary.py            # writes data/cool.txt
    python3 tools/make_default_dictionary.py --check    # compares instead
"""

import argparse
import os
import re
import sys
from collections import defaultdict

DEFAULT_SOURCE = ("/usr/share/festival/voices/russian/msu_ru_nsh_clunits/"
                  "dict/msu_ru_nsh_dict.scm")
DEFAULT_OUTPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                              os.pardir, "data", "cool.txt")

VOWELS = frozenset("аеиоуыэюяё")
PROPER_NAME_TAGS = frozenset({"name", "surname", "sname"})
RHYME_CAPACITY = 1001
STRESS_MARK = "!"
END_MARKER = "@"
LINE_END = "\r\n"

# Exit code for "nothing to compare against": ctest reads it as a skip.
EXIT_SKIP = 77

# One lexicon entry: ("word" tag (stress ...) flag ...). The lexicon has a
# line holding two entries, so entries are found in the whole text rather
# than line by line.
ENTRY = re.compile(r'\("([^"]*)"\s+(\S+)\s+\(([^()]*)\)((?:\s+[^\s()]+)*)\)')
LOWER_CYRILLIC = re.compile(r"[а-яё]+")


def read_lexicon(path):
    """The lexicon's entries as (word, tag, stress field, flags), in file order."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return [(m.group(1), m.group(2), m.group(3).split(), m.group(4).split())
            for m in ENTRY.finditer(text)]


def vowel_offset(word, number):
    """Offset in `word` of its `number`-th vowel (1-based), or None."""
    seen = 0
    for offset, letter in enumerate(word):
        if letter in VOWELS:
            seen += 1
            if seen == number:
                return offset
    return None


def marked(word, tag, stress, flags):
    """The entry with its stress mark, or None when it is left out."""
    if tag in PROPER_NAME_TAGS:
        return None
    if not LOWER_CYRILLIC.fullmatch(word):
        return None
    if len(stress) != 1 or not stress[0].isdigit():
        return None
    offset = vowel_offset(word, int(stress[0]))
    if offset is None:
        return None
    vowel = word[offset]
    if "fix_yo" in flags and vowel == "е":
        vowel = "ё"
    return word[:offset] + STRESS_MARK + vowel + word[offset + 1:]


def rhyme_tail(entry):
    return entry[entry.rindex(STRESS_MARK) + 1:]


def alphabetical(entry):
    word = entry.replace(STRESS_MARK, "")
    return (word.replace("ё", "е"), word, entry)


def cap_tails(entries):
    """`entries` with every rhyme tail cut down to RHYME_CAPACITY words, in
    their order; also the number of tails that were cut."""
    by_tail = defaultdict(list)
    for entry in entries:
        by_tail[rhyme_tail(entry)].append(entry)
    dropped = set()
    capped = 0
    for words in by_tail.values():
        n = len(words)
        if n <= RHYME_CAPACITY:
            continue
        capped += 1
        ordered = sorted(words, key=alphabetical)
        kept = {i * n // RHYME_CAPACITY for i in range(RHYME_CAPACITY)}
        dropped.update(w for i, w in enumerate(ordered) if i not in kept)
    return [e for e in entries if e not in dropped], capped


def build(source):
    """The dictionary file's bytes and a few counts about it."""
    lexicon = read_lexicon(source)
    entries = []
    seen = set()
    for word, tag, stress, flags in lexicon:
        entry = marked(word, tag, stress, flags)
        if entry is None or entry in seen:
            continue
        seen.add(entry)
        entries.append(entry)
    selected, capped = cap_tails(entries)
    if not selected:
        raise SystemExit(f"{source}: no usable entry")
    lines = selected[:-1] + [selected[-1] + END_MARKER]
    data = "".join(line + LINE_END for line in lines).encode("cp1251")
    counts = {"lexicon": len(lexicon), "selected": len(entries),
              "written": len(selected), "capped": capped}
    return data, counts


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Build the default dictionary from festvox-ru's lexicon.")
    parser.add_argument("--source", default=DEFAULT_SOURCE,
                        help="the lexicon (default: %(default)s)")
    parser.add_argument("--output", default=DEFAULT_OUTPUT,
                        help="the dictionary file (default: data/cool.txt)")
    parser.add_argument("--check", action="store_true",
                        help="compare the output file with a fresh build "
                             "instead of writing it; exits %d when the lexicon "
                             "is not installed" % EXIT_SKIP)
    args = parser.parse_args(argv)

    if not os.path.isfile(args.source):
        print(f"{args.source}: not found (install the Debian package festvox-ru)",
              file=sys.stderr)
        return EXIT_SKIP if args.check else 1

    data, counts = build(args.source)
    output = os.path.normpath(args.output)

    if args.check:
        try:
            with open(output, "rb") as f:
                current = f.read()
        except OSError as e:
            print(f"{output}: {e.strerror}", file=sys.stderr)
            return 1
        if current != data:
            print(f"{output} differs from a fresh build from {args.source}",
                  file=sys.stderr)
            return 1
        print(f"{output} matches a fresh build ({counts['written']} entries)")
        return 0

    os.makedirs(os.path.dirname(output) or ".", exist_ok=True)
    with open(output, "wb") as f:
        f.write(data)
    print(f"{output}: {counts['written']} entries "
          f"({counts['lexicon']} in the lexicon, {counts['selected']} selected, "
          f"{counts['capped']} rhyme tails cut to {RHYME_CAPACITY})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
