#!/usr/bin/env python3

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The memory the whole program takes for a poem that runs to the text limit.

Run inside an X server, as `make bench` does:

    xvfb-run -a python3 bench/poem_memory.py build/bench/stihoplet_poem_window build

For each form, a fresh program (stihoplet_poem_window) loads FOLDER/cool.txt
and writes a poem of 1e9 stanzas, which stops at the text box's limit; the
last two runs then save the verses, in Windows-1251 and in UTF-8. Each run
has settings of its own (a fresh XDG_CONFIG_HOME), all at their defaults but
what the run sets. Reports each run's stanzas, characters and peak resident
memory and exits 1 when one reaches 400 MB.
"""

import argparse
import os
import re
import resource
import subprocess
import sys
import tempfile

TARGET_MB = 400
# Each run: what it is called, the form's option in the Poem window, and how
# the verses are saved after it (None: not saved, else the Save verses in
# UTF-8 setting).
FORMS = [("common stanzas", "Option1", None), ("rubais", "Option2", None),
         ("limericks", "Option3", None),
         ("limericks, then Save verses in Windows-1251", "Option3", "off"),
         ("limericks, then Save verses in UTF-8", "Option3", "on")]


def run_poem(program, folder, option, utf8, scratch):
    """Runs the program through one poem (and a save); the lines it said."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=scratch)
    child = subprocess.Popen([program, folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True, env=env)
    said = []
    for line in child.stdout:
        line = line.rstrip("\n")
        said.append(line)
        if line.startswith("window "):
            child.stdin.write(f"poem 1e9 {option}\n")
        elif line.startswith("ended "):
            if utf8 is not None:
                saved_to = os.path.join(scratch, "stih.txt")
                child.stdin.write(f"utf8 {utf8}\nsave {saved_to}\n")
            child.stdin.write("quit\n")
        else:
            continue
        child.stdin.flush()
    child.wait(timeout=600)
    return said


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", help="stihoplet_poem_window")
    parser.add_argument("folder", help="the folder that holds cool.txt")
    parser.add_argument("--one", help=argparse.SUPPRESS)
    args = parser.parse_args()

    if args.one is not None:
        # A run of its own, so that the peak reported is this run's alone.
        _, option, utf8 = FORMS[int(args.one)]
        with tempfile.TemporaryDirectory() as scratch:
            said = run_poem(args.program, args.folder, option, utf8, scratch)
            saved = os.path.join(scratch, "stih.txt")
            saved_mb = os.path.getsize(saved) / 2**20 if os.path.exists(saved) else 0
        peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
        ended = next((line for line in said if line.startswith("ended ")), "ended ?")
        stopped = next((m.group(1) for line in said
                        if (m := re.search(r"stopped after (\d+) stanzas", line))), "?")
        print(f"{peak_mb:.0f} {ended.split()[1]} {stopped} {saved_mb:.1f}")
        return 0

    failed = False
    for index, (name, _, _) in enumerate(FORMS):
        run = subprocess.run([sys.executable, __file__, args.program, args.folder,
                              "--one", str(index)], capture_output=True, text=True)
        if run.returncode != 0 or not run.stdout.strip():
            print(f"poem of 1e9 {name}: the run failed\n{run.stderr}")
            failed = True
            continue
        peak_mb, characters, stanzas, saved_mb = run.stdout.split()
        file = f", a file of {saved_mb} MiB" if float(saved_mb) else ""
        print(f"poem of 1e9 {name}: stopped after {stanzas} stanzas at {characters} "
              f"characters{file}, peak resident {peak_mb} MB (target under {TARGET_MB})")
        failed = failed or float(peak_mb) >= TARGET_MB
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
