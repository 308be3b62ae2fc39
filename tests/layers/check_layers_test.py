#!/usr/bin/env python3
"""Tests of scripts/check-layers over small fixture trees: each case adds one fault to a tree
that holds its layers and expects exactly the lines named.

Usage: check_layers_test.py SCRIPT (library_includes | rules)
"""
import os
import subprocess
import sys
import tempfile

DOC = """# layers

| folder | what | uses | wraps |
|---|---|---|---|
| `engine/core` | objects | | nlohmann-json |
| `engine/store` | the store | core | SQLite |
| `engine/physics` | bodies | core | Bullet |
| `engine/ui` | the interface | core | |
| `game/` | components | public engine headers | |
"""
CMAKE = """rollball_module(core)
rollball_module(store USES core)
rollball_module(physics USES core)
rollball_module(ui USES core)
"""
BASE = {
    "docs/ARCHITECTURE.md": DOC,
    "engine/CMakeLists.txt": CMAKE,
    "engine/core/World.h": "#pragma once\n#include <vector>\n\n#include <glm/vec3.hpp>\n",
    "engine/core/Json.cpp": '#include "engine/core/World.h"\n#include <nlohmann/json.hpp>\n',
    "engine/store/Store.h": '#pragma once\n#include "engine/core/World.h"\n',
    "engine/store/Store.cpp": '#include "engine/store/Store.h"\n#include <sqlite3.h>\n',
    "engine/physics/internal/Scene.h": "#pragma once\n#include <btBulletDynamicsCommon.h>\n",
    "engine/physics/Body.h": '#pragma once\n#include "engine/core/World.h"\n',
    "engine/physics/Body.cpp": '#include "engine/physics/Body.h"\n#include "engine/physics/internal/Scene.h"\n',
    "engine/ui/Text.h": '#pragma once\n#include "engine/core/World.h"\n',
    "engine/ui/Text.cpp": '#include "engine/ui/Text.h"\n',
    "game/level/Coin.h": '#pragma once\n#include "engine/physics/Body.h"\n',
    "game/level/Coin.cpp": '#include "game/level/Coin.h"\n\n#include "engine/store/Store.h"\n',
}
DOC_UI_ROW = "| `engine/ui` | the interface | core | |"

# (what is wrong, files added or replaced, the one line expected)
RULES = [
    ("a game source includes a library header",
     {"game/level/Sound.cpp": '#include "game/level/Coin.h"\n#include <SDL_mixer.h>\n'},
     "game/level/Sound.cpp:2: game code includes the library header <SDL_mixer.h> (SDL2_mixer); "
     "use the engine's headers"),
    ("a public engine header includes a library header",
     {"engine/core/World.h": "#pragma once\n#include <nlohmann/json.hpp>\n"},
     "engine/core/World.h:2: public header includes the library header <nlohmann/json.hpp> "
     "(nlohmann-json); move it to engine/core/internal/"),
    ("a folder includes a library it does not wrap",
     {"engine/ui/Text.cpp": '#include "engine/ui/Text.h"\n#include <sqlite3.h>\n'},
     "engine/ui/Text.cpp:2: engine/ui includes the library header <sqlite3.h> (SQLite), which it "
     "does not wrap"),
    ("another folder includes an internal header",
     {"engine/ui/Text.cpp": '#include "engine/ui/Text.h"\n#include "engine/physics/internal/Scene.h"\n'},
     "engine/ui/Text.cpp:2: includes engine/physics/internal/Scene.h from outside engine/physics"),
    ("game code includes an internal header",
     {"game/level/Coin.h": '#pragma once\n#include "engine/physics/internal/Scene.h"\n'},
     "game/level/Coin.h:2: includes engine/physics/internal/Scene.h from outside engine/physics"),
    ("a public header includes its own folder's internal header",
     {"engine/physics/Body.h": '#pragma once\n#include "engine/physics/internal/Scene.h"\n'},
     "engine/physics/Body.h:2: public header includes the internal header "
     "engine/physics/internal/Scene.h"),
    ("the engine includes a game header",
     {"engine/ui/Text.cpp": '#include "engine/ui/Text.h"\n#include "game/level/Coin.h"\n'},
     "engine/ui/Text.cpp:2: the engine includes the game header game/level/Coin.h"),
    ("a folder includes a folder it has no arrow to",
     {"engine/ui/Text.cpp": '#include "engine/ui/Text.h"\n#include "engine/store/Store.h"\n'},
     "engine/ui/Text.cpp:2: engine/ui includes engine/store/Store.h, but ui -> store is not an "
     "arrow of docs/ARCHITECTURE.md"),
    ("an engine folder has no row",
     {"engine/extra/Extra.cpp": '#include "engine/core/World.h"\n'},
     "engine/extra/Extra.cpp:1: engine/extra has no row in the layers table of "
     "docs/ARCHITECTURE.md"),
    ("the build links along an arrow the table does not have",
     {"engine/CMakeLists.txt": CMAKE.replace("ui USES core", "ui USES core store")},
     "engine/CMakeLists.txt:4: rollball_ui uses store, not an arrow of docs/ARCHITECTURE.md"),
    ("the table has an arrow the build does not link",
     {"docs/ARCHITECTURE.md": DOC.replace(DOC_UI_ROW, "| `engine/ui` | the interface | core, store | |")},
     "docs/ARCHITECTURE.md:8: ui -> store is not linked in engine/CMakeLists.txt"),
    ("the arrows form a cycle",
     {"docs/ARCHITECTURE.md": DOC.replace("| `engine/core` | objects | |", "| `engine/core` | objects | store |"),
      "engine/CMakeLists.txt": CMAKE.replace("rollball_module(core)", "rollball_module(core USES store)")},
     "docs/ARCHITECTURE.md:5: the arrows form a cycle: core -> store -> core"),
]


def run(script, files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, script, root], capture_output=True, text=True)
        return done.returncode, done.stdout.splitlines()


def expect(script, what, changes, lines):
    code, out = run(script, {**BASE, **changes})
    if out != lines or code != (1 if lines else 0):
        print(f"{what}: expected exit {1 if lines else 0} and {lines}, got exit {code} and {out}")
        return False
    return True


def library_includes(script):
    game = '#include "game/level/Coin.h"\n\n#include <SDL2/SDL.h>\n#include <sqlite3.h>\n'
    return expect(script, "library includes", {"game/level/Save.cpp": game}, [
        "game/level/Save.cpp:3: game code includes the library header <SDL2/SDL.h> (SDL2); "
        "use the engine's headers",
        "game/level/Save.cpp:4: game code includes the library header <sqlite3.h> (SQLite); "
        "use the engine's headers",
    ])


def rules(script):
    ok = expect(script, "a tree that holds its layers", {}, [])
    for what, changes, line in RULES:
        ok = expect(script, what, changes, [line]) and ok
    return ok


if __name__ == "__main__":
    script, case = sys.argv[1], sys.argv[2]
    sys.exit(0 if {"library_includes": library_includes, "rules": rules}[case](script) else 1)
