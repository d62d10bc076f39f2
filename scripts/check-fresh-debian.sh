#!/usr/bin/env bash
# Checks that scripts/install-deps.sh names every package the build, the game and the
# tests need: a minimal Debian 12 (bookworm) system made with debootstrap, a fresh clone
# of this repository's committed HEAD in it, and the README's test command run there.
# Nothing installed on this machine can hide a missing package.
#   check-fresh-debian.sh          (as root; installs debootstrap when missing)
# The Debian mirror is the one this machine's apt sources name.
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
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends debootstrap

work=$(mktemp -d /var/tmp/quorix-fresh-XXXXXX)
system=$work/root
mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
mount_into() { mkdir -p "$system$2"; mount "${@:3}" "$1" "$system$2"; mounted+=("$system$2"); }

echo "== debootstrap bookworm from $mirror =="
start=$SECONDS
debootstrap --variant=minbase bookworm "$system" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 30 "$work/debootstrap.log"; exit 1; }
echo "minimal system in $((SECONDS - start)) s"
cp /etc/resolv.conf "$system/etc/resolv.conf"
mount_into proc /proc -t proc
mount_into sysfs /sys -t sysfs
mount_into /dev /dev --bind
mount_into devpts /dev/pts -t devpts
mount_into tmpfs /dev/shm -t tmpfs

# A clone, not a copy: only what is committed counts, as on a new developer's machine.
git clone -q "$repo" "$system/root/quorix"

echo "== the README's test command in the minimal system =="
start=$SECONDS
chroot "$system" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/quorix && bash scripts/test.sh'
echo "test command passed in $((SECONDS - start)) s"
