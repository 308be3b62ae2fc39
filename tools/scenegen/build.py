"""Everything the generators make, as {path: data} with paths relative to the repository root:
the prefabs of every module, the screens, the levels of tools/levels/ and a placeholder for
each catalogue scene not built yet. The catalogue is read, never written."""
import os

from . import balls, catalogue, discover, hud, menus, previews, template, ui
from .catalogue import level_number
from .course import elements
from .level import courses, level_scene
from .output import prefab_files, scene_files
from .placeholders import placeholder

KITS = [ui, menus, balls, template, hud, previews]
SCENES = "assets/scenes/"


def screens():
    return discover.modules("scenegen.screens")


def all_prefabs():
    out = {}
    for module in KITS + elements() + screens():
        for name, data in discover.prefabs(module).items():
            if name in out:
                raise SystemExit("prefab %s is made twice (the second time by %s)" % (name, module.__name__))
            out[name] = data
    return out


def built_scenes(root, cat):
    """{catalogue name: scene data} of the screens and the described levels."""
    out = {}
    for module in screens():
        for name, data in module.scenes(cat).items():
            if name in out:
                raise SystemExit("scene %s is made twice (the second time by %s)" % (name, module.__name__))
            out[name] = data
    for n, course in courses(root).items():
        out["Level%d" % n] = level_scene(course)
    return out


def real_file(cat, name):
    f = cat.file(name)
    if f.startswith("placeholders/"):
        raise SystemExit("catalogue: %s is built now; point its row at its own file, not %s" % (name, f))
    return f


def unbuilt(root, cat, built):
    """{file: placeholder} for the rows nothing builds: rows under placeholders/ and levels
    without a description. Any other such row is a scene kept by hand and must exist."""
    out = {}
    for name in cat.names():
        f = cat.file(name)
        if name in built:
            continue
        if f.startswith("placeholders/") or level_number(name) is not None:
            out[f] = placeholder(name)
        elif not os.path.exists(os.path.join(root, SCENES, f)):
            raise SystemExit("catalogue: %s: %s%s is neither generated nor kept by hand" % (name, SCENES, f))
    return out


def everything(root):
    cat = catalogue.load(root)
    built = built_scenes(root, cat)
    scenes = {real_file(cat, name): data for name, data in built.items()}
    scenes.update(unbuilt(root, cat, built))
    files = prefab_files(all_prefabs())
    files.update(scene_files(scenes))
    return files


def hand_kept(root):
    """Files under assets/scenes/ that no generator makes: the catalogue and the scenes its rows
    name that nothing builds (demo scenes)."""
    cat = catalogue.load(root)
    return {catalogue.PATH} | {SCENES + cat.file(n) for n in cat.names()}
