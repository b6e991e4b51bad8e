#!/usr/bin/env bash
# Starts the real program under Xvfb in its data directory: the main window appears with
# its stored size and is not blank; Help > Help opens the help window; Test > Exit ends
# the program with exit code 0 although the help window is still open. At scale 1.5 the
# window is one and a half times as large, as far as the screen lets it be.
# usage: smoke_test.sh <quorvel binary> <data directory>
set -euo pipefail
. "$(dirname "$0")/xwindow.sh"

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  export SMOKE_INSIDE_XVFB=1
  # A random first display keeps this apart from other Xvfb tests run in parallel.
  exec xvfb-run -a -n $((RANDOM % 900 + 100)) -s '-screen 0 1400x900x24' "$0" "$@"
fi

binary=$1
datadir=$2
shots=$(mktemp -d)
trap 'rm -rf "$shots"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
unset QT_QPA_PLATFORM
# The program's journals and settings go to folders of the test's own, never the user's.
export XDG_DATA_HOME=$shots/data XDG_CONFIG_HOME=$shots/config

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program with the given environment and waits for its main window: sets pid,
# main and the window's X, Y, WIDTH and HEIGHT.
start_program() {
  env "$@" "$binary" &
  pid=$!
  main=$(find_window '^Electronics: RLC circuits$' 20) \
    || fail "the main window did not appear ($*)"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  echo "main window ($*): ${WIDTH}x${HEIGHT} at ${X},${Y}"
}

cd "$datadir"
start_program QT_SCALE_FACTOR=1
[ "$WIDTH" -eq 1201 ] || fail "width $WIDTH, expected 1201"
# The height is the client area of 452 plus the menu bar, whose height is the style's.
[ "$HEIGHT" -gt 452 ] && [ "$HEIGHT" -lt 520 ] || fail "height $HEIGHT, expected 452 and a menu bar"

import -window root "$shots/main.png"
colours=$(convert "$shots/main.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format '%k' info:)
echo "colours in the main window: $colours"
[ "$colours" -gt 8 ] || fail "the main window looks blank"

# Help > Help through the menu bar: Help is the fourth menu.
xdotool mousemove --window "$main" 245 10 click 1
sleep 0.5
xdotool key Down Return
find_window '^Resonance RLC circuits - Application Help\.$' 10 >/dev/null \
  || fail "the help window did not appear"

# Test > Exit: the seventh item of the first menu, after New, New assignment, Start
# assignment, Save record, Class book and Print worksheet.
xdotool mousemove --window "$main" 25 10 click 1
sleep 0.5
xdotool key Down Down Down Down Down Down Down Return
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end after Test > Exit"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit code $rc"

# On a dense screen the whole window grows by the scale factor, keeping its proportions,
# but no wider than the screen: 1802 pixels become the screen's 1400, and the design scrolls.
start_program QT_SCALE_FACTOR=1.5
[ "$X" -eq 0 ] && [ "$WIDTH" -eq 1400 ] || fail "width $WIDTH at $X at scale 1.5, expected the screen's 1400"
[ "$HEIGHT" -gt 678 ] && [ "$HEIGHT" -lt 780 ] || fail "height $HEIGHT at scale 1.5, expected 678, a menu bar and a scroll bar"
xdotool mousemove --window "$main" 37 15 click 1
sleep 0.5
xdotool key Down Down Down Down Down Down Down Return
rc=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "the program did not end at scale 1.5"
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "exit code $rc at scale 1.5"
echo "PASS"
