#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time each; fails on the first crash.
#   run-fuzzers.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
for target in "$build"/bin/fuzz_*; do
  name=$(basename "$target")
  mkdir -p "$work/$name"
  seeds=()
  [ -d "$root/fuzz/corpus/$name" ] && seeds=("$root/fuzz/corpus/$name")
  echo "fuzzing $name for ${seconds}s"
  if ! (cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 "$work/$name" "${seeds[@]}" >"$work/$name.log" 2>&1); then
    echo "FAILED: $name"; tail -n 60 "$work/$name.log"; failed=$((failed + 1))
  else
    grep -E 'stat::number_of_executed_units' "$work/$name.log" || true
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
