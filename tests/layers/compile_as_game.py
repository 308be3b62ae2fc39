#!/usr/bin/env python3
"""Compiles a one-line source with the flags of a game source (from compile_commands.json):
a public engine header compiles, a library header that the engine keeps private does not.

Usage: compile_as_game.py BUILD_DIR
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile


def game_command(build):
    with open(os.path.join(build, "compile_commands.json")) as f:
        for entry in json.load(f):
            if "/game/" in entry["file"] and "/tests/" not in entry["file"]:
                return entry["directory"], shlex.split(entry["command"])
    sys.exit("no game source in compile_commands.json")


def without_outputs(args):
    """The compiler and its flags, less the launcher, the source and what it writes."""
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-MD", "-MMD"):
            out.append(arg)
    return out


def compile_line(build, line):
    directory, args = game_command(build)
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
        f.write(line + "\nint main() { return 0; }\n")
    try:
        done = subprocess.run(without_outputs(args) + ["-fsyntax-only", f.name], cwd=directory,
                              capture_output=True, text=True)
        return done.returncode, done.stderr
    finally:
        os.unlink(f.name)


def main():
    build = sys.argv[1]
    ok = True
    code, err = compile_line(build, '#include "engine/physics/PhysicsWorld.h"')
    if code != 0:
        print("a public engine header does not compile with the game's flags:\n" + err)
        ok = False
    code, err = compile_line(build, "#include <btBulletDynamicsCommon.h>")
    if code == 0 or "btBulletDynamicsCommon.h: No such file" not in err:
        print("<btBulletDynamicsCommon.h> should be out of the game's reach, got:\n" + err)
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
