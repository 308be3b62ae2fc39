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

out=$("$exe" --seed -3 2>&1); rc=$?
[ $rc -eq 2 ] || fail "bad --seed gave exit $rc"
printf '%s\n' "$out" | grep -q -- "--seed needs a whole number" || fail "bad --seed message: $out"

out=$("$exe" --nonsense 2>&1); rc=$?
[ $rc -eq 2 ] || fail "unknown option gave exit $rc"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$exe" --data-dir "$data" --frames 1 2>&1); rc=$?
[ $rc -eq 1 ] || fail "no display gave exit $rc"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "no display printed more than one line: $out"
printf '%s\n' "$out" | grep -q "no display" || fail "no display message: $out"

# Each bad input is refused with one line and a non-zero exit, never a crash or a wrap.
# expect_line EXIT "LINE" ARGS...: the run exits EXIT, and its last line is LINE, printed once
# (the game's own debug lines may come before it).
expect_line() {
  want_rc=$1; want=$2; shift 2
  out=$(SDL_AUDIODRIVER=dummy "$exe" "$@" 2>&1); rc=$?
  [ $rc -eq "$want_rc" ] || fail "$* gave exit $rc: $out"
  [ "$(printf '%s\n' "$out" | tail -n 1)" = "$want" ] || fail "$* printed: $out (wanted: $want)"
  [ "$(printf '%s\n' "$out" | grep -cF "$want")" -eq 1 ] || fail "$* repeated its message: $out"
}
expect_line 2 'rollball: --data-dir needs a folder name, got an empty one' --headless --data-dir ""
expect_line 1 '[rollball] scene 9999: no such build index' --headless --data-dir "$data" --scene 9999 --frames 1
expect_line 1 'rollball: scene 4294967299: no such build index' --headless --data-dir "$data" --scene 4294967299 --frames 1
expect_line 2 "scenario $data: is a folder, not a script" --headless --data-dir "$data" --scenario "$data"
expect_line 2 'rollball: --hold takes H,V with both from -1 to 1, got "2,0"' --headless --autopilot --scene 3 --hold 2,0
expect_line 2 'rollball: --hold takes H,V with both from -1 to 1, got "nan,0"' --headless --autopilot --scene 3 --hold nan,0
expect_line 2 'rollball: --hold takes H,V with both from -1 to 1, got "1"' --headless --autopilot --scene 3 --hold 1
expect_line 2 'rollball: --hold needs --autopilot' --headless --scene 3 --hold 1,0
expect_line 2 'rollball: --hold holds the joystick, not keys: use it with --autopilot' --headless --autopilot-keys --scene 3 --hold 1,0
expect_line 2 'rollball: --quality takes low, medium, high or auto, got "ultra"' --headless --quality ultra
expect_line 2 'rollball: option --quality needs a value' --headless --quality

"$exe" --help | grep -q -- "--scenario" || fail "--help does not list --scenario"
"$exe" --help | grep -q -- "--seed" || fail "--help does not list --seed"
"$exe" --help | grep -q -- "--quality" || fail "--help does not list --quality"
echo "cli: all passed"
