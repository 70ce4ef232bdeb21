#!/usr/bin/env bash
# The last line of `make test`: what ran and passed, and where the fuzzers' output is.
set -euo pipefail
build=${1:?build dir}
asan=${2:?sanitizer build dir}
fuzz=${3:?fuzz build dir}
web=${4:-}
count() { ctest --test-dir "$1" -N 2>/dev/null | sed -n 's/^Total Tests: //p'; }
fuzzed=$(cat "$fuzz/fuzz-summary.txt" 2>/dev/null || echo "fuzzers: no summary")
echo "make test passed: the layer check, $(count "$build") unit tests, $(count "$asan") sanitizer tests, $fuzzed (their output: $fuzz/fuzz.log), the installed package${web:+, the browser game ($(cat "$web/test-web.txt" 2>/dev/null || echo "no summary"))}"
