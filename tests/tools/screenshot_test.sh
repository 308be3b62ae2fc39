#!/bin/sh
# Renders a frame of the game offscreen and compares it with a reference picture.
# usage: screenshot_test.sh ROLLBALL COMPARE_PNG DATA_DIR OUT_PNG REFERENCE_PNG [ROLLBALL ARGS...]
set -eu
exe=$1; compare=$2; data=$3; out=$4; reference=$5
shift 5
rm -rf "$data"
"$exe" --data-dir "$data" --fresh --size 1280x720 "$@" --screenshot "$out"
"$compare" "$out" "$reference"
