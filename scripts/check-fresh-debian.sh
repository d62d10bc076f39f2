#!/usr/bin/env bash
# Checks the project on minimal Debian 12 (bookworm) systems made with debootstrap, so that
# nothing installed on this machine can hide a missing package:
#   1. in a fresh clone of this repository's committed HEAD, the README's two commands in
#      the README's order: the play command, which without a display must end at once with
#      the game's "no display" failure, then the test command (scripts/install-deps.sh must
#      name every package the build, the game and the tests need); then `cpack -G DEB` in
#      the play command's build;
#   2. on a second, untouched system, `apt-get install ./quorix_*.deb`: the game's
#      libraries all resolve, quorix-puzzle runs, and the game started by name from the home
#      folder opens its window on an Xvfb display (installed only after the package).
#   check-fresh-debian.sh          (as root; installs debootstrap when missing, through install-deps.sh)
# The Debian mirror is the one this machine's apt sources name. QUORIX_JOBS, when set, is
# passed on to the two commands (their number of parallel build jobs).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "check-fresh-debian.sh: run as root (debootstrap, chroot)" >&2; exit 2; }

# The first bookworm mirror of the apt sources, in one-line or deb822 form.
debian_mirror() {
  local files=() f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && files+=("$f")
  done
  awk '/^deb[ \t]/ && / bookworm / { for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) { print $i; exit } }
       /^URIs:/ { uri = $2 }
       /^Suites:/ && uri != "" { for (i = 2; i <= NF; i++) if ($i == "bookworm") { print uri; exit } }
       /^$/ { uri = "" }' "${files[@]}" | head -n1
}
mirror=$(debian_mirror)
[ -n "$mirror" ] || { echo "check-fresh-debian.sh: no bookworm mirror in the apt sources" >&2; exit 2; }
bash "$repo/scripts/install-deps.sh" --fresh

work=$(mktemp -d /var/tmp/quorix-fresh-XXXXXX)
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# make_system DIR: a minimal bookworm in DIR with the kernel's file systems mounted.
make_system() {
  local start=$SECONDS
  debootstrap --variant=minbase bookworm "$1" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -n 30 "$work/debootstrap.log"; exit 1; }
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  local spec
  for spec in "proc /proc -t proc" "sysfs /sys -t sysfs" "/dev /dev --bind" "devpts /dev/pts -t devpts" \
              "tmpfs /dev/shm -t tmpfs"; do
    set -- "$1" $spec
    mkdir -p "$1$3"
    mount "${@:4}" "$2" "$1$3"
    mounted+=("$1$3")
  done
  echo "minimal system in $((SECONDS - start)) s"
}
# run_in DIR COMMAND: COMMAND in bash in DIR's system, with a clean environment.
run_in() {
  chroot "$1" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive \
    ${QUORIX_JOBS:+QUORIX_JOBS=$QUORIX_JOBS} \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -euo pipefail -c "$2"
}

echo "== 1. the README's two commands on a minimal bookworm =="
dev=$work/dev
make_system "$dev"
# A clone, not a copy: only what is committed counts, as on a new developer's machine.
git clone -q "$repo" "$dev/root/quorix"
start=$SECONDS
# The chroot has no display: the game the play command starts must say so and end at once,
# with its status for that (1), and nothing else may fail before it.
run_in "$dev" '
  cd /root/quorix
  status=0
  timeout 1800 bash scripts/play.sh >/root/play.log 2>&1 || status=$?
  if [ "$status" -ne 1 ] || ! grep -q "cannot open a window: no display" /root/play.log; then
    tail -n 40 /root/play.log; echo "the play command ended with status $status"; exit 1
  fi
  tail -n 1 /root/play.log'
echo "play command in $((SECONDS - start)) s"
start=$SECONDS
run_in "$dev" 'cd /root/quorix && bash scripts/test.sh && cd build && cpack -G DEB -B /root/deb >/dev/null'
echo "test command and package in $((SECONDS - start)) s"

echo "== 2. the package on an untouched minimal bookworm =="
player=$work/player
make_system "$player"
cp "$dev"/root/deb/quorix_*.deb "$player/root/"
start=$SECONDS
run_in "$player" '
  apt-get update -q >/dev/null
  apt-get install -y -q --no-install-recommends ./root/quorix_*.deb >/dev/null
  for program in /usr/bin/quorix /usr/bin/quorix-puzzle; do
    if ldd "$program" | grep "not found"; then echo "unresolved libraries of $program"; exit 1; fi
  done
  [ "$(quorix-puzzle generate --count 1 --seed 1 | tr -d "\n" | wc -c)" -eq 81 ]
  apt-get install -y -q --no-install-recommends xvfb xauth xdotool >/dev/null
  # A display the server finds free: the chroot shares the host'"'"'s abstract X sockets, so a
  # fixed number may be a display of the host'"'"'s, and the game would open its window there.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/root/display 2>/dev/null &
  for _ in $(seq 100); do [ -s /root/display ] && break; sleep 0.1; done
  [ -s /root/display ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -n1 /root/display)
  cd /root
  SDL_AUDIODRIVER=dummy quorix 2>/root/quorix.log &
  game=$!
  if ! timeout 30 xdotool search --sync --name "^Quorix$" >/dev/null; then
    cat /root/quorix.log; echo "the installed game opened no window"; exit 1
  fi
  sleep 3
  kill -0 "$game" || { cat /root/quorix.log; echo "the installed game ended"; exit 1; }
  kill -TERM "$game"
  wait "$game"
  kill %1
  ls /root/.config/quorix /root/.local/state/quorix 2>/dev/null || true
'
echo "package installed and started in $((SECONDS - start)) s"
echo "fresh Debian check passed"
