#!/bin/sh
# scripts/check-generated passes on a copy of the tree and fails, naming the file, on a copy with
# a hand-edited, an extra or a missing generated file.
# usage: check_generated_test.sh SOURCE_DIR WORK_DIR
set -u
src=$1; work=$2
fresh() {
    rm -rf "$work" && mkdir -p "$work/assets" "$work/scripts"
    cp -r "$src/tools" "$work/" && cp -r "$src/assets/scenes" "$src/assets/prefabs" "$work/assets/"
    cp "$src/scripts/check-generated" "$work/scripts/"
}
# expect_failure WHAT PATH: the check fails and its one line names PATH and the command to run.
expect_failure() {
    if out=$("$work/scripts/check-generated" 2>&1); then echo "FAIL: $1 not caught"; exit 1; fi
    echo "$out" | grep -q "$2 $1.*run python3 tools/generate.py" || { echo "FAIL: $1: unexpected message: $out"; exit 1; }
    echo "caught: $out"
}
fresh
"$work/scripts/check-generated" || { echo "FAIL: a fresh copy does not pass"; exit 1; }
sed -i 's/"Play"/"Ploy"/' "$work/assets/scenes/menus/main_menu.json"
expect_failure "differs from what the generators make" assets/scenes/menus/main_menu.json
fresh
echo '{"objects": []}' > "$work/assets/scenes/menus/stray.json"
expect_failure "is committed but nothing generates it" assets/scenes/menus/stray.json
fresh
rm "$work/assets/prefabs/level/coin.json"
expect_failure "is generated but not committed" assets/prefabs/level/coin.json
rm -rf "$work"
echo "check-generated: all three caught"
