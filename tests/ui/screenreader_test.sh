#!/usr/bin/env bash
# A screen reader's view of the real program: the built binary runs under Xvfb with a
# session bus and the accessibility bus; a listener in another process records the
# description changes while one exercise is posed and checked with keys only. After the
# Check, the focused button must carry the verdict with its count, announced by an event
# whose source is that focused object. Without a bus this fails; it does not skip.
# usage: screenreader_test.sh <quorvel binary> <data directory> <listener>
set -euo pipefail
. "$(dirname "$0")/xwindow.sh"

if [ -z "${SCREENREADER_INSIDE:-}" ]; then
  export SCREENREADER_INSIDE=1
  # The buses' daemons may outlive the run for a moment: they get a file, not the caller's
  # output, which would otherwise wait for them.
  log=$(mktemp)
  status=0
  dbus-run-session -- xvfb-run -a -n $((RANDOM % 900 + 100)) -s '-screen 0 1400x900x24' "$0" "$@" \
    >"$log" 2>&1 </dev/null || status=$?
  cat "$log"
  rm -f "$log"
  exit "$status"
fi

binary=$1
datadir=$2
listener=$3
work=$(mktemp -d)
trap 'kill -9 ${pid:-} ${lpid:-} 2>/dev/null; [ -n "${bus:-}" ] && kill -9 -- -"$bus" 2>/dev/null; rm -rf "$work"; true' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/events" ] && cat "$work/events" >&2; exit 1; }

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
unset QT_QPA_PLATFORM
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$work/run"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8

# In a session of its own, so that its bus daemon goes with it.
setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
kill -0 "$bus" 2>/dev/null || fail "the accessibility bus did not start"

cd "$datadir"
"$binary" --seed 20261222 --language en &
pid=$!
main=$(find_window '^Electronics: RLC circuits' 20) \
  || fail "no main window"
/usr/bin/python3 "$listener" 25 "$work/events" &
lpid=$!
for _ in $(seq 50); do grep -q listening "$work/events" 2>/dev/null && break; sleep 0.2; done
grep -q listening "$work/events" || fail "the listener did not start"
sleep 1

xdotool windowfocus --sync "$main"
# Start with the focused button; the focus moves to the box to fill in: one right value.
xdotool key --delay 150 space
sleep 0.5
xdotool type --delay 50 '18.05'
# The box of the capacitance is the first tab stop, so Shift+Tab goes back to the button.
xdotool key shift+Tab
sleep 0.3
xdotool key --delay 150 space
sleep 3
kill "$lpid" 2>/dev/null || true
wait "$lpid" 2>/dev/null || true
lpid=
cat "$work/events"

verdict=$(grep -P '^object:property-change:accessible-description\tfocused\tpush button\t' "$work/events" \
  | grep -P '\t\d+ of \d+ right' | head -n1) || true
[ -n "$verdict" ] || fail "no description change on the focused button holding the verdict and its count"
echo "heard: $verdict"
echo "PASS"
