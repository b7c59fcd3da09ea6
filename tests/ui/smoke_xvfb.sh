#!/bin/sh

# SPDX-FileCopyrightText: stihoplet's authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the program on a virtual X server with the real xcb platform and
# waits for its main window to appear: titled "Dictionary isn't loaded"
# under the C locale's language, "Словарь не загружен" under a Russian one.
# Exit 77 (skipped) without Xvfb.
program="$1"
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xwininfo >/dev/null 2>&1; then
  echo "xvfb-run or xwininfo is missing: skipped"
  exit 77
fi
[ -x "$program" ] || { echo "no program at $program"; exit 1; }

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'INNER'
#!/bin/sh
# $1: the program, $2: its LANG, $3: the title its main window must have.
LANG="$2" QT_QPA_PLATFORM=xcb "$1" &
pid=$!
found=""
i=0
while [ $i -lt 100 ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its window appeared"
    exit 1
  fi
  found=$(xwininfo -root -tree | grep "\"$3\"")
  [ -n "$found" ] && break
  sleep 0.2
  i=$((i + 1))
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ -z "$found" ]; then
  echo "no window titled \"$3\" appeared under LANG=$2"
  exit 1
fi
echo "found the main window under LANG=$2:$found"
INNER
chmod +x "$inner"
for run in "C.UTF-8|Dictionary isn't loaded" "ru_RU.UTF-8|Словарь не загружен"; do
  env -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE timeout 90 \
    xvfb-run -a "$inner" "$program" "${run%%|*}" "${run#*|}" || exit 1
done
