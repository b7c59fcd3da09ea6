#!/usr/bin/env python3
"""The memory the whole program takes for a poem that runs to the text limit.

Run inside an X server, as `make bench` does:

    xvfb-run -a python3 bench/poem_memory.py build/bench/stihoplet_poem_window build

For each form, a fresh program (stihoplet_poem_window) loads FOLDER/cool.txt
and writes a poem of 1e9 stanzas, which stops at the text box's limit; the
last run then saves the verses. Reports each run's peak resident memory and
exits 1 when one reaches 400 MB.
"""

import argparse
import os
import resource
import subprocess
import sys
import tempfile

TARGET_MB = 400
FORMS = [("common stanzas", "Option1", False), ("rubais", "Option2", False),
         ("limericks", "Option3", False), ("limericks, then Save verses", "Option3", True)]


def run_poem(program, folder, option, save, saved_to):
    """Runs the program through one poem (and a save); the lines it said."""
    child = subprocess.Popen([program, folder], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    said = []
    for line in child.stdout:
        line = line.rstrip("\n")
        said.append(line)
        if line.startswith("window "):
            child.stdin.write(f"poem 1e9 {option}\n")
        elif line.startswith("ended "):
            child.stdin.write((f"save {saved_to}\n" if save else "") + "quit\n")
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
        _, option, save = FORMS[int(args.one)]
        with tempfile.TemporaryDirectory() as folder:
            said = run_poem(args.program, args.folder, option, save,
                               os.path.join(folder, "stih.txt"))
        peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
        ended = next((line for line in said if line.startswith("ended ")), "ended ?")
        print(f"{peak_mb:.0f} {ended.split()[1]}")
        return 0

    failed = False
    for index, (name, _, _) in enumerate(FORMS):
        run = subprocess.run([sys.executable, __file__, args.program, args.folder,
                              "--one", str(index)], capture_output=True, text=True)
        if run.returncode != 0 or not run.stdout.strip():
            print(f"poem of 1e9 {name}: the run failed\n{run.stderr}")
            failed = True
            continue
        peak_mb, characters = run.stdout.split()
        print(f"poem of 1e9 {name}: stopped at {characters} characters, peak resident "
              f"{peak_mb} MB (target under {TARGET_MB})")
        failed = failed or float(peak_mb) >= TARGET_MB
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
