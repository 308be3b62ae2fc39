#!/bin/sh
# The installed game: `cmake --install` puts the executable, assets, desktop entry and icon under
# a prefix, and the game started from another folder finds its assets there.
# usage: install_test.sh BUILD_DIR WORK_DIR
set -u
build=$1; work=$2
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$work" && mkdir -p "$work/elsewhere"
cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
for f in bin/rollball share/applications/rollball.desktop share/icons/hicolor/256x256/apps/rollball.png \
    share/rollball/assets/scenes/catalogue.json; do
  [ -e "$work/prefix/$f" ] || fail "not installed: $f"
done
printf 'expect scene MainMenu\nload 3\nexpect scene 3\n' >"$work/run.txt"
(cd "$work/elsewhere" && SDL_AUDIODRIVER=dummy "$work/prefix/bin/rollball" --headless \
    --data-dir "$work/data" --scenario "$work/run.txt" >"$work/out.log" 2>&1) ||
  fail "the installed game did not run: $(tail -n 3 "$work/out.log")"
grep -q "scenario passed" "$work/out.log" || fail "no pass line: $(tail -n 3 "$work/out.log")"
echo "install: all passed"
