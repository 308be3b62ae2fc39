#!/bin/sh
# Adding a level is one description file and one command: in a copy of the tree whose level 47
# has lost its description (so levels/level47.json is generated as a placeholder), a description
# for level 47 turns the placeholder into a real level, and the copy then passes
# scripts/check-generated.
# usage: add_level_test.sh SOURCE_DIR WORK_DIR
set -u
src=$1; work=$2
rm -rf "$work" && mkdir -p "$work/assets" "$work/scripts"
cp -r "$src/tools" "$work/" && cp -r "$src/assets/scenes" "$src/assets/prefabs" "$work/assets/"
cp "$src/scripts/check-generated" "$work/scripts/"
level="$work/assets/scenes/levels/level47.json"
rm -f "$work/tools/levels/level47.json"
python3 "$work/tools/generate.py" >/dev/null || { echo "FAIL: generate.py without level 47"; exit 1; }
grep -q PlaceholderCard "$level" || { echo "FAIL: level 47 is no placeholder to begin with"; exit 1; }
sed 's/"about": "[^"]*"/"about": "Level 3 again, as level 47."/' "$src/tools/levels/level03.json" \
    > "$work/tools/levels/level47.json"
python3 "$work/tools/generate.py" || { echo "FAIL: generate.py"; exit 1; }
grep -q PlaceholderCard "$level" && { echo "FAIL: level 47 is still a placeholder"; exit 1; }
grep -q AutopilotRoute "$level" || { echo "FAIL: level 47 has no autopilot route"; exit 1; }
"$work/scripts/check-generated" || { echo "FAIL: the copy does not pass check-generated"; exit 1; }
rm -rf "$work"
echo "add a level: level 47 generated from its description"
