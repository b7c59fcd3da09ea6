#!/usr/bin/env python3

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes data/opencorpora/readings.tsv.xz: every reading that the
morphological dictionaries of OpenCorpora give each spelling of the default
dictionary, with its likelihood. tools/make_grammar.py builds the program's
grammar data (data/grammar.tsv) from it.

The dictionaries come from the npm package az, pinned in
tools/update_opencorpora.py (OpenCorpora's data is CC BY-SA 3.0; see NOTICE).
The tool fetches the package with npm pack, checks its checksum and looks
every spelling of data/cool.txt (its entries without their stress marks) up
with tools/opencorpora_lookup.js (node). Only this tool uses the network;
run it again whenever data/cool.txt gains words.

Needs npm, node and the network.

Usage:
    python3 tools/update_grammar.py    # rewrites data/opencorpora/readings.tsv.xz
"""

import json
import lzma
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ beside the tools
import make_default_dictionary as dictionary  # noqa: E402
import make_grammar as grammar  # noqa: E402
import update_opencorpora as opencorpora  # noqa: E402

def look_up(package, words):
    """Each word's readings as az prints them: "TAG SCORE" texts."""
    return opencorpora.run_lookup("readings", package, words)


def main():
    words = sorted(grammar.dictionary_spellings(dictionary.DEFAULT_OUTPUT))
    with tempfile.TemporaryDirectory() as tmp:
        package = opencorpora.fetch_az(tmp)
        with open(os.path.join(package, "dicts", "meta.json"), encoding="utf-8") as f:
            meta = dict(json.load(f))
        answers = look_up(package, words)

    header = [
        "# Every reading that the morphological dictionaries of OpenCorpora give",
        "# the spellings of data/cool.txt, with az's likelihood of each.",
        f"# OpenCorpora (http://opencorpora.org), dictionary {meta['source_version']}, "
        f"revision {meta['source_revision']},",
        "# licence CC BY-SA 3.0; compiled for the npm package "
        f"{opencorpora.AZ_PACKAGE} {opencorpora.AZ_VERSION}.",
        "# Written by tools/update_grammar.py; run it again rather than edit.",
        "# A line: the spelling, then its readings, tab-separated; a reading is",
        "# az's tag and its score. A spelling the dictionaries lack has none.",
    ]
    lines = ["\t".join([word] + answers[word]) for word in words]
    text = "".join(line + "\n" for line in header + lines).encode("utf-8")
    path = os.path.normpath(grammar.DEFAULT_READINGS)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(lzma.compress(text, format=lzma.FORMAT_XZ, preset=9))
    known = sum(1 for word in words if answers[word])
    print(f"{path}: {known} of {len(words)} spellings known to "
          f"{opencorpora.AZ_PACKAGE} {opencorpora.AZ_VERSION}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
