#!/usr/bin/env bash
# Installs the Debian packages that Quorix needs and that are missing.
#   install-deps.sh          what building and playing need
#   install-deps.sh --test   also what the test suite and benchmarks need
#   install-deps.sh --fuzz   also clang with its fuzzing runtime
#   install-deps.sh --windows   also the cross compilers and zip of the Windows build
#   install-deps.sh --wine   also Wine, which runs the Windows build's tests
#   install-deps.sh --fresh  also debootstrap, which makes the fresh Debian 12 systems
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libx11-dev libgtk-3-dev libjpeg-dev
          libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri libegl-mesa0
          libfreetype-dev fonts-dejavu-core
          libcairo2-dev libfontconfig-dev fonts-dejavu-extra)
for arg in "$@"; do
  case "$arg" in
    --test) packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev
                       xvfb xauth xdotool x11-utils xfonts-base imagemagick groff-base man-db
                       desktop-file-utils appstream dpkg-dev file poppler-utils chromium strace qqwing) ;;
    --fuzz) packages+=(clang libclang-rt-14-dev) ;;
    --fresh) packages+=(debootstrap) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix zip) ;;
    --wine) packages+=(wine wine64) ;;
    *) echo "install-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
