#!/usr/bin/env python3
"""Kill -9 soak: plays levels headless with the autopilot, kills the game at random moments and
checks the store after each kill: the file passes SQLite's integrity check, nothing was moved
aside, and no progress value ("COINS", "levelAt") ever goes back.

  tools/soak_kill.py build/rollball --runs 1000            the long run
  tools/soak_kill.py build/rollball --runs 10 --seed 1     the short run of the tests
"""
import argparse
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

PROGRESS_KEYS = ("COINS", "levelAt")
LEVEL_INDICES = (3, 4, 5)  # levels 1 to 3


def read_store(path):
    """The progress values and SQLite's verdict, read from a copy of the store and its log as the
    game's next start would find them: a read-only open cannot recover a log left by a kill."""
    copy = tempfile.mkdtemp(prefix="rollball-soak-read-")
    for suffix in ("", "-wal"):
        if os.path.exists(path + suffix):
            shutil.copyfile(path + suffix, os.path.join(copy, "prefs.db" + suffix))
    db = sqlite3.connect(os.path.join(copy, "prefs.db"))
    try:
        verdict = db.execute("PRAGMA quick_check").fetchone()[0]
        tables = db.execute("SELECT count(*) FROM sqlite_schema").fetchone()[0]
        # Killed between making the file and its table: an empty store, which the game fills.
        query = "SELECT key, value FROM prefs WHERE type = 0" if tables else "SELECT 1, 1 WHERE 0"
        rows = dict(db.execute(query).fetchall())
    finally:
        db.close()
        shutil.rmtree(copy)
    return verdict, {key: rows.get(key, 0) for key in PROGRESS_KEYS}


def run_once(exe, data_dir, rng, max_delay):
    """One run, killed after a random delay; True when it was still running at the kill."""
    level = rng.choice(LEVEL_INDICES)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen(
        [exe, "--headless", "--data-dir", data_dir, "--ads", "never", "--autopilot", "--scene",
         str(level)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    time.sleep(rng.uniform(0.003, max_delay))
    killed = game.poll() is None
    if killed:
        game.send_signal(signal.SIGKILL)
    game.wait()
    return killed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe")
    parser.add_argument("--runs", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--max-delay", type=float, default=0.1,
                        help="longest wait before the kill (a headless level takes about 0.15 s)")
    parser.add_argument("--data-dir", default=None)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    data_dir = args.data_dir or tempfile.mkdtemp(prefix="rollball-soak-")
    store = os.path.join(data_dir, "prefs.db")
    best = {key: 0 for key in PROGRESS_KEYS}
    kills = 0
    for run in range(1, args.runs + 1):
        kills += run_once(args.exe, data_dir, rng, args.max_delay)
        if not os.path.exists(store):
            continue  # killed before the store was made
        verdict, values = read_store(store)
        aside = [name for name in os.listdir(data_dir) if ".corrupt-" in name]
        problems = []
        if verdict != "ok":
            problems.append(f"integrity check: {verdict}")
        if aside:
            problems.append(f"moved aside: {', '.join(aside)}")
        for key in PROGRESS_KEYS:
            if values[key] < best[key]:
                problems.append(f"\"{key}\" went back from {best[key]} to {values[key]}")
            best[key] = max(best[key], values[key])
        if problems:
            print(f"soak: run {run} (seed {seed}, {data_dir}): {'; '.join(problems)}")
            return 1
    print(f"soak: {args.runs} runs, {kills} killed mid-run, nothing lost (seed {seed}; "
          + ", ".join(f"{key} {best[key]}" for key in PROGRESS_KEYS) + ")")
    return 0


if __name__ == "__main__":
    sys.exit(main())
