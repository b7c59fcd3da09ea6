#!/usr/bin/env python3

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A long poem in the real main window under a window manager.

Run inside an X server with no window manager yet, as `make bench-wm` does:

    xvfb-run -a python3 bench/poem_under_wm.py build/bench/stihoplet_poem_window build

Starts openbox, then the window (which loads FOLDER/cool.txt), watches its
title with `xprop -spy` and writes a poem of STANZAS rubais. Reports the
title changes per second over the poem and in its busiest second, how long
File > Save verses (Alt+F, S) took to bring up its prompt during the poem,
and how long File > Exit (Alt+F, X) took to end the program during a
second, endless poem. Exits 1 when a figure is
over its target: at most 25 title changes in any second, half a second for
the prompt and for Exit.
"""

import argparse
import atexit
import bisect
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

TITLE_TARGET = 25  # title changes in any one second of a poem
ANSWER_TARGET = 0.5  # seconds for a prompt or Exit to answer during a poem


def lines_of(stream, into):
    """Puts each line of `stream` into the queue `into`, with when it came."""
    for line in stream:
        into.put((time.monotonic(), line.rstrip("\n")))
    into.put((time.monotonic(), None))


def reader(stream):
    q = queue.Queue()
    threading.Thread(target=lines_of, args=(stream, q), daemon=True).start()
    return q


def expect(q, prefix, timeout):
    """The first line starting with `prefix`, with its time."""
    deadline = time.monotonic() + timeout
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            sys.exit(f"no '{prefix}' within {timeout} s")
        at, line = q.get(timeout=left)
        if line is None:
            sys.exit(f"the program ended before '{prefix}'")
        if line.startswith(prefix):
            return at, line


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True)


def wait_for_visible(name, timeout):
    """Seconds until a window titled exactly `name` is mapped, or None."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        found = xdotool("search", "--onlyvisible", "--name", f"^{name}$")
        if found.returncode == 0 and found.stdout.strip():
            return time.monotonic() - start
        time.sleep(0.01)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", help="stihoplet_poem_window")
    parser.add_argument("folder", help="the folder that holds cool.txt")
    parser.add_argument("--stanzas", type=int, default=100_000)
    args = parser.parse_args()

    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    # Settings of its own, at their defaults, so that what it checks in the
    # Settings menu never reaches the user's.
    scratch = tempfile.mkdtemp(prefix="stihoplet-wm-")
    atexit.register(shutil.rmtree, scratch, ignore_errors=True)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=scratch)
    program = subprocess.Popen([args.program, args.folder], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, text=True, env=env)
    out = reader(program.stdout)
    failed = False
    try:
        _, line = expect(out, "window ", 30)
        window = line.split()[1]
        spy = subprocess.Popen(["xprop", "-spy", "-id", window, "_NET_WM_NAME"],
                               stdout=subprocess.PIPE, text=True)
        titles = reader(spy.stdout)
        time.sleep(0.5)
        xdotool("windowactivate", "--sync", window)

        program.stdin.write(f"poem {args.stanzas}\n")
        program.stdin.flush()
        begun, _ = expect(out, "begun", 30)

        # File > Save verses a second into the poem: its prompt comes up;
        # Escape cancels it and the poem goes on.
        time.sleep(1.0)
        xdotool("key", "alt+f", "s")
        prompt = wait_for_visible("stihoplet", 10)
        xdotool("key", "Escape")

        ended, line = expect(out, "ended", 600)
        characters = int(line.split()[1])
        changes = []
        while True:
            try:
                at, title = titles.get_nowait()
            except queue.Empty:
                break
            if title is not None and begun <= at <= ended:
                changes.append(at)
        seconds = ended - begun
        busiest = max((bisect.bisect_left(changes, t + 1.0) - i
                       for i, t in enumerate(changes)), default=0)
        print(f"poem of {args.stanzas} rubais under openbox: {seconds:.2f} s, "
              f"{characters} characters in the box")
        print(f"title changes: {len(changes)}, {len(changes) / seconds:.1f} a second over "
              f"the poem, {busiest} in its busiest second (target <= {TITLE_TARGET})")
        if prompt is None:
            print("Save verses during the poem: no prompt within 10 s")
            failed = True
        else:
            print(f"Save verses during the poem: prompt up in {prompt:.3f} s "
                  f"(target <= {ANSWER_TARGET})")
            failed = failed or prompt > ANSWER_TARGET
        failed = failed or busiest > TITLE_TARGET

        # Exit during an endless poem.
        program.stdin.write("poem 1e9\n")
        program.stdin.flush()
        expect(out, "begun", 30)
        time.sleep(1.0)
        xdotool("windowactivate", "--sync", window)
        pressed = time.monotonic()
        xdotool("key", "alt+f", "x")
        try:
            program.wait(timeout=30)
            took = time.monotonic() - pressed
            print(f"Exit during an endless poem: the program ended in {took:.3f} s "
                  f"(target <= {ANSWER_TARGET})")
            failed = failed or took > ANSWER_TARGET
        except subprocess.TimeoutExpired:
            print("Exit during an endless poem: the program still ran after 30 s")
            failed = True
        spy.kill()
    finally:
        if program.poll() is None:
            program.kill()
        wm.terminate()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
