#!/usr/bin/env bash
# Installs what is missing, builds Quorix with its tests in ./build-tests and runs the whole
# suite. The tree is not play.sh's ./build, whose build has no tests; a suite that finds no
# tests fails. QUORIX_JOBS sets the number of parallel jobs (all processors by default);
# on up to four processors the suite runs twice that many tests at once: its whole-program
# tests, most of its time, spend much of theirs waiting for the game's animations and for
# the X server: with as many tests as processors, two processors were busy for only about
# two thirds of the run.
# Beyond a few processors there are enough tests at work to keep them busy, and twice as many
# would only starve the timing of the dialog and window tests: one test a processor there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
jobs=${QUORIX_JOBS:-$(nproc)}
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIX_TESTS=ON -DQUORIX_FUZZ=OFF >/dev/null
few_processors=4
tests_at_once=$jobs
[ "$jobs" -gt "$few_processors" ] || tests_at_once=$((2 * jobs))
cmake --build build-tests -j"$jobs"
ctest --test-dir build-tests --output-on-failure --no-tests=error --timeout 600 -j"$tests_at_once"
