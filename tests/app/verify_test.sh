#!/usr/bin/env bash
# quorvel --verify through the built binary, with no display: one summary line per file
# and its findings, exit 0 when every file agrees, 1 when any differs, 2 when any file is
# unreadable or no record, the other files still checked.
# usage: verify_test.sh <quorvel binary> <folder of the record fixtures>
set -uo pipefail
program=$1
fixtures=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL [$1]: $2"; failures=$((failures + 1)); }

cp "$fixtures/old-seeded-point.csv" "$dir/seeded.csv"
cp "$fixtures/old-unseeded-comma.csv" "$dir/unseeded.csv"
# Row 1 scored 100 % by the program; the copy claims 99 and row 7 one right more.
sed -e '2s/,1,1,100\r$/,1,1,99\r/' -e '8s/,6,2,33\r$/,6,3,33\r/' "$dir/seeded.csv" >"$dir/edited.csv"
printf 'name,mark\r\nAnn,5\r\n' >"$dir/marks.csv"
head -c 300 "$program" >"$dir/binary.csv"
: >"$dir/empty.csv"

# name | arguments | exit code | lines stdout must hold, separated by ';'
cases=(
  "fixtures|seeded.csv unseeded.csv|0|seeded.csv: agrees; rows: 7; rows with the format unknown: 4;unseeded.csv: agrees; rows: 7; rows with the format unknown: 5;  row 6, \"typed L\": format unknown"
  "edited|seeded.csv edited.csv|1|seeded.csv: agrees;edited.csv: differs; rows: 7; findings: 2;  row 1, \"success\": edited (stored \"99\", redone \"100\");  row 7, \"correct\": edited (stored \"3\", redone \"2\")"
  "refused|marks.csv binary.csv empty.csv missing.csv edited.csv seeded.csv|2|marks.csv: refused: not a record of this program (no column \"sequence\");binary.csv: refused: not a text file (binary data);empty.csv: refused: empty: no header line;missing.csv: cannot be read:;edited.csv: differs;seeded.csv: agrees"
  # Opens, then fails at the first read: not checked as an empty or cut-short record.
  "read error|/proc/self/mem seeded.csv|2|/proc/self/mem: cannot be read:;seeded.csv: agrees"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name args code want <<<"$row"
  # shellcheck disable=SC2086
  out=$(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 QT_QPA_PLATFORM= timeout 20 "$program" --verify $args 2>&1)
  got=$?
  [ "$got" -eq "$code" ] || fail "$name" "exit code $got, expected $code: $out"
  IFS=';' read -ra lines <<<"$want"
  for line in "${lines[@]}"; do
    grep -qF -- "$line" <<<"$out" || fail "$name" "no line '$line' in: $out"
  done
  # One summary line per file, in the order given.
  summaries=$(grep -c '^[^ ]' <<<"$out")
  [ "$summaries" -eq "$(wc -w <<<"$args")" ] || fail "$name" "$summaries summary lines for '$args'"
done

# Usage errors.
for args in "--verify" "--verify --seed 1 seeded.csv" "--verify --assignment 42AXA-XAMVH seeded.csv"; do
  # shellcheck disable=SC2086
  (cd "$dir" && env -u DISPLAY QT_QPA_PLATFORM= timeout 10 "$program" $args >/dev/null 2>"$dir/err")
  got=$?
  [ "$got" -eq 2 ] || fail "$args" "exit code $got, expected 2"
  grep -q -- "--verify" "$dir/err" || fail "$args" "no message naming --verify: $(cat "$dir/err")"
done

[ "$failures" -eq 0 ] && echo "PASS" || { echo "$failures failure(s)"; exit 1; }
