#!/usr/bin/env bash
# Runs a fuzz target for a bounded time from its seed corpus, without touching the corpus
# kept in the repository: new inputs go to a scratch directory.
set -uo pipefail
target=$1 corpus=$2 seconds=$3
scratch=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$scratch" "$log"' EXIT
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
  "$scratch" "$corpus" >"$log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  grep -E "^(stat::|INFO: seed corpus|Done)" "$log"
  echo "corpus after the run: $(find "$scratch" "$corpus" -type f | wc -l) inputs"
else
  tail -n 80 "$log"
fi
exit "$status"
