#!/bin/sh
# Runs a screenshot script (a scenario with "screenshot NAME.png" lines) offscreen, with the
# built-in house ads unless the script says "# ads: scripted", then compares every picture it
# wrote with the reference of that name beside the script.
# usage: run_shots.sh ROLLBALL COMPARE_PNG OUT_DIR SCRIPT
# Exits 77 (skipped) when no GL context can be had. ROLLBALL_UPDATE_REFERENCES=1 rewrites them.
set -u
exe=$1; compare=$2; out=$3; script=$4
here=$(cd "$(dirname "$script")" && pwd)
ads="--ads always"
grep -q '^# ads: *scripted' "$script" && ads=
size=$(sed -n 's/^# size: *\([0-9]*x[0-9]*\).*/\1/p' "$script" | head -n 1)
# "# quality: low|medium|high" draws the shots at that render quality (default high).
quality=$(sed -n 's/^# quality: *\([a-z]*\).*/\1/p' "$script" | head -n 1)
rm -rf "$out" && mkdir -p "$out/data"
if ! "$exe" --data-dir "$out/data" --fresh --size "${size:-1280x720}" --frames 1 >"$out/probe.log" 2>&1; then
    echo "skipped: no GL context can be had here: $(grep rollball: "$out/probe.log" | head -n 1)"
    exit 77
fi
# --frames fixes the frame time at 1/60 s, so every shot shows the same moment on any machine.
(cd "$out" && "$exe" --data-dir "$out/data" --fresh --size "${size:-1280x720}" --frames 1 $ads \
    --quality "${quality:-high}" --scenario "$script") || exit 1
status=0
for shot in $(sed -n 's/^screenshot *\([A-Za-z0-9_]*\.png\).*/\1/p' "$script"); do
    printf '%s: ' "$shot"
    "$compare" "$out/$shot" "$here/$shot" 0.8 || status=1
done
exit $status
