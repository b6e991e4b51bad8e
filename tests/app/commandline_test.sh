#!/usr/bin/env bash
# The command line of the built binary, with no display at all: what each option prints
# where, and the exit code.
set -uo pipefail
program=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# arguments | exit code | stdout must contain | stderr must contain ("-" for empty)
cases=(
  "--help|0|Usage: quorvel [options]|-"
  "-h|0|--version|-"
  "--version|0|quorvel 1.0|-"
  "--bogus|2|-|Unknown option '--bogus'."
  "-reverse|2|-|Unknown option '-reverse'."
  "-style=fusion|2|-|Unknown option '-style'."
  "--help-all|2|-|Unknown option '--help-all'."
  "--seed 1 --bogus=2 -x|2|-|Unknown option '--bogus'."
  "extra|2|-|Unexpected argument 'extra'."
  "--help|0|  --seed N |-"
  "--seed abc|2|-|Invalid seed 'abc': a whole number from 0 to 18446744073709551615 is expected."
  "--seed -1|2|-|Invalid seed '-1'"
  "--seed=-1|2|-|Invalid seed '-1'"
  "--seed 18446744073709551616|2|-|Invalid seed '18446744073709551616'"
  "--seed 99999999999999999999999|2|-|Invalid seed '99999999999999999999999'"
  "--seed +5|2|-|Invalid seed '+5'"
  "--seed 0x10|2|-|Invalid seed '0x10'"
  "--seed=|2|-|Invalid seed ''"
  "--seed|2|-|Missing value after '--seed'."
  "--seed --help|2|-|Missing value after '--seed'."
  "--seed -h --version|2|-|Missing value after '--seed'."
  "-seed --version|2|-|Missing value after '-seed'."
  "--language --help|2|-|Missing value after '--language'."
  "--make-assignment --seed 1 --count --circuits both|2|-|Missing value after '--count'."
  "--seed 1 --seed 2|2|-|The option '--seed' was given more than once."
  "--seed 1 extra|2|-|Unexpected argument 'extra'."
  "--help|0|--make-assignment --seed N --count K --circuits series|-"
  "--help|0|(journals last written more than 30 days ago are removed at start-up)|-"
  "--make-assignment --seed 1 --count 5|2|-|The option '--make-assignment' needs '--seed N', '--count K' and '--circuits series|parallel|both'."
  "--make-assignment --count 5 --circuits both|2|-|needs '--seed N'"
  "--make-assignment --seed 1 --circuits both|2|-|needs '--seed N'"
  "--make-assignment --seed 4294967296 --count 5 --circuits both|2|-|Invalid seed '4294967296' for an assignment: a whole number from 0 to 4294967295 is expected."
  "--make-assignment --seed 1 --count 0 --circuits both|2|-|Invalid count '0': a whole number from 1 to 99 is expected."
  "--make-assignment --seed 1 --count 100 --circuits both|2|-|Invalid count '100'"
  "--make-assignment --seed 1 --count +5 --circuits both|2|-|Invalid count '+5'"
  "--make-assignment --seed 1 --count 5 --circuits all|2|-|Invalid circuits 'all': series, parallel or both is expected."
  "--make-assignment --seed 1 --count 5 --circuits Series|2|-|Invalid circuits 'Series'"
  "--make-assignment --seed 1 --count 5 --count 6 --circuits both|2|-|The option '--count' was given more than once."
  "--make-assignment --seed 1 --count 5 --circuits both --assignment 42AXA-XAMVH|2|-|The options '--make-assignment' and '--assignment' cannot be used together."
  "--count 5|2|-|The option '--count' is only taken with '--make-assignment'."
  "--no-view|2|-|The option '--no-view' is only taken with '--make-assignment'."
  "--assignment 42AXA-XAMVH --no-solution|2|-|The option '--no-solution' is only taken with '--make-assignment'."
  "--assignment 42AXA-XAMVJ|2|-|Invalid assignment code '42AXA-XAMVJ': The assignment code is mistyped: a character is wrong or two are swapped."
  "--assignment 42AXA-XAMHV|2|-|Invalid assignment code '42AXA-XAMHV': The assignment code is mistyped"
  "--assignment 42AXA-XAMV|2|-|An assignment code has 10 characters; this one has 9."
  "--assignment 42AXA-XAMVO|2|-|\"O\" (group 2, character 5) is not used in assignment codes: they leave out"
  "--assignment=|2|-|Invalid assignment code '': Type the assignment code."
  "--assignment|2|-|Missing value after '--assignment'."
  "--assignment 42AXA-XAMVH --seed 42|2|-|The options '--assignment' and '--seed' cannot be used together"
  "--assignment 42AXA-XAMVH --assignment 42AXA-XAMVH|2|-|The option '--assignment' was given more than once."
)
for row in "${cases[@]}"; do
  IFS='|' read -r args code want_out want_err <<<"$row"
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM= timeout 10 "$program" $args >"$out" 2>"$err"
  got=$?
  fail() { echo "FAIL [$args]: $1"; failures=$((failures + 1)); }
  [ "$got" -eq "$code" ] || fail "exit code $got, expected $code"
  if [ "$want_out" = "-" ]; then [ ! -s "$out" ] || fail "unexpected stdout: $(cat "$out")"
  else grep -qF -- "$want_out" "$out" || fail "stdout lacks '$want_out': $(cat "$out")"; fi
  if [ "$want_err" = "-" ]; then [ ! -s "$err" ] || fail "unexpected stderr: $(cat "$err")"
  else
    grep -qF -- "$want_err" "$err" || fail "stderr lacks '$want_err': $(cat "$err")"
    # One line of error, then the usage.
    [ "$(sed -n 2p "$err")" = "Usage: quorvel [options]" ] || fail "no usage after the error line"
  fi
done

# Control characters in what was typed are shown as their pictures, so the error stays one
# line and nothing reaches the terminal as a control sequence.
controls=(
  $'--bo\ngus|quorvel: Unknown option \'--bo␊gus\'.'
  $'--seed=\e[31mX|quorvel: Invalid seed \'␛[31mX\': a whole number from 0 to 18446744073709551615 is expected.'
  $'--seed=1\r2\x7f|quorvel: Invalid seed \'1␍2␡\': a whole number from 0 to 18446744073709551615 is expected.'
  $'--\tx=1|quorvel: Unknown option \'--␉x\'.'
  $'--\xc2\x9b31mX|quorvel: Unknown option \'--\xef\xbf\xbd31mX\'.'
)
for row in "${controls[@]}"; do
  arg=${row%%|*} want=${row#*|}
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM= timeout 10 "$program" "$arg" >"$out" 2>"$err"
  got=$?
  fail() { echo "FAIL [$(printf %q "$arg")]: $1"; failures=$((failures + 1)); }
  [ "$got" -eq 2 ] || fail "exit code $got, expected 2"
  [ "$(sed -n 1p "$err")" = "$want" ] || fail "error line '$(sed -n 1p "$err")', expected '$want'"
  [ "$(sed -n 2p "$err")" = "Usage: quorvel [options]" ] || fail "no usage after the one error line"
  ! LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$err" || fail "a control character reached stderr"
done

# What --help, --version and --make-assignment print cannot be written: a message on
# stderr and a failure, as GNU programs give.
unwritable=("--help" "--version" "--make-assignment --seed 1 --count 5 --circuits both")
for args in "${unwritable[@]}"; do
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM= timeout 10 "$program" $args >/dev/full 2>"$err"
  got=$?
  fail() { echo "FAIL [$args >/dev/full]: $1"; failures=$((failures + 1)); }
  [ "$got" -eq 1 ] || fail "exit code $got, expected 1"
  [ "$(cat "$err")" = "quorvel: write error: No space left on device" ] || fail "stderr: $(cat "$err")"
done
# A closed standard output is a write error too, and nothing the program opened took its
# place.
env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE LC_ALL=C.UTF-8 QT_QPA_PLATFORM= timeout 10 "$program" --version >&- 2>"$err"
got=$?
[ "$got" -eq 1 ] && [ "$(cat "$err")" = "quorvel: write error: Bad file descriptor" ] \
  || { echo "FAIL [--version >&-]: exit code $got, stderr: $(cat "$err")"; failures=$((failures + 1)); }

# --make-assignment prints the code and nothing else, with no display; the codes are
# those of the engine's fixed table.
made=(
  "--make-assignment --seed 42 --count 15 --circuits both --no-view --no-solution|42AXA-XAMVH"
  "--make-assignment --circuits both --count 15 --seed=42|BS487-XS739"
  "--make-assignment --seed 0 --count 1 --circuits series --no-solution --no-view|2P6AQ-3XEPK"
  "--make-assignment --seed 3141592653 --count 07 --circuits parallel --no-view --no-solution|3C7B8-53SFF"
  "--make-assignment --seed 20261222 --count 10 --circuits series --no-solution|5AGN8-GHEQ3"
)
for row in "${made[@]}"; do
  IFS='|' read -r args code <<<"$row"
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 10 "$program" $args >"$out" 2>"$err"
  got=$?
  fail() { echo "FAIL [$args]: $1"; failures=$((failures + 1)); }
  [ "$got" -eq 0 ] || fail "exit code $got: $(cat "$err")"
  [ "$(cat "$out")" = "$code" ] && [ "$(wc -l <"$out")" -eq 1 ] || fail "printed '$(cat "$out")', expected $code"
  [ ! -s "$err" ] || fail "unexpected stderr: $(cat "$err")"
done

# Accepted seeds start the program (offscreen, with a data folder of its own), which runs
# until the timeout ends it.
data=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$data"' EXIT
accepted=("--seed 0" "--seed=18446744073709551615" "--seed 007" "--seed 20261222"
          "--assignment 42AXA-XAMVH" "--assignment=bs487xs739")
for args in "${accepted[@]}"; do
  # shellcheck disable=SC2086
  env XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen timeout 2 "$program" $args >"$out" 2>"$err"
  got=$?
  fail() { echo "FAIL [$args]: $1"; failures=$((failures + 1)); }
  [ "$got" -eq 124 ] || fail "the program did not run (exit code $got): $(cat "$err")"
  ! grep -q -e '^quorvel:' -e '^Usage:' "$err" "$out" || fail "refused: $(cat "$err")"
done
[ "$failures" -eq 0 ] && echo "command line: all $((${#cases[@]} + ${#controls[@]} + ${#unwritable[@]} + 1 + ${#made[@]} + ${#accepted[@]})) cases passed"
exit $((failures > 0))
