#!/bin/sh
# Command-line behaviour of the executable: bad arguments, no display, help.
# usage: cli_test.sh ROLLBALL DATA_DIR
set -u
exe=$1
data=$2
fail() { echo "FAIL: $*"; exit 1; }

out=$("$exe" --frames many 2>&1); rc=$?
[ $rc -eq 2 ] || fail "bad --frames gave exit $rc"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "bad --frames printed more than one line: $out"

out=$("$exe" --nonsense 2>&1); rc=$?
[ $rc -eq 2 ] || fail "unknown option gave exit $rc"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$exe" --data-dir "$data" --frames 1 2>&1); rc=$?
[ $rc -eq 1 ] || fail "no display gave exit $rc"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "no display printed more than one line: $out"
printf '%s\n' "$out" | grep -q "no display" || fail "no display message: $out"

"$exe" --help | grep -q -- "--scenario" || fail "--help does not list --scenario"
echo "cli: all passed"
