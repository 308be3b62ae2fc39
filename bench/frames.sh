#!/bin/sh
# Frames of the running game, measured the way a player runs it (real time, paced to 60 fps) on
# SDL's offscreen driver at 1280x720: the main menu and a level, each RUNS times, every build
# given measured in the same round so that machine load hits them alike. Prints one line per
# run and the medians per build and scene (fps, CPU ms per frame, cores, anonymous RSS, and the
# time from load to the first three presented frames), with the machine's load average before
# and after, since wall-clock figures depend on it.
#
# usage: bench/frames.sh METER.so ROLLBALL [ROLLBALL ...]
#   METER.so: build/bench/librollball_frame_meter.so
#   env: RUNS (3), SECONDS (10), WARMUP (3), LEVEL (Level1), ARGS (extra options, e.g. "--quality low")
set -u
meter=$1; shift
runs=${RUNS:-3}; level=${LEVEL:-Level1}
out=$(mktemp -d)
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
    for exe in "$@"; do
        for scene in MainMenu "$level"; do
            data="$out/data"; rm -rf "$data"
            # shellcheck disable=SC2086
            line=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ROLLBALL_METER_SECONDS=${SECONDS:-10} \
                ROLLBALL_METER_WARMUP=${WARMUP:-3} LD_PRELOAD="$meter" \
                "$exe" --data-dir "$data" --fresh --size 1280x720 --scene "$scene" ${ARGS:-} 2>&1 |
                grep '^meter:')
            echo "$exe $scene run $run: $line"
            echo "$exe|$scene|$line" >>"$out/all"
        done
    done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "medians of $runs runs:"
for exe in "$@"; do
    for scene in MainMenu "$level"; do
        grep -F "$exe|$scene|" "$out/all" | sed 's/.*meter: //' | awk -v name="$exe $scene" '
            { for (i = 1; i <= NF; i += 2) { v[i, NR] = $(i + 1); k[i] = $i } n = NR; f = NF }
            END {
                printf "%s:", name
                for (i = 1; i <= f; i += 2) {
                    for (a = 1; a <= n; a++) s[a] = v[i, a]
                    for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
                    printf " %s %s", k[i], s[int((n + 1) / 2)]
                }
                printf "\n"
            }'
    done
done
rm -rf "$out"
