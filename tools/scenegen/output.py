"""Writing generated files: every generator returns {path: data}, paths relative to the
repository root; `write_all` puts them under a root folder."""
import json
import os


def dumps(data):
    """The one JSON layout of generated scenes and prefabs."""
    return json.dumps(data, indent=1) + "\n"


def write_all(files, root):
    for path in sorted(files):
        write(os.path.join(root, path), dumps(files[path]))


def write(full, content):
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(content)


def prefab_files(prefabs):
    """{prefab name: data} as {file path: data}."""
    return {"assets/prefabs/%s.json" % name: data for name, data in prefabs.items()}


def scene_files(scenes):
    """{scene file under assets/scenes: data} as {file path: data}."""
    return {"assets/scenes/" + name: data for name, data in scenes.items()}
