#!/bin/sh
# No level is finished by holding the joystick in one direction, or by standing still, for 120 s:
# up, up-left, up-right, left, right and nothing, each from a fresh start of the level.
# usage: no_shortcut_test.sh ROLLBALL DATA_DIR SCENE_INDEX
set -u
game=$1; data=$2; scene=$3
status=0
for hold in 0,1 -0.7071,0.7071 0.7071,0.7071 -1,0 1,0 0,0; do
    SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$data" --fresh --ads never --autopilot \
        --hold "$hold" --scene "$scene" || { echo "FAIL: holding $hold finishes scene $scene"; status=1; }
done
exit $status
