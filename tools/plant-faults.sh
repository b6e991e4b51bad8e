#!/usr/bin/env bash
# Proves the fuzz targets' checks: plants each known fault in a temporary copy of the
# engine or the help decoder, builds the matching fuzzer there, runs it from its seed
# corpus for at most SECONDS (60), and prints whether the fault was caught and after how
# many executions. Exits non-zero when a fault survives or cannot be planted.
#   tools/plant-faults.sh            every fault
#   tools/plant-faults.sh trim ...   only the faults named
#   SEEDS=none tools/plant-faults.sh  from an empty corpus: what the fuzzer finds alone
# The working tree is never touched: each fault gets a copy under a scratch directory.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${SECONDS_PER_FAULT:-60}
jobs=${JOBS:-4}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# name | fuzzer | file | what is replaced (Python regular expression) | replacement | description
faults=(
  "trim|entry|engine/entry.cpp|(return static_cast<unsigned char>\(c\) )<=( ' ';)|\1<\2|trimming stops at the space"
  "underflow|entry|engine/entry.cpp|(?m)^(\s*)value = 0;|\1throw EConvertError(text);|\"1e-400\" rejected instead of read as 0"
  "halves-entry|entry|engine/*.cpp|std::nearbyint\(|std::round(|halves rounded away from zero"
  "halves-format|format|engine/*.cpp|std::nearbyint\(|std::round(|halves rounded away from zero"
  "last-box|judge|engine/judging.cpp|(j\.Corrections\[i\] = FormatValue\()|if (i != PositionCount) \1|the last box never corrected"
  "rate|judge|engine/score.cpp|RoundToInt64\(quotient\)|static_cast<std::int64_t>(quotient)|the success rate truncated instead of rounded"
  "mark|helpfile|ui/helpfile.cpp|(?m)^\s*body = body\.sliced\(mark\.bytes\.size\(\)\);\n||a byte-order mark kept as text"
  "surrogates|helpfile|ui/helpfile.cpp|text\[i\] = QChar::ReplacementCharacter;|(void)0;|lone surrogates kept"
)

# Replaces pattern by replacement in the files (a glob); fails unless it matched.
plant() {
  python3 - "$@" <<'EOF'
import glob, re, sys
tree, files, pattern, replacement = sys.argv[1:5]
hits = 0
for path in glob.glob(f"{tree}/{files}"):
    text = open(path, encoding="utf-8").read()
    new, n = re.subn(pattern, replacement, text)
    if n:
        open(path, "w", encoding="utf-8").write(new)
        hits += n
sys.exit(0 if hits else 1)
EOF
}

selected=("$@")
wanted() {
  [ ${#selected[@]} -eq 0 ] && return 0
  local s
  for s in "${selected[@]}"; do [ "$s" = "$1" ] && return 0; done
  return 1
}

fuzz_flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
rows=()
status=0
for entry in "${faults[@]}"; do
  IFS='|' read -r name fuzzer files pattern replacement description <<<"$entry"
  wanted "$name" || continue
  tree=$scratch/$name
  mkdir -p "$tree"
  cp -r "$root/CMakeLists.txt" "$root/engine" "$root/ui" "$root/fuzz" "$tree/"
  if ! plant "$tree" "$files" "$pattern" "$replacement"; then
    rows+=("$description|${fuzzer}_fuzz|NOT PLANTED (pattern gone from $files)|-|-")
    status=1
    continue
  fi
  echo "== $description: building ${fuzzer}_fuzz" >&2
  if ! { cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
           -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_GUI=OFF -DQUORVEL_TESTS=OFF \
           -DQUORVEL_BENCHMARKS=OFF -DQUORVEL_FUZZERS=ON -DCMAKE_CXX_FLAGS="$fuzz_flags" &&
         cmake --build "$tree/build" -j "$jobs" --target "${fuzzer}_fuzz"; } >"$tree/build.log" 2>&1; then
    tail -n 30 "$tree/build.log" >&2
    rows+=("$description|${fuzzer}_fuzz|BUILD FAILED|-|-")
    status=1
    continue
  fi
  echo "== $description: fuzzing for at most $seconds s" >&2
  mkdir -p "$tree/new" "$tree/none"
  seeds=$tree/fuzz/corpus/$fuzzer
  [ "${SEEDS:-}" = none ] && seeds=$tree/none
  start=$(date +%s.%N)
  "$tree/build/fuzz/${fuzzer}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$tree/" "$tree/new" "$seeds" \
    >"$tree/fuzz.log" 2>&1
  code=$?
  elapsed=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
  runs=$(grep -m1 '^stat::number_of_executed_units' "$tree/fuzz.log" | awk '{ print $2 }')
  if [ "$code" -ne 0 ] && grep -q 'deadly signal' "$tree/fuzz.log"; then
    rows+=("$description|${fuzzer}_fuzz|caught|${runs:-?}|$elapsed s")
    # the first line of the oracle's complaint
    grep -m1 -vE '^(INFO|#|MERGE|\s)' "$tree/fuzz.log" | cut -c1-160 | sed 's/^/   /' >&2
  elif [ "$code" -eq 0 ]; then
    rows+=("$description|${fuzzer}_fuzz|SURVIVED|${runs:-?}|$elapsed s")
    status=1
  else
    tail -n 20 "$tree/fuzz.log" >&2
    rows+=("$description|${fuzzer}_fuzz|FUZZER FAILED (exit $code)|${runs:-?}|$elapsed s")
    status=1
  fi
done

printf '\n| fault | fuzzer | result | executions | time |\n|---|---|---|---|---|\n'
for row in "${rows[@]}"; do
  printf '| %s |\n' "${row//|/ | }"
done
exit "$status"
