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
  "--bogus|2|-|Unknown option 'bogus'."
  "-reverse|2|-|Unknown option 'reverse'."
  "-style=fusion|2|-|Unknown option 'style'."
  "--help-all|2|-|Unknown option 'help-all'."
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
  "--seed 1 --seed 2|2|-|The option '--seed' was given more than once."
  "--seed 1 extra|2|-|Unexpected argument 'extra'."
)
for row in "${cases[@]}"; do
  IFS='|' read -r args code want_out want_err <<<"$row"
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= timeout 10 "$program" $args >"$out" 2>"$err"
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

# Accepted seeds start the program (offscreen, with a data folder of its own), which runs
# until the timeout ends it.
data=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$data"' EXIT
accepted=("--seed 0" "--seed=18446744073709551615" "--seed 007" "--seed 20261222")
for args in "${accepted[@]}"; do
  # shellcheck disable=SC2086
  env XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen timeout 2 "$program" $args >"$out" 2>"$err"
  got=$?
  fail() { echo "FAIL [$args]: $1"; failures=$((failures + 1)); }
  [ "$got" -eq 124 ] || fail "the program did not run (exit code $got): $(cat "$err")"
  ! grep -q -e '^quorvel:' -e '^Usage:' "$err" "$out" || fail "refused: $(cat "$err")"
done
[ "$failures" -eq 0 ] && echo "command line: all $((${#cases[@]} + ${#accepted[@]})) cases passed"
exit $((failures > 0))
