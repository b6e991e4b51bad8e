#!/usr/bin/env bash
# The language through the built binary: the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
# LANG, never LC_NUMERIC), --language over it, and --language refused; --help shows which.
set -uo pipefail
program=$1
failures=0
out=$(mktemp) err=$(mktemp) data=$(mktemp -d) config=$(mktemp -d)
trap 'rm -f "$out" "$err"; rm -rf "$data" "$config"' EXIT
english="Usage: quorvel [options]"
german="Aufruf: quorvel [Optionen]"
fail() { echo "FAIL [$1]: $2"; failures=$((failures + 1)); }

# environment | arguments | exit code | first line of stdout | first line of stderr ("-" none)
cases=(
  "LANG=C|--help|0|$english|-"
  "LANGUAGE=de|--help|0|$german|-"
  "LC_ALL=de_DE.UTF-8|--help|0|$german|-"
  "LC_MESSAGES=de_DE.UTF-8|--help|0|$german|-"
  "LANG=de_DE.UTF-8|--help|0|$german|-"
  "LANG=de_AT.UTF-8|--help|0|$german|-"
  "LC_NUMERIC=de_DE.UTF-8|--help|0|$english|-"
  "LANG=sv_SE.UTF-8|--help|0|$english|-"
  "LANG=nl_BE.UTF-8|--help|0|Gebruik: quorvel [opties]|-"
  "LANG=fr_CA.UTF-8|--help|0|Utilisation : quorvel [options]|-"
  "LANGUAGE=es|--help|0|Uso: quorvel [opciones]|-"
  "LANGUAGE=sv:fr|--help|0|Utilisation : quorvel [options]|-"
  "LANG=C|--language de --help|0|$german|-"
  "LANG=C|--language=de --help|0|$german|-"
  "LANGUAGE=de|--language en --help|0|$english|-"
  "LANG=C|--language xx|2|-|quorvel: Unknown language 'xx': one of en, nl, de, fr, es is expected."
  "LANGUAGE=de|--language xx|2|-|quorvel: Unbekannte Sprache 'xx': Erwartet wird eine von en, nl, de, fr, es."
  "LANG=C|--language DE|2|-|quorvel: Unknown language 'DE': one of en, nl, de, fr, es is expected."
  "LANG=C|--language=|2|-|quorvel: Unknown language '': one of en, nl, de, fr, es is expected."
  "LANG=C|--language|2|-|quorvel: Missing value after '--language'."
  "LANG=C|--language de --language en|2|-|quorvel: The option '--language' was given more than once."
  "LANGUAGE=de|--bogus|2|-|quorvel: Unbekannte Option '--bogus'."
)
for row in "${cases[@]}"; do
  IFS='|' read -r environment args code want_out want_err <<<"$row"
  # shellcheck disable=SC2086
  env -i PATH="$PATH" HOME="$data" XDG_CONFIG_HOME="$config" $environment timeout 10 "$program" $args >"$out" 2>"$err"
  got=$?
  what="$environment $args"
  [ "$got" -eq "$code" ] || fail "$what" "exit code $got, expected $code"
  if [ "$want_out" = "-" ]; then [ ! -s "$out" ] || fail "$what" "unexpected stdout: $(head -1 "$out")"
  else [ "$(head -1 "$out")" = "$want_out" ] || fail "$what" "stdout begins '$(head -1 "$out")'"; fi
  if [ "$want_err" = "-" ]; then [ ! -s "$err" ] || fail "$what" "unexpected stderr: $(cat "$err")"
  else
    [ "$(head -1 "$err")" = "$want_err" ] || fail "$what" "stderr begins '$(head -1 "$err")'"
    # One line of error, then the usage in the same language.
    second=$(sed -n 2p "$err")
    [ "$second" = "$english" ] || [ "$second" = "$german" ] || fail "$what" "no usage after the error line"
  fi
done

# An accepted language starts the program (offscreen), which runs until the timeout ends it.
for args in "--language de" "--language=en" "--language de --seed 3"; do
  # shellcheck disable=SC2086
  env -i PATH="$PATH" HOME="$data" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data" QT_QPA_PLATFORM=offscreen \
    timeout 2 "$program" $args >"$out" 2>"$err"
  got=$?
  [ "$got" -eq 124 ] || fail "$args" "the program did not run (exit code $got): $(cat "$err")"
done
[ "$failures" -eq 0 ] && echo "language: all $((${#cases[@]} + 3)) cases passed"
exit $((failures > 0))
