#!/usr/bin/env bash
# The real program under Xvfb with the folder of its journal from the environment:
# 1. XDG_DATA_HOME relative: ignored, the journal goes to $HOME/.local/share/quorvel and
#    nothing is made under the working folder;
# 2. XDG_DATA_HOME holding bytes that are not UTF-8, and `ulimit -f 4`: the journal is in
#    that very folder, the program is not killed by SIGXFSZ but reports the journal once
#    with "File too large" and goes on, and the journal holds whole rows only.
# usage: filelimit_test.sh <quorvel binary> <data directory>
set -euo pipefail
. "$(dirname "$0")/xwindow.sh"

if [ -z "${FILELIMIT_INSIDE_XVFB:-}" ]; then
  export FILELIMIT_INSIDE_XVFB=1
  exec xvfb-run -a -n $((RANDOM % 900 + 100)) -s '-screen 0 1400x900x24' "$0" "$@"
fi

binary=$1
datadir=$2
top=$(mktemp -d)
trap 'rm -rf "$top"; [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null || true' EXIT
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8 LANGUAGE=en
export HOME=$top/home
mkdir -p "$HOME" "$top/work"
cp "$datadir"/*.jpg "$datadir"/*.png "$top/work/"
cd "$top/work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program (with the rest of the line run first, in its subshell), waits for its
# window and sets main and menubar.
start() {
  (eval "$1"; exec "$binary" --seed 20261222) &
  pid=$!
  main=$(find_window '^Electronics: RLC circuits \(seed 20261222\)$' 20) \
    || fail "no main window"
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$main")"
  menubar=$((HEIGHT - 452))
}
press() { xdotool mousemove --window "$main" 1154 $((menubar + 431)) click 1; sleep 0.3; }
stop() { kill -9 "$pid"; wait "$pid" 2>/dev/null || true; pid=; }
# The one regular file in a folder.
only_file() { find "$1" -maxdepth 1 -type f; }

# 1. A relative XDG_DATA_HOME.
XDG_DATA_HOME=rel/data start ""
press
press
# A busy machine may take a while over the press.
for _ in $(seq 100); do
  journal=$(only_file "$HOME/.local/share/quorvel" 2>/dev/null || true)
  [ -z "$journal" ] || break
  sleep 0.2
done
stop
[ ! -e "$top/work/rel" ] || fail "a relative XDG_DATA_HOME was used under the working folder"
[ -n "$journal" ] || fail "no journal in \$HOME/.local/share/quorvel"
[ "$(wc -l <"$journal")" -eq 2 ] || fail "the journal should hold the header and one row"

# 2. Undecodable bytes and a file-size limit of 4 KiB.
data=$top/$'d\xFF\xFEta'
XDG_DATA_HOME=$data start "ulimit -f 4"
box=
for _ in $(seq 40); do
  press
  kill -0 "$pid" 2>/dev/null || fail "the program ended (killed by SIGXFSZ?)"
  box=$(find_window '^Journal$' 0 || true)
  [ -z "$box" ] || break
done
[ -n "$box" ] || fail "the journal that hit the limit was not reported"
echo "the journal was reported: $(xdotool getwindowname "$box")"
# The box names the reason; close it and go on.
xdotool windowfocus --sync "$box" key Return
sleep 0.5
for _ in $(seq 6); do press; done
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program did not go on after the report"
! has_window '^Journal$' || fail "the journal was reported more than once"
stop

[ "$(ls "$data")" = quorvel ] || fail "the folder named by XDG_DATA_HOME was not used: $(ls "$data")"
[ "$(find "$top" -maxdepth 1 -name 'd*ta' | wc -l)" -eq 1 ] || fail "a second, re-encoded folder was made: $(ls "$top")"
journal=$(only_file "$data/quorvel")
[ -n "$journal" ] || fail "no journal in the undecodable folder"
size=$(stat -c %s "$journal")
[ "$size" -le 4096 ] || fail "the journal is larger than the limit ($size bytes)"
[ "$(tail -c 2 "$journal" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the journal ends in a cut-off row"
fields=$(head -n1 "$journal" | tr -cd ',' | wc -c)
rows=0
while IFS= read -r line; do
  # Every row has the header's fields (the only field of these rows that holds a comma is
  # the group separator, ",").
  [ "$(printf %s "$line" | sed 's/,",",/,"_",/' | tr -cd ',' | wc -c)" -eq "$fields" ] || fail "a row is cut off: $line"
  rows=$((rows + 1))
done <"$journal"
[ "$rows" -ge 3 ] || fail "expected the header and some rows, found $rows lines"
echo "PASS: $((rows - 1)) whole rows in $size bytes"
