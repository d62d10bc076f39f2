#!/usr/bin/env bash
# Builds the Windows game on Linux: quorix.exe and quorix-puzzle.exe, linked statically
# with the C and C++ runtimes, with their data in one portable folder, and a zip of it.
#   build-windows.sh          build-windows/Quorix/ and build-windows/Quorix-windows.zip
# The data tool is a Linux program: a native build of it makes the data, which are copied.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --windows
out=build-windows
jobs=${QUORIX_JOBS:-$(nproc)}

echo "== data files (native build of the data tool) =="
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DQUORIX_TESTS=OFF -DQUORIX_BENCH=OFF >/dev/null
cmake --build "$out/host" --target quorix_data -j"$jobs"

echo "== Windows programs =="
# The toolchain counts only when the build folder is made; CMake warns when it is given again.
toolchain=()
[ -f "$out/cross"/CMakeCache.txt ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
cmake -S . -B "$out/cross" "${toolchain[@]}" \
      -DCMAKE_BUILD_TYPE=Release -DQUORIX_TESTS=OFF -DQUORIX_BENCH=OFF >/dev/null
cmake --build "$out/cross" -j"$jobs"

echo "== portable folder and zip =="
folder=$out/Quorix
rm -rf "$folder" "$out/Quorix-windows.zip"
mkdir -p "$folder"
cp "$out/cross/bin/quorix.exe" "$out/cross/bin/quorix-puzzle.exe" "$folder/"
cp -r "$out/host/bin/models" "$out/host/bin/textures" "$out/host/bin/sounds" "$folder/"
(cd "$out" && zip -qr -9 Quorix-windows.zip Quorix)
echo "Built $folder and $out/Quorix-windows.zip"
