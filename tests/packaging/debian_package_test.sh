#!/usr/bin/env bash
# Builds the Debian package with cpack and checks what it holds and what it depends on.
# Usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d /tmp/quorix-deb-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1) ||
  fail "cpack failed: $(cat "$work/cpack.log")"
packages=("$work"/quorix_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "no quorix_*.deb: $(ls "$work")"
deb=${packages[0]}

dpkg-deb -c "$deb" >"$work/listing"
awk '{ print $NF }' "$work/listing" | sed 's|^\./|/|' | grep -v '/$' | sort >"$work/files"
expected=(/usr/bin/quorix /usr/bin/quorix-puzzle /usr/share/quorix/models/piece1.3ds /usr/share/quorix/models/logo.3ds
          /usr/share/quorix/textures/europe.tga /usr/share/quorix/textures/back1.jpg /usr/share/quorix/textures/back4.jpg
          /usr/share/quorix/textures/logo_tiles.jpg /usr/share/quorix/textures/logo_plate.jpg
          /usr/share/quorix/textures/00.jpg /usr/share/quorix/textures/91.jpg /usr/share/quorix/sounds/hit.wav
          /usr/share/quorix/sounds/close.wav /usr/share/quorix/sounds/roll.wav
          /usr/share/applications/com.velmora.Quorix.desktop /usr/share/metainfo/com.velmora.Quorix.metainfo.xml)
for size in 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/com.velmora.Quorix.png"); done
expected+=(/usr/share/man/man6/quorix.6 /usr/share/man/man6/quorix-puzzle.6)
for file in "${expected[@]}"; do grep -qxF "$file" "$work/files" || fail "not in the package: $file"; done
# Only those: no test programs, tools, player files or build leftovers.
extra=$(grep -vxF -f <(printf '%s\n' "${expected[@]}") "$work/files" | grep -v '^/usr/share/quorix/textures/[0-9][01]\.jpg$' |
        grep -v '^/usr/share/quorix/textures/back[1-4]\.jpg$' || true)
[ -z "$extra" ] || fail "unexpected files in the package: $extra"
grep -q '^-rwxr-xr-x root/root .* \./usr/bin/quorix$' "$work/listing" || fail "quorix is not an executable of root's"

[ "$(dpkg-deb -f "$deb" Package)" = quorix ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libsdl2-2.0-0 libgtk-3-0 libjpeg62-turbo libgl1 libgl1-mesa-dri; do
  echo "$depends" | tr ',' '\n' | awk '{ print $1 }' | grep -qxF "$library" || fail "does not depend on $library: $depends"
done
# Stripped: debugging information stays in the build.
dpkg-deb -x "$deb" "$work/root"
! file "$work/root/usr/bin/quorix" | grep -q 'with debug_info' || fail "quorix is not stripped"
echo "debian package test passed: $(basename "$deb"), $(stat -c %s "$deb") bytes"
