#!/usr/bin/env bash
# quorix --version and --help answer and end: no window (there is no display here), no
# lock (another copy holds it), no file written, as a copy in a fresh program folder.
# Usage: command_line_test.sh QUORIX PLATFORM_PROBE VERSION
set -euo pipefail
quorix=$(realpath "$1") probe=$(realpath "$2") version=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
probe_pid=
cleanup() {
  [ -z "$probe_pid" ] || kill "$probe_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/game" "$work/runtime" "$work/config" "$work/state"
cp "$quorix" "$work/game/quorix"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# Another copy of the game holds the single-instance lock meanwhile.
coproc HOLDER { exec "$probe" lock Quorix; }
probe_pid=$HOLDER_PID
read -r -t 10 held <&"${HOLDER[0]}" || fail "the probe did not take the lock"
[ "$held" = held ] || fail "the probe could not take the lock: $held"

# run ARGS...: sets status, out and err of the copy run with those arguments.
run() {
  status=0
  (cd "$work" && ./game/quorix "$@" >"$work/out" 2>"$work/err") || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

run --version
[ "$status" -eq 0 ] || fail "--version ended with $status: $err"
[ "$out" = "quorix $version" ] || fail "--version printed: $out"
[ -z "$err" ] || fail "--version wrote on stderr: $err"

for help in --help -h; do
  run "$help"
  [ "$status" -eq 0 ] || fail "$help ended with $status: $err"
  case "$out" in "usage: quorix [--help | --version]"*) ;; *) fail "$help printed: $out" ;; esac
  [ -z "$err" ] || fail "$help wrote on stderr: $err"
done

for wrong in "--frobnicate" "--version extra" "puzzle.qrx"; do
  # shellcheck disable=SC2086  # the case is split into its arguments on purpose
  run $wrong
  [ "$status" -eq 2 ] || fail "'$wrong' ended with $status"
  [ -z "$out" ] || fail "'$wrong' printed on stdout: $out"
  case "$err" in "quorix: unexpected argument: "*"usage: quorix"*) ;; *) fail "'$wrong' said: $err" ;; esac
done

written=$(cd "$work" && find game config state -mindepth 1 ! -name quorix)
[ -z "$written" ] || fail "files were written: $written"
echo "command line: --version, --help and wrong arguments answered without a window or the lock"
