#!/usr/bin/env bash
# Installs what is missing, builds Quorix with its tests in ./build-tests and runs the whole
# suite. The tree is not play.sh's ./build, whose build has no tests; a suite that finds no
# tests fails. QUORIX_JOBS sets the number of parallel jobs (all processors by default);
# the suite runs twice that many tests at once: its whole-program tests, most of its time,
# spend much of theirs waiting for the game's animations and for the X server: with as
# many tests as processors, two processors were busy for only about two thirds of the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
jobs=${QUORIX_JOBS:-$(nproc)}
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIX_TESTS=ON -DQUORIX_FUZZ=OFF >/dev/null
cmake --build build-tests -j"$jobs"
ctest --test-dir build-tests --output-on-failure --no-tests=error --timeout 600 -j"$((2 * jobs))"
