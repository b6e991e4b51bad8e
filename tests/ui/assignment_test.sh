#!/usr/bin/env bash
# The real program with --assignment under Xvfb: the name is asked for once and then
# remembered, the caption names the assignment and the student, the exercises are those
# of --seed with the code's seed (journal_test.sh finds the same values for that seed),
# the end of the assignment is announced, and the journal's rows carry name and code.
# usage: assignment_test.sh <quorvel binary> <data directory>
set -euo pipefail
. "$(dirname "$0")/xwindow.sh"

if [ -z "${ASSIGNMENT_INSIDE_XVFB:-}" ]; then
  export ASSIGNMENT_INSIDE_XVFB=1
  exec xvfb-run -a -n $((RANDOM % 900 + 100)) -s '-screen 0 1400x900x24' "$0" "$@"
fi

binary=$1
datadir=$2
home=$(mktemp -d)
trap 'rm -rf "$home"; [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null || true' EXIT
unset QT_QPA_PLATFORM
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config HOME=$home
journals=$XDG_DATA_HOME/quorvel

fail() { echo "FAIL: $*" >&2; exit 1; }

code=$(env -u DISPLAY "$binary" --make-assignment --seed 20261222 --count 2 --circuits both --no-view --no-solution)
[[ $code =~ ^[2-9A-Z]{5}-[2-9A-Z]{5}$ ]] || fail "no code printed: $code"
caption="^Electronics: RLC circuits \\(assignment $code, Ann Smith\\)\$"

cd "$datadir"
"$binary" --assignment "$(echo "$code" | tr 'A-Z' 'a-z' | tr -d -)" &
pid=$!
# No name is remembered yet: only the name is asked for.
ask=$(find_window '^Start assignment$' 20) \
  || fail "the name was not asked for"
sleep 0.5
# Real key presses: events sent to a window (--window) are synthetic, and X delivers them
# as no keyboard would.
xdotool windowfocus --sync "$ask"
xdotool type --delay 30 'Ann Smith'
xdotool key Return
main=$(find_window "$caption" 20) \
  || fail "no main window whose caption names the assignment and the student"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
menubar=$((HEIGHT - 452))
press() { xdotool mousemove --window "$main" 1154 $((menubar + 431)) click 1; sleep 0.5; }

# Exercise 1 of this seed: a series circuit whose capacitance is to be found.
press
xdotool type --delay 50 '18.05'
press
press
press
# After the last exercise: the score, offering Save record.
end=$(find_window '^Assignment finished$' 10) \
  || fail "the end of the assignment was not announced"
xdotool windowfocus --sync "$end"
xdotool key Escape
sleep 0.5
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=

journal=$(find "$journals" -name 'journal-*.csv' | head -n1)
[ -n "$journal" ] || fail "no journal"
cat "$journal"
[ "$(wc -l <"$journal")" -eq 3 ] || fail "the journal should hold the header and two rows"
head -n1 "$journal" | grep -q ',"student","assignment"'$'\r''$' || fail "the header does not end with student and assignment"
row1=$(sed -n 2p "$journal")
row2=$(sed -n 3p "$journal")
[[ $row1 == '1,"'*'","judged","series RLC",2,20261222,1,180,30,0.5,'* ]] || fail "row 1 is not exercise 1 of the seed"
[[ $row2 == '2,"'*'","judged","series RLC",3,20261222,2,210,350,'* ]] || fail "row 2 is not exercise 2 of the seed"
for row in "$row1" "$row2"; do
  [[ $row == *',"Ann Smith","'"$code"'"'$'\r' ]] || fail "a row does not end with the student and the code"
done

# The name is remembered: the second start asks for nothing.
"$binary" --assignment "$code" &
pid=$!
find_window "$caption" 20 >/dev/null \
  || fail "the remembered name did not start the assignment"
! has_window '^Start assignment$' || fail "the name was asked for again"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "PASS"
