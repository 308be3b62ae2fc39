#!/bin/sh
# A save that cannot be written (a read-only file, a read-only folder, a second copy of the game
# running on it) keeps every value readable in that run and in the next normal one, and the game
# says so in one line. Prints the lines it checked.
# usage: store_faults.sh ROLLBALL
set -u
exe=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d /tmp/rollball-store-faults-XXXXXX)
trap 'chmod -R u+rwX "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
# As root, file modes bind only for another user: play as nobody.
player=""
[ "$(id -u)" -eq 0 ] && player="setpriv --reuid=65534 --regid=65534 --clear-groups --"

script() { printf '%s\n' "$2" > "$work/$1.txt"; chmod 644 "$work/$1.txt"; }
script seed 'pref int COINS 120
pref int levelAt 7
expect stored COINS 120'
script keep 'expect pref COINS 120
expect pref levelAt 7
pref int COINS 130
expect pref COINS 130
expect stored COINS 120'
script after 'expect pref COINS 120
expect pref levelAt 7
expect stored levelAt 7'
script busy 'frames 1000000'

# lockHeld FILE: some process holds an flock on FILE.
lockHeld() {
  [ -e "$1" ] || return 1
  grep -Eq "FLOCK.* [0-9a-f]+:[0-9a-f]+:$(stat -c %i "$1") " /proc/locks
}
# run DATA SCRIPT [as]: the run passes its script; its output is in $out.
run() {
  out=$(SDL_AUDIODRIVER=dummy ${3:-} "$exe" --headless --data-dir "$1" --scenario "$work/$2.txt" 2>&1)
  rc=$?
  [ $rc -eq 0 ] || fail "$2 in $1 exited $rc: $out"
}
# check DATA LABEL "WHY": the run showed exactly one store line, with WHY.
check() {
  line=$(printf '%s\n' "$out" | grep 'PrefStore:')
  want="[rollball] PrefStore: $1/prefs.db $3; progress will not be saved this run"
  [ "$line" = "$want" ] || fail "$2: printed \"$line\", wanted \"$want\""
  echo "$2: $line"
}
seed() {
  mkdir -p "$1" && chmod 755 "$1"
  run "$1" seed
}
after() {
  run "$1" after
  ls "$1" | grep -q corrupt && fail "$1: a copy was moved aside"
  printf '%s\n' "$out" | grep -q 'PrefStore:' && fail "$1: the next run still complains: $out"
}

d=$work/readonly-file
seed "$d"
chmod 777 "$d"; chmod 444 "$d/prefs.db"
run "$d" keep "$player"
check "$d" "read-only save" "is read-only"
chmod 755 "$d"; chmod 644 "$d/prefs.db"
after "$d"

d=$work/readonly-folder
seed "$d"
chmod 666 "$d/prefs.db"; chmod 555 "$d"
run "$d" keep "$player"
check "$d" "unwritable folder" "is in a read-only folder"
chmod 755 "$d"; chmod 644 "$d/prefs.db"
after "$d"

d=$work/second-copy
seed "$d"
SDL_AUDIODRIVER=dummy "$exe" --headless --data-dir "$d" --scenario "$work/busy.txt" >/dev/null 2>&1 &
first=$!
# The first copy holds the store's lock once it has started; a loaded machine may take a while.
# Look the lock up in /proc/locks: probing with flock would take it for a moment, and a copy
# starting in that moment would find its store busy.
held=0
for _ in $(seq 1200); do
  lockHeld "$d/prefs.db.lock" && { held=1; break; }
  sleep 0.05
done
[ $held -eq 1 ] || fail "second copy: the first copy never took the store's lock"
run "$d" keep
kill -9 $first 2>/dev/null; wait $first 2>/dev/null
check "$d" "second copy" "is in use by another copy of the game"
after "$d"
echo "store faults: all passed"
