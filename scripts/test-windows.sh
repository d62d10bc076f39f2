#!/usr/bin/env bash
# Builds the Windows game (scripts/build-windows.sh) and runs its tests under Wine: the
# cross-built tests that need no display, then the whole game on a private Xvfb and
# quorix-puzzle.exe against the Linux build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test --windows --wine
bash scripts/build-windows.sh
out=build-windows
jobs=${QUORIX_JOBS:-$(nproc)}

echo "== Windows tests (cross build) =="
# The toolchain counts only when the build folder is made; CMake warns when it is given again.
toolchain=()
[ -f "$out/cross-tests"/CMakeCache.txt ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
cmake -S . -B "$out/cross-tests" "${toolchain[@]}" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIX_TESTS=ON -DQUORIX_BENCH=OFF -DCMAKE_CROSSCOMPILING_EMULATOR=wine >/dev/null
cmake --build "$out/cross-tests" -j"$jobs"

echo "== Linux programs the Wine tests compare with =="
cmake -S . -B "$out/host-tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORIX_BENCH=OFF >/dev/null
cmake --build "$out/host-tests" --target quorix-puzzle send_close_request layout_point -j"$jobs"
# Where the game's layout puts its cells and buttons, for the driver of the whole game.
export QUORIX_LAYOUT_POINT=$PWD/$out/host-tests/bin/layout_point

# A prefix of our own, made once: the user's ~/.wine is never touched.
export WINEPREFIX=$PWD/$out/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== Wine prefix =="
  DISPLAY= wineboot --init >/dev/null 2>&1 || true
  wineserver --wait
fi

echo "== tests under Wine =="
(unset DISPLAY; ctest --test-dir "$out/cross-tests" --output-on-failure --no-tests=error --timeout 300 -j"$jobs")
mkdir -p "$out/cross-tests/test-output"
bash tests/whole/windows_program_test.sh "$out/Quorix" "$out/host-tests/bin/quorix-puzzle" \
     "$out/host-tests/bin/send_close_request" "$out/cross-tests/test-output"
wineserver -k 2>/dev/null || true
