#!/usr/bin/env bash
# The real program under Xvfb with a panel reserved in _NET_WORKAREA, as a desktop's panel
# reserves it: at scale 1.5 on 1400x900 with a panel at the top, the main window opens in
# the work area and its design scrolls to the focused button; on a 1366x768 laptop at
# scale 1 with a panel at the bottom, the Solution window opens in the work area; and there
# under openbox, whose frame is known only once the window is mapped, the whole frame of the
# Solution window, title bar and all, lies on the screen. On 1280x720, the place the user
# gives the help window comes back at the next start. A work area that shrinks while the
# program runs takes the main window with it, and gives it back its design when it grows. With QUORVEL_SHOTS set to a folder,
# the screenshots are kept there.
# usage: workarea_test.sh <quorvel binary> <data directory>
set -euo pipefail
. "$(dirname "$0")/xwindow.sh"

if [ -z "${WORKAREA_CASE:-}" ]; then
  # Without a window manager nothing overwrites the work area that the test sets; -noreset
  # keeps it on the root window after xprop, the server's first client, is gone.
  for case in 1400x900 1366x768 1366x768-openbox 1280x720-restore 1400x900-change; do
    WORKAREA_CASE=$case xvfb-run -a -n $((RANDOM % 900 + 100)) \
      -s "-noreset -screen 0 ${case%-*}x24" "$0" "$@"
  done
  echo "PASS"
  exit 0
fi

binary=$1
datadir=$2
home=$(mktemp -d)
trap 'rm -rf "$home"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true' EXIT
unset QT_QPA_PLATFORM
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config

fail() { echo "FAIL ($WORKAREA_CASE): $*" >&2; exit 1; }

# Reserves the work area left, top, width, height; sets WA_* for the checks.
reserve() {
  WA_LEFT=$1 WA_TOP=$2 WA_WIDTH=$3 WA_HEIGHT=$4
  xprop -root -format _NET_WORKAREA 32c -set _NET_WORKAREA "$1,$2,$3,$4"
}

# Waits for a window whose title matches, gives it the focus, and sets X, Y, WIDTH, HEIGHT.
window_geometry() {
  local id
  id=$(find_window "$1" 20) \
    || fail "no window named $1"
  xdotool windowfocus "$id"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "$1: ${WIDTH}x${HEIGHT} at ${X},${Y}"
  WINDOW=$id
}

# Waits until the window stands at "X,Y WIDTHxHEIGHT", for at most 5 seconds.
wait_geometry() {
  local deadline=$((SECONDS + 5))
  while :; do
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$X,$Y ${WIDTH}x$HEIGHT" = "$2" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Without a window manager there is no frame: the window itself must lie in the work area.
within_work_area() {
  [ "$X" -ge "$WA_LEFT" ] && [ "$Y" -ge "$WA_TOP" ] &&
    [ $((X + WIDTH)) -le $((WA_LEFT + WA_WIDTH)) ] && [ $((Y + HEIGHT)) -le $((WA_TOP + WA_HEIGHT)) ] ||
    fail "$1 at ${X},${Y} ${WIDTH}x${HEIGHT} outside the work area ${WA_LEFT},${WA_TOP} ${WA_WIDTH}x${WA_HEIGHT}"
}

shot() {
  import -window root "$home/$1"
  [ -n "${QUORVEL_SHOTS:-}" ] && cp "$home/$1" "$QUORVEL_SHOTS/"
  return 0
}

# Opens the Solution window of the first exercise, solved at once, from the main window.
open_solution() {
  "$binary" --seed 7 &
  pid=$!
  window_geometry '^Electronics: RLC circuits'
  local main=$WINDOW
  # Options > View exercise results, then Start.
  xdotool mousemove --window "$main" 160 10 click 1
  sleep 0.5
  xdotool key Down Return
  sleep 0.3
  xdotool key Return
  sleep 0.3
  # Options > Solution; a loaded machine may drop the click that opens the menu, so it is
  # given a second chance.
  local try
  for try in 1 2; do
    xdotool mousemove --window "$main" 160 10 click 1
    sleep 0.5
    xdotool key Down Down Return
    find_window '^Solution of exercise 1' 10 >/dev/null && break
  done
  window_geometry '^Solution of exercise 1'
}

# Help > Help, the fourth menu; sets HELP and the window's geometry.
open_help() {
  xdotool mousemove --window "$1" 245 10 click 1
  sleep 0.5
  xdotool key Down Return
  window_geometry '^Resonance RLC circuits - Application Help\.$'
  HELP=$WINDOW
}

cd "$datadir"
case $WORKAREA_CASE in
1400x900)
  reserve 0 40 1400 860
  env QT_SCALE_FACTOR=1.5 "$binary" &
  pid=$!
  window_geometry '^Electronics: RLC circuits$'
  within_work_area "the main window"
  # As wide as the work area: 1802 pixels of design do not fit in 1400.
  [ "$WIDTH" -eq 1400 ] || fail "width $WIDTH, expected the work area's 1400"
  shot main-1.5x-1400x900.png
  # Start: the view follows the focus from the button to the first box to fill in.
  xdotool key Return
  sleep 0.5
  shot main-1.5x-1400x900-started.png
  ;;
1366x768)
  reserve 0 0 1366 720
  open_solution
  within_work_area "the Solution window"
  shot solution-1366x768.png
  ;;
1366x768-openbox)
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  reserve 0 0 1366 768
  open_solution
  # Openbox reparents the window into its frame: the window's own corner is absolute.
  eval "$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {print "X=" $NF} /Absolute upper-left Y/ {print "Y=" $NF}')"
  read -r left right top bottom < <(xprop -id "$WINDOW" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
  [ -n "$bottom" ] || fail "openbox gave no frame extents"
  X=$((X - left)) Y=$((Y - top)) WIDTH=$((WIDTH + left + right)) HEIGHT=$((HEIGHT + top + bottom))
  within_work_area "the Solution window's frame"
  shot solution-1366x768-openbox.png
  ;;
1280x720-restore)
  reserve 0 0 1280 720
  "$binary" &
  pid=$!
  window_geometry '^Electronics: RLC circuits$'
  open_help "$WINDOW"
  xdotool windowmove "$HELP" 300 150 windowsize "$HELP" 500 300
  wait_geometry "$HELP" "300,150 500x300" || fail "the help window was not moved"
  # Escape hides the help window, which keeps its place; on a loaded machine a key can be
  # lost, so it is pressed again until the window is gone.
  for try in 1 2 3; do
    xdotool windowfocus "$HELP" key Escape
    wait_hidden '^Resonance RLC circuits - Application Help\.$' 5 && break
  done
  has_window '^Resonance RLC circuits - Application Help\.$' && fail "Escape did not hide the help window"
  # The window is unmapped before the program writes its place: a kill in between would
  # lose it, which is not what this case is about.
  for try in $(seq 50); do
    grep -qs '@Point(300 150)' "$XDG_CONFIG_HOME/quorvel/quorvel.conf" && break
    sleep 0.1
  done
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  "$binary" &
  pid=$!
  window_geometry '^Electronics: RLC circuits$'
  open_help "$WINDOW"
  [ "$X,$Y ${WIDTH}x$HEIGHT" = "300,150 500x300" ] || fail "the help window came back at $X,$Y ${WIDTH}x$HEIGHT"
  ;;
1400x900-change)
  reserve 0 0 1400 900
  "$binary" &
  pid=$!
  window_geometry '^Electronics: RLC circuits$'
  design="$X,$Y ${WIDTH}x$HEIGHT"
  [ "$design" = "44,46 1201x$HEIGHT" ] || fail "the design opened at $design"
  # A panel appears at the top, and the desktop is narrowed on the right.
  reserve 0 100 900 400
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  within_work_area "the main window in the narrowed work area"
  reserve 0 0 1400 900
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
  [ "$X,$Y ${WIDTH}x$HEIGHT" = "$design" ] || fail "back at $X,$Y ${WIDTH}x$HEIGHT, not at $design"
  ;;
esac
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
