#!/usr/bin/env python3
"""Plays a level in a real window by the arrow keys (the game's --autopilot-keys) and keeps a
screenshot of the whole screen every few seconds, to look at what the player sees on the way.

usage: tools/play_in_window.py ROLLBALL SCENE OUT_DIR [--every SECONDS] [--display :97]
Needs an X display (e.g. `Xvfb :97 -screen 0 1280x720x24 &`) and ImageMagick's `import`.
Prints the game's result line and the screenshots taken; exits with the game's exit code.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time


def parse():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("rollball")
    p.add_argument("scene")
    p.add_argument("out")
    p.add_argument("--every", type=float, default=3.0)
    p.add_argument("--display", default=os.environ.get("DISPLAY", ":97"))
    return p.parse_args()


def start(args, data):
    env = dict(os.environ, DISPLAY=args.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    cmd = [args.rollball, "--scene", args.scene, "--data-dir", data, "--fresh", "--ads", "never",
           "--autopilot-keys"]
    return subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)


def shoot(args, index, elapsed):
    path = os.path.join(args.out, "shot%03d_%05.1fs.png" % (index, elapsed))
    env = dict(os.environ, DISPLAY=args.display)
    subprocess.run(["import", "-window", "root", path], env=env, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return path


def main():
    args = parse()
    os.makedirs(args.out, exist_ok=True)
    data = tempfile.mkdtemp(prefix="play-in-window-")
    game = start(args, data)
    began, shots = time.monotonic(), []
    while game.poll() is None:
        time.sleep(args.every)
        if game.poll() is None:
            shots.append(shoot(args, len(shots), time.monotonic() - began))
    output = game.stdout.read()
    shutil.rmtree(data, ignore_errors=True)
    for line in output.splitlines():
        if line.startswith("level "):
            print(line)
    print("%d screenshots in %s" % (len(shots), args.out))
    return game.returncode


if __name__ == "__main__":
    sys.exit(main())
