#!/usr/bin/env bash
# quorvel --class-book FILE --import / --summary through the built binary, with no
# display: the exit codes of --verify, rows counted once, the summary as CSV.
# usage: classbook_test.sh <quorvel binary> <folder of the record fixtures>
set -uo pipefail
program=$(realpath "$1")
fixtures=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
fail() { echo "FAIL [$1]: $2"; failures=$((failures + 1)); }

mkdir "$dir/class"
cp "$fixtures/old-seeded-point.csv" "$dir/class/ann.csv"
cp "$fixtures/old-unseeded-comma.csv" "$dir/class/bob.csv"
# Row 1 scored 100 % by the program; the copy claims 99.
sed -e '2s/,1,1,100\r$/,1,1,99\r/' "$fixtures/old-seeded-point.csv" >"$dir/eve.csv"
printf 'name,mark\r\nAnn,5\r\n' >"$dir/marks.csv"

run() { (cd "$dir" && env -u DISPLAY QT_QPA_PLATFORM= "$program" "$@"); }

# name | arguments | exit code | texts stdout must hold, separated by ';'
cases=(
  "folder|--class-book book.sqlite --import class|0|ann.csv: imported; new rows: 7, already in the book: 0;bob.csv: imported; new rows: 7"
  "again|--class-book book.sqlite --import class/ann.csv|0|ann.csv: imported; new rows: 0, already in the book: 7"
  "edited|--class-book book.sqlite --import eve.csv|1|eve.csv: imported; new rows: 7, already in the book: 0; edited rows, marked and not counted as right: 1"
  "foreign|--class-book book.sqlite --import marks.csv missing.csv class/bob.csv|2|marks.csv: refused: not a record of this program;missing.csv: cannot be read:;bob.csv: imported; new rows: 0"
  "read error|--class-book book.sqlite --import /proc/self/mem class/bob.csv|2|/proc/self/mem: cannot be read:;bob.csv: imported; new rows: 0"
  "summary|--class-book book.sqlite --summary|0|\"student\",\"assignment\",\"sessions\",\"judged\",\"viewed\",\"left\",\"right\",\"score\",\"edited\";\"ann\",\"\",1,5,2,0,2,40,0;\"bob\",\"\",1,5,2,0,2,40,0;\"eve\",\"\",1,5,2,0,1,20,1"
  "no action|--class-book book.sqlite|2|"
  "both|--class-book book.sqlite --summary --import eve.csv|2|"
  "import nothing|--class-book book.sqlite --import|2|"
  "with verify|--class-book book.sqlite --verify eve.csv --import eve.csv|2|"
  "not a book|--class-book eve.csv --summary|2|"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name args code want <<<"$row"
  # shellcheck disable=SC2086
  out=$(run $args 2>"$dir/stderr")
  status=$?
  [[ $status == "$code" ]] || fail "$name" "exit $status, expected $code: $out $(cat "$dir/stderr")"
  IFS=';' read -ra texts <<<"$want"
  for text in "${texts[@]}"; do
    [[ $out == *"$text"* ]] || fail "$name" "stdout lacks '$text': $out"
  done
done
[[ $(run --class-book book.sqlite --summary | wc -l) == 4 ]] || fail "summary" "not a header and three students"
message=$(run --class-book eve.csv --summary 2>&1)
[[ $message == *"eve.csv is no class book."* ]] || fail "not a book" "$message"
cmp -s "$dir/eve.csv" <(sed -e '2s/,1,1,100\r$/,1,1,99\r/' "$fixtures/old-seeded-point.csv") || fail "not a book" "the file was changed"
[[ $failures == 0 ]] && echo PASS
exit $((failures > 0))
