#!/usr/bin/env bash
# quorix --version, --help and --history answer and end: no window (there is no display
# here), no lock (another copy holds it), no file written, as a copy in a fresh program
# folder (a portable one, which keeps its history beside the program).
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
mkdir -m 700 "$work/game" "$work/runtime" "$work/config" "$work/state" "$work/data"
cp "$quorix" "$work/game/quorix"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  XDG_DATA_HOME="$work/data"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# Another copy of the game holds the single-instance lock meanwhile.
coproc HOLDER { exec "$probe" lock Quorix; }
probe_pid=$HOLDER_PID
read -r -t 10 held <&"${HOLDER[0]}" || fail "the probe did not take the lock"
[ "$held" = held ] || fail "the probe could not take the lock: $held"

# run ARGS...: sets status, out and err of the copy run with those arguments.
run() {
  status=0
  (cd "$work" && timeout 20 ./game/quorix "$@" >"$work/out" 2>"$work/err") || status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

run --version
[ "$status" -eq 0 ] || fail "--version ended with $status: $err"
[ "$out" = "quorix $version" ] || fail "--version printed: $out"
[ -z "$err" ] || fail "--version wrote on stderr: $err"

for help in --help -h; do
  run "$help"
  [ "$status" -eq 0 ] || fail "$help ended with $status: $err"
  case "$out" in "usage: quorix [--help | --version | --history]"*) ;; *) fail "$help printed: $out" ;; esac
  [ -z "$err" ] || fail "$help wrote on stderr: $err"
done

for wrong in "--frobnicate" "--version extra" "--history extra" "puzzle.qrx"; do
  # shellcheck disable=SC2086  # the case is split into its arguments on purpose
  run $wrong
  [ "$status" -eq 2 ] || fail "'$wrong' ended with $status"
  [ -z "$out" ] || fail "'$wrong' printed on stdout: $out"
  case "$err" in "quorix: unexpected argument: "*"usage: quorix"*) ;; *) fail "'$wrong' said: $err" ;; esac
done

written=$(cd "$work" && find game config state data -mindepth 1 ! -name quorix)
[ -z "$written" ] || fail "files were written: $written"

# --history: the header alone without a file; the records, without a line a crash cut short.
header="ended,type,difficulty,rating,seconds,solved_by,hints,undos,givens"
givens="53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
first="2027-01-05T23:41:07+01:00,rotational,hard,moderate,754,player,2,17,$givens"
second="2027-01-06T00:03:59-05:30,custom,easy,fiendish,61,solve,0,0,$givens"
history=$work/game/history.csv
run --history
[ "$status" -eq 0 ] || fail "--history without a file ended with $status: $err"
[ "$out" = "$header" ] || fail "--history without a file printed: $out"
[ ! -e "$history" ] || fail "--history made a history file"
printf '%s\r\n%s\r\n%s\n%s' "$header" "$first" "$second" "${first:0:40}" >"$history"
cp "$history" "$work/kept"
run --history
[ "$status" -eq 0 ] || fail "--history ended with $status: $err"
[ "$out" = "$(printf '%s\n%s\n%s' "$header" "$first" "$second")" ] || fail "--history printed: $out"
[ -z "$err" ] || fail "--history wrote on stderr: $err"
# A file the game cannot read: an error, status 1, the file untouched; a FIFO is not waited on.
for kept in foreign fifo; do
  rm -f "$history"
  if [ "$kept" = fifo ]; then mkfifo "$history"; else printf 'name,score\nann,12\n' >"$history"; fi
  [ "$kept" = fifo ] || cp "$history" "$work/kept"
  run --history
  [ "$status" -eq 1 ] || fail "--history of a $kept file ended with $status"
  [ -z "$out" ] || fail "--history of a $kept file printed: $out"
  case "$err" in "quorix: the history file $history cannot be read: "*"; it is left as it is") ;;
    *) fail "--history of a $kept file said: $err" ;; esac
  [ "$kept" = fifo ] || cmp -s "$history" "$work/kept" || fail "--history changed the $kept file"
done
[ -p "$history" ] || fail "the FIFO is gone"
rm "$history"

# An installed game (its data in ../share/quorix/) reads the history in $XDG_DATA_HOME/quorix/.
mkdir -p "$work/prefix/bin" "$work/prefix/share/quorix/models" "$work/data/quorix"
cp "$quorix" "$work/prefix/bin/quorix"
printf '%s\n%s\n' "$header" "$second" >"$work/data/quorix/history.csv"
out=$(cd "$work" && timeout 20 ./prefix/bin/quorix --history) || fail "--history of an installed game failed"
[ "$out" = "$(printf '%s\n%s' "$header" "$second")" ] || fail "--history of an installed game printed: $out"
echo "command line: --version, --help, --history and wrong arguments answered without a window or the lock"
