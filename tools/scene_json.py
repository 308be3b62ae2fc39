"""Building blocks of scene JSON shared by the scene generators (tools/make_scenes.py and
tools/make_levels.py): objects, interface rects, images, labels, and writing files."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The interface palette: one accent colour, dark ink, light panels.
ACCENT = [0.455, 0.353, 0.941, 1]
ACCENT_DARK = [0.306, 0.216, 0.773, 1]
INK = [0.169, 0.176, 0.259, 1]
MUTED = [0.40, 0.42, 0.55, 1]
WHITE = [1, 1, 1, 1]
PANEL = [1, 1, 1, 0.90]


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None, **extra):
    r = {"type": "UiRect", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    r.update(extra)
    return r


def stretch(inset=0, **extra):
    """A rect filling its parent, inset on every side."""
    return rect((0, 0), (0, 0), (-2 * inset, -2 * inset), anchor_max=(1, 1), **extra)


def image(color, radius=0, shadow=0, raycast=True):
    c = {"type": "Image", "color": color, "cornerRadius": radius}
    if shadow:
        c["shadow"] = shadow
    if not raycast:
        c["raycastTarget"] = False
    return c


def text(value, size=48, color=INK, align="Center", shadow=0):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align}
    if shadow:
        c["shadow"] = shadow
    return c


def obj(name, *components, children=None, active=True, **extra):
    o = {"name": name}
    if not active:
        o["active"] = False
    o.update(extra)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = children
    return o


def write(path, data):
    """Writes data as JSON to path, relative to the repository root."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
