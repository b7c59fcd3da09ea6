#!/bin/sh
# Starts the program on a virtual X server with the real xcb platform and
# waits for its main window to appear. Exit 77 (skipped) without Xvfb.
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
QT_QPA_PLATFORM=xcb "$1" &
pid=$!
found=""
i=0
while [ $i -lt 100 ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its window appeared"
    exit 1
  fi
  found=$(xwininfo -root -tree | grep "\"Dictionary isn't loaded\"")
  [ -n "$found" ] && break
  sleep 0.2
  i=$((i + 1))
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
if [ -z "$found" ]; then
  echo "no window titled \"Dictionary isn't loaded\" appeared"
  exit 1
fi
echo "found the main window:$found"
INNER
chmod +x "$inner"
env -u QT_QPA_PLATFORM timeout 90 xvfb-run -a "$inner" "$program"
