#!/usr/bin/env bash
# Installs what is missing, builds Quorix in ./build and starts the game.
# QUORIX_JOBS sets the number of parallel build jobs (all processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUORIX_TESTS=OFF -DQUORIX_BENCH=OFF >/dev/null
cmake --build build -j"${QUORIX_JOBS:-$(nproc)}"
exec build/bin/quorix
