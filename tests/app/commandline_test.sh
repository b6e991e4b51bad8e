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
[ "$failures" -eq 0 ] && echo "command line: all ${#cases[@]} cases passed"
exit $((failures > 0))
