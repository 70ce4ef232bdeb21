#!/usr/bin/env bash
# Runs every fuzzer built in DIR/bin for SECONDS each, starting from its seed corpus. The fuzzers'
# own output goes to DIR/fuzz.log; the terminal gets one line per failing fuzzer, and
# DIR/fuzz-summary.txt says what ran.
set -euo pipefail
dir=${1:?build dir}
seconds=${2:-30}
top=$(cd "$(dirname "$0")/.." && pwd)
log="$dir/fuzz.log"
: > "$log"
status=0
ran=0
failed=()
for f in "$dir"/bin/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  seeds="$top/fuzz/corpus/$name"
  work=$(mktemp -d)
  echo "== $name (${seconds}s)" >> "$log"
  dirs=("$work")
  [ -d "$seeds" ] && dirs+=("$seeds")
  ran=$((ran + 1))
  if ! "$f" -max_total_time="$seconds" -rss_limit_mb=1024 -print_final_stats=1 \
       -artifact_prefix="$dir/" "${dirs[@]}" >> "$log" 2>&1; then
    echo "fuzz: $name failed; its output is in $log" >&2
    failed+=("$name")
    status=1
  fi
  rm -rf "$work"
done
if [ $status -eq 0 ]; then
  echo "$ran fuzzers for ${seconds} s each without a fault" > "$dir/fuzz-summary.txt"
else
  echo "${#failed[@]} of $ran fuzzers failed: ${failed[*]}" > "$dir/fuzz-summary.txt"
fi
exit $status
