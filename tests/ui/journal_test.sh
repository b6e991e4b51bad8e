#!/usr/bin/env bash
# The real program with a seed under Xvfb: the caption names the seed, two exercises are
# judged through the window, the program is killed with SIGKILL, and the journal holds
# both rows with the seed's exercises 1 and 2. Journals older than 30 days are gone after
# the start, younger ones and other files stay.
# usage: journal_test.sh <quorvel binary> <data directory>
set -euo pipefail
. "$(dirname "$0")/xwindow.sh"

if [ -z "${JOURNAL_INSIDE_XVFB:-}" ]; then
  export JOURNAL_INSIDE_XVFB=1
  exec xvfb-run -a -n $((RANDOM % 900 + 100)) -s '-screen 0 1400x900x24' "$0" "$@"
fi

binary=$1
datadir=$2
home=$(mktemp -d)
trap 'rm -rf "$home"; [ -n "${pid:-}" ] && kill -9 "$pid" 2>/dev/null || true' EXIT
unset QT_QPA_PLATFORM
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
journals=$XDG_DATA_HOME/quorvel

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$journals"
touch -d '40 days ago' "$journals/journal-20200101-120000.csv"
touch -d '10 days ago' "$journals/journal-20200201-120000.csv"
touch -d '40 days ago' "$journals/notes.csv"

cd "$datadir"
"$binary" --seed 20261222 &
pid=$!
main=$(find_window '^Electronics: RLC circuits \(seed 20261222\)$' 20) \
  || fail "no main window with the seed in its caption"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
menubar=$((HEIGHT - 452))

# The clean-up runs after the window at idle priority: on a busy machine it may take a while.
for _ in $(seq 100); do
  [ -e "$journals/journal-20200101-120000.csv" ] || break
  sleep 0.1
done
[ ! -e "$journals/journal-20200101-120000.csv" ] || fail "a journal of 40 days was not removed"
[ -e "$journals/journal-20200201-120000.csv" ] || fail "a journal of 10 days was removed"
[ -e "$journals/notes.csv" ] || fail "a file that is no journal was removed"

press() { xdotool mousemove --window "$main" 1154 $((menubar + 431)) click 1; sleep 0.5; }
# Exercise 1 of this seed is a series circuit whose capacitance is to be found, and the
# focus is in its box: the right value typed there, the rest left empty.
press
xdotool type --delay 50 '18.05'
press
press
press

sleep 0.5
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=

files=$(find "$journals" -name 'journal-2*.csv' -newer "$journals/notes.csv" ! -name 'journal-2020*')
[ "$(echo "$files" | grep -c .)" -eq 1 ] || fail "expected one new journal, found: $files"
journal=$files
echo "journal: $journal"
cat "$journal"
[ "$(wc -l <"$journal")" -eq 3 ] || fail "the journal should hold the header and two rows"
head -n1 "$journal" | grep -q '^"sequence","time","outcome",' || fail "no header row"
row1=$(sed -n 2p "$journal")
row2=$(sed -n 3p "$journal")
[[ $row1 == '1,"'*'","judged","series RLC",2,20261222,1,180,30,0.5,'* ]] || fail "row 1 is not exercise 1 of the seed"
[[ $row1 == *',"0.5","18.05","",'* ]] || fail "row 1 lacks the typed capacitance"
[[ $row2 == '2,"'*'","judged","series RLC",3,20261222,2,210,350,'* ]] || fail "row 2 is not exercise 2 of the seed"
[[ $row1 == *$'\r' ]] || fail "rows do not end with CRLF"
# The journal of a killed session is a record like any other: it verifies.
verdict=$(env -u DISPLAY QT_QPA_PLATFORM= "$binary" --verify "$journal") || fail "--verify of the journal: $verdict"
[[ $verdict == *": agrees; rows: 2"* ]] || fail "--verify of the journal: $verdict"
echo "PASS"
