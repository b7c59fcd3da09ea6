#!/usr/bin/env python3

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A file the build generates may be written by more than one target of a
Makefile build: make runs the rule in each target that uses the file. Two
such targets built at the same time both write the file, and a third can read
it half-written (as rcc once read the Russian .qm, giving a program without
its translation). Each generated file's targets must therefore follow one
another: for every two of them, one depends on the other.

generated_files_test.py BUILD_FOLDER
"""
import collections
import pathlib
import re
import sys

build = pathlib.Path(sys.argv[1])
makefile2 = build / "CMakeFiles" / "Makefile2"
if not makefile2.exists():
    print(f"{build} is not a Makefile build: nothing to check")
    sys.exit(0)

# The order between targets: "DIR/all: OTHER_DIR/all" lines.
depends_on = collections.defaultdict(set)
for line in makefile2.read_text().splitlines():
    m = re.match(r"^(\S+\.dir)/all: (\S+\.dir)/all$", line)
    if m:
        depends_on[m.group(1)].add(m.group(2))


def reaches(source, target):
    seen, todo = set(), [source]
    while todo:
        t = todo.pop()
        if t == target:
            return True
        if t not in seen:
            seen.add(t)
            todo.extend(depends_on[t])
    return False


# The files each target has a rule with commands for, other than its own
# objects and bookkeeping.
writers = collections.defaultdict(set)
for build_make in build.rglob("CMakeFiles/*.dir/build.make"):
    target = str(build_make.parent.relative_to(build))
    lines = build_make.read_text().splitlines()
    for line, following in zip(lines, lines[1:] + [""]):
        m = re.match(r"^([^\s#.%$][^:]*): ", line)
        if not m or not following.startswith("\t"):
            continue
        output = m.group(1)
        if output.startswith(target + "/"):
            continue
        writers[output].add(target)

races = []
for output, targets in sorted(writers.items()):
    ordered = sorted(targets)
    for i, a in enumerate(ordered):
        for b in ordered[i + 1:]:
            if not reaches(a, b) and not reaches(b, a):
                races.append(f"{output}: written by {a} and by {b}, which may run at once")
if races:
    print("\n".join(races))
    sys.exit(1)
print(f"{len(writers)} generated files, each written by targets that follow one another")
