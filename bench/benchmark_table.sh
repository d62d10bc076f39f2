#!/usr/bin/env bash
# The benchmarks of a build as one table, so that two builds or two trees compare line by
# line: for each benchmark, the median over REPETITIONS runs (3 by default) of its real
# and processor time in microseconds, then the medians of its counters, one line each:
#   BINARY NAME real_us=R cpu_us=C [COUNTER=V ...]
#   benchmark_table.sh BUILD_DIR [REPETITIONS] > before.txt
#   benchmark_table.sh OTHER_BUILD_DIR [REPETITIONS] > after.txt
#   benchmark_table.sh --compare before.txt after.txt   # both times before and after, and after/before
# BENCHES names the binaries of BUILD_DIR/bin to run (by default those of a few minutes
# together: the solver and generator, the logical solver, the files, the scene, the
# interaction and the pages); the distribution and worst-step runs take longer and are
# run by hand. The machine's load moves these figures: run both tables on a quiet
# machine, one after the other, and read ratios far from 1 only.
set -euo pipefail

compare() {  # the two tables side by side, joined on binary and name
  awk '
    function field(line, key,    n, parts, i) {
      n = split(line, parts, " ")
      for (i = 3; i <= n; i++) if (index(parts[i], key "=") == 1) return substr(parts[i], length(key) + 2)
      return ""
    }
    BEGIN { times[1] = "real_us"; times[2] = "cpu_us" }
    FNR == NR { before[$1 " " $2] = $0; next }
    {
      key = $1 " " $2
      if (!(key in before)) {
        printf "%-60s only after\n", key
      } else {
        line = sprintf("%-60s", key)
        for (k = 1; k <= 2; k++) {
          b = field(before[key], times[k]); a = field($0, times[k])
          line = line sprintf("  %s %10s %10s %6.3f", times[k], b, a, (b > 0 ? a / b : 0))
        }
        print line
        delete before[key]
      }
    }
    END { for (key in before) printf "%-60s only before\n", key }' "$1" "$2"
}

if [ "${1:-}" = "--compare" ]; then
  [ $# -eq 3 ] || { echo "usage: benchmark_table.sh --compare BEFORE AFTER" >&2; exit 2; }
  compare "$2" "$3"
  exit 0
fi
[ $# -ge 1 ] || { echo "usage: benchmark_table.sh BUILD_DIR [REPETITIONS] | --compare BEFORE AFTER" >&2; exit 2; }
build=$1
repetitions=${2:-3}
benches=${BENCHES:-bench_engine_solve bench_engine_logic bench_io bench_scene bench_interaction bench_pages}

# Google Benchmark's console lines of the medians, "NAME_median  R UNIT  C UNIT  ITERATIONS
# [COUNTER=V ...]", as table lines in microseconds.
table_lines() {
  awk -v binary="$1" '
    function us(value, unit) {
      if (unit == "ns") return value / 1000
      if (unit == "ms") return value * 1000
      if (unit == "s") return value * 1000000
      return value
    }
    $1 ~ /_median$/ && NF >= 6 {
      name = substr($1, 1, length($1) - 7)
      line = sprintf("%s %s real_us=%.4g cpu_us=%.4g", binary, name, us($2, $3), us($4, $5))
      for (i = 7; i <= NF; i++) if ($i ~ /=/) line = line " " $i
      print line
    }'
}

for bench in $benches; do
  program=$build/bin/$bench
  [ -x "$program" ] || { echo "benchmark_table.sh: no $program" >&2; exit 1; }
  "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_color=false --benchmark_counters_tabular=false 2>/dev/null | table_lines "$bench"
done
