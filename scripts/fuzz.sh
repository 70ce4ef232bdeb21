#!/usr/bin/env bash
# Runs every fuzzer built in DIR/bin for SECONDS each, starting from its seed corpus.
set -euo pipefail
dir=${1:?build dir}
seconds=${2:-30}
top=$(cd "$(dirname "$0")/.." && pwd)
status=0
for f in "$dir"/bin/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  seeds="$top/fuzz/corpus/$name"
  work=$(mktemp -d)
  echo "== $name (${seconds}s)"
  dirs=("$work")
  [ -d "$seeds" ] && dirs+=("$seeds")
  if ! "$f" -max_total_time="$seconds" -rss_limit_mb=1024 -print_final_stats=1 \
       -artifact_prefix="$dir/" "${dirs[@]}"; then
    status=1
  fi
  rm -rf "$work"
done
exit $status
