# Sourced by the tests that drive the program under Xvfb.
#
# find_window <title pattern> <seconds>: prints the id of the first visible window whose
# title matches, polling until it appears. "xdotool search --sync" walks the window tree
# and aborts on BadWindow when a window (a menu closing, a dialog going) disappears
# during the walk, so each walk is its own try here and a failed one is simply retried.
find_window() {
  local deadline=$((SECONDS + $2)) id
  while :; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# has_window <title pattern>: whether such a window is visible now, without waiting.
has_window() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
  [ -n "$id" ]
}

# wait_hidden <title pattern> <seconds>: waits until no such window is visible.
wait_hidden() {
  local deadline=$((SECONDS + $2))
  while has_window "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}
